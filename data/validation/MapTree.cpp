/*
 * Expands a parsed template into one vector of objects, linked by index. The constructor starts
 * Add at the root; Add resolves overrides, works out the world placement and calls itself for the
 * children. Resolve and WithBehaviour then walk the child indices. The pointers they return lead
 * into that vector, which grows only during construction, so they hold as long as the tree lives.
 */
#include "data/validation/MapTree.h"

namespace GF {

namespace {

// Multiplies component by component, as scales combine: (2, 1, 1) and (3, 4, 5) give (6, 4, 5).
engine::Vector3 Times(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

void Merge(std::vector<engine::Template::BehaviourEntry>& into, const std::vector<engine::Template::BehaviourEntry>& values)
{
    // An instance's entry gives field values to the first behaviour of its type.
    for (const auto& entry : values) {
        // Only the named keys are overwritten; the other fields keep the nested template's values.
        // An entry whose type the template lacks has no effect, and where a type occurs twice the
        // second one stays as it was.
        for (auto& own : into) {
            if (own.type != entry.type) continue;
            for (const auto& [key, value] : entry.fields.items()) own.fields[key] = value;
            break;
        }
    }
}

}  // namespace

// Where a type occurs more than once, the first entry is returned. The pointer leads into this
// object's own behaviour list.
const nlohmann::json* MapTree::Object::Behaviour(std::string_view type) const
{
    for (const auto& entry : behaviours)
        if (entry.type == type) return &entry.fields;
    return nullptr;
}

MapTree::MapTree(std::shared_ptr<const engine::Template> tree, std::string file)
    : m_template(std::move(tree)), m_file(std::move(file))
{
    Add(m_template->root(), nullptr, ".");
}

std::size_t MapTree::Add(const engine::Template::Node& node, const Object* parent, std::string path)
{
    // A nested node stands for the root of its template: the base values come from there, and the
    // instance's overrides are laid over them.
    const engine::Template::Node& own = node.nested ? node.nested->root() : node;
    Object object;
    object.name = node.nested && node.instance.name ? *node.instance.name : own.name;
    object.path = std::move(path);
    object.behaviours = own.behaviours;
    engine::Template::TransformValues local = own.transform;
    if (node.nested) {
        Merge(object.behaviours, node.instance.behaviours);
        // Each part is replaced separately, so an instance that sets just a position keeps the
        // nested template's rotation and scale.
        if (node.instance.transform.position) local.position = node.instance.transform.position;
        if (node.instance.transform.rotation) local.rotation = node.instance.transform.rotation;
        if (node.instance.transform.scale) local.scale = node.instance.transform.scale;
    }
    // Parts that are not set mean no offset and no turn, but a scale of 1; a scale of 0 would put
    // all descendants on the parent's spot.
    const engine::Vector3 position = local.position.value_or(engine::Vector3{});
    const engine::Quaternion rotation = engine::Quaternion::euler(local.rotation.value_or(engine::Vector3{}));
    const engine::Vector3 scale = local.scale.value_or(engine::Vector3{1, 1, 1});
    if (parent) {
        // The local position is scaled, then turned, then moved. Under an unrotated parent at (10,
        // 0, 0) with scale 2, a child at (1, 0, 0) stands at (12, 0, 0).
        object.position = parent->position + parent->rotation * Times(parent->scale, position);
        object.rotation = parent->rotation * rotation;
        object.scale = Times(parent->scale, scale);
    } else {
        object.position = position;
        object.rotation = rotation;
        object.scale = scale;
    }
    const std::size_t index = m_objects.size();
    // Added before its children, so the root has index 0, which Root relies on, and a parent comes
    // before its descendants.
    m_objects.push_back(std::move(object));
    std::vector<const engine::Template::Node*> children;
    // The template's own children come first, then those the instance adds. This fixes the child
    // indices, which checks such as the building looks depend on.
    for (const auto& child : own.children) children.push_back(&child);
    if (node.nested)
        for (const auto& child : node.instance.children) children.push_back(&child);
    for (const engine::Template::Node* child : children) {
        // Picks the name by the same rule as object.name, since the path is needed before the
        // child is built.
        const std::string& name = child->nested && child->instance.name ? *child->instance.name
                                  : child->nested                      ? child->nested->root().name
                                                                       : child->name;
        const std::string base = m_objects[index].path;
        // Copied: Add grows the vector the parent lives in.
        const Object placed = m_objects[index];
        // Children of the root get a bare name, without "./" in front, which is the form Resolve
        // takes.
        const std::size_t at = Add(*child, &placed, base == "." ? name : base + "/" + name);
        m_objects[index].children.push_back(at);
    }
    return index;
}

const MapTree::Object* MapTree::Resolve(const nlohmann::json& reference) const
{
    if (!reference.is_object() || !reference.contains("ref") || !reference["ref"].is_string()) return nullptr;
    const std::string path = reference["ref"].get<std::string>();
    const Object* at = &Root();
    if (path == ".") return at;
    std::size_t start = 0;
    // "Buildings/M1kemu1" takes two rounds, one name each. Among siblings of the same name the
    // first wins. An empty path or a trailing slash asks for a child with an empty name, and a
    // name not found ends the walk with null.
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (std::size_t child : at->children) {
            if (m_objects[child].name == part) {
                next = &m_objects[child];
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

std::vector<const MapTree::Object*> MapTree::WithBehaviour(std::string_view type, const Object& from) const
{
    std::vector<const Object*> found;
    std::vector<const Object*> stack{&from};
    while (!stack.empty()) {
        const Object* object = stack.back();
        stack.pop_back();
        if (object->Behaviour(type)) found.push_back(object);
        // Pushed in reverse so that the first child is popped first; this gives the hierarchy
        // order that callers pair with table entries.
        for (auto it = object->children.rbegin(); it != object->children.rend(); ++it) stack.push_back(&m_objects[*it]);
    }
    return found;
}

}  // namespace GF
