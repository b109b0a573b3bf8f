/*
 * Turns the JSON text of a template into the tree of nodes that Template holds, checking
 * structure, keys and value types on the way. Each object goes through parseNode, which picks the
 * plain or the nested form and comes back through parseChildren for the objects below. Nested
 * templates are loaded through the asset manager and kept as references with their overrides
 * beside them. Behaviour fields stay raw JSON, with only the type name checked against
 * TypeRegistry. Any problem ends the parse with a ContentError that names the file and, where
 * known, the object.
 */
#include "engine/core/TemplateParser.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/AssetName.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/TemplateNesting.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <initializer_list>

namespace engine {

namespace {

constexpr std::string_view kRectTransform = "RectTransform";

bool allowed(std::string_view key, std::initializer_list<std::string_view> keys)
{
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

// The root has an empty parent path, so its path is just its name: "Lamp" for the root, then
// "Lamp/Bulb" for its child.
std::string childPath(const std::string& parentPath, const std::string& name)
{
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

TemplateParser::TemplateParser(Template& target, AssetBundleManager& assets, const AssetBundle* bundle)
    : m_target(target), m_assets(assets), m_bundle(bundle)
{
}

void TemplateParser::parse(std::string_view json)
{
    // Has to come before the parse, because parseNode and parseChildren call each other once per
    // level of objects.
    TemplateNesting::check(json, m_target.m_file);
    const nlohmann::json doc = ContentJson::parse(json, m_target.m_file);
    // parseNode would reject this too, but its message speaks of a child.
    if (!doc.is_object()) fail("", "a template must be a JSON object");
    // Assigned only after the whole tree has been read, so an error leaves the previous root in
    // place.
    m_target.m_root = parseNode(doc, "");
}

// Always throws, and the helpers rely on that: they use an iterator or optional right after a
// failed check would have left. An empty path, as for the root before its name is known, gives the
// detail alone.
void TemplateParser::fail(const std::string& path, const std::string& detail) const
{
    throw ContentError(m_target.m_file, path.empty() ? detail : "object '" + path + "': " + detail);
}

std::string TemplateParser::requireString(const nlohmann::json& j, std::string_view key, const std::string& path) const
{
    auto it = j.find(key);
    if (it == j.end()) fail(path, fmt::format("'{}' is missing", key));
    if (!it->is_string()) fail(path, fmt::format("'{}' must be a string, not {}", key, ContentJson::kindOf(*it)));
    return it->get<std::string>();
}

// A missing key gives nullopt, while a value that does not convert is an error. Callers can so
// tell "not given" from a given value.
std::optional<int> TemplateParser::optionalInt(const nlohmann::json& j, std::string_view key,
                                               const std::string& path) const
{
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    auto v = ContentJson::toInt(*it);
    if (!v) fail(path, fmt::format("'{}' must be an integer, not {}", key, ContentJson::kindOf(*it)));
    return v;
}

std::optional<bool> TemplateParser::optionalBool(const nlohmann::json& j, std::string_view key,
                                                 const std::string& path) const
{
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    auto v = ContentJson::toBool(*it);
    if (!v) fail(path, fmt::format("'{}' must be true or false, not {}", key, ContentJson::kindOf(*it)));
    return v;
}

// Returns a copy of the block as it stands; its fields are not checked here. The type is looked up
// because the block stands for a RectTransform behaviour without naming it, so parseBehaviours
// never gets to check it.
std::optional<nlohmann::json> TemplateParser::optionalRect(const nlohmann::json& j, const std::string& path) const
{
    auto it = j.find("rectTransform");
    if (it == j.end()) return std::nullopt;
    if (!it->is_object()) fail(path, "'rectTransform' must be an object, not " + ContentJson::kindOf(*it));
    if (!TypeRegistry::instance().contains(kRectTransform)) fail(path, "unknown behaviour type 'RectTransform'");
    return *it;
}

// `path` is that of the parent, which each child extends with its own name. A missing key gives an
// empty list.
std::vector<Template::Node> TemplateParser::parseChildren(const nlohmann::json& j, const std::string& path)
{
    std::vector<Template::Node> out;
    auto it = j.find("children");
    if (it == j.end()) return out;
    if (!it->is_array()) fail(path, "'children' must be an array, not " + ContentJson::kindOf(*it));
    out.reserve(it->size());
    for (const auto& c : *it) out.push_back(parseNode(c, path));
    return out;
}

Template::Node TemplateParser::parseNode(const nlohmann::json& j, const std::string& parentPath)
{
    if (!j.is_object()) fail(parentPath, "a child must be a JSON object, not " + ContentJson::kindOf(j));
    Template::Node node;
    // The presence of "template" alone decides the form, and with it which keys are allowed.
    if (j.contains("template"))
        parseNested(j, node, parentPath);
    else
        parsePlain(j, node, parentPath);
    return node;
}

void TemplateParser::parsePlain(const nlohmann::json& j, Template::Node& node, const std::string& parentPath)
{
    // Read before anything else because the path is built from it. An error in the name itself can
    // therefore only be reported under the parent.
    node.name = requireString(j, "name", parentPath);
    node.path = childPath(parentPath, node.name);
    const std::string& path = node.path;
    for (const auto& [key, value] : j.items()) {
        if (!allowed(key, {"name", "tag", "layer", "active", "transform", "rectTransform", "behaviours", "children"}))
            fail(path, "unknown key '" + key + "'");
    }
    if (j.contains("tag")) node.tag = requireString(j, "tag", path);
    // Without the key, the node keeps the default it was constructed with.
    node.layer = optionalInt(j, "layer", path).value_or(node.layer);
    node.active = optionalBool(j, "active", path).value_or(node.active);
    if (auto it = j.find("transform"); it != j.end()) node.transform = parseTransform(*it, path);
    // Goes in before the listed behaviours, so the rect transform is the first entry; the check
    // for duplicates below depends on this.
    if (auto rect = optionalRect(j, path)) node.behaviours.push_back({std::string(kRectTransform), std::move(*rect)});
    if (auto it = j.find("behaviours"); it != j.end()) {
        parseBehaviours(*it, path, node.behaviours);
        // The first entry may come from the block or from the list itself. In both cases a further
        // RectTransform is refused: with a block and the list [RectTransform], the one at index 1
        // fails.
        const bool rectBlock = !node.behaviours.empty() && node.behaviours.front().type == kRectTransform;
        for (std::size_t i = 1; rectBlock && i < node.behaviours.size(); ++i)
            if (node.behaviours[i].type == kRectTransform) fail(path, "the rect transform is given twice");
    }
    node.children = parseChildren(j, path);
}

// Errors up to the point where the name is settled are reported under the parent's path, since the
// node has none yet.
void TemplateParser::parseNested(const nlohmann::json& j, Template::Node& node, const std::string& parentPath)
{
    const std::string reference = requireString(j, "template", parentPath);
    for (const auto& [key, value] : j.items()) {
        if (!allowed(key, {"template", "name", "tag", "layer", "active", "transform", "rectTransform", "behaviours",
                           "children", "overrides"}))
            fail(parentPath, "nested template '" + reference + "' cannot override '" + key + "'");
    }
    // Checked before the reference is handed to the asset manager.
    if (!AssetName::split(reference))
        fail(parentPath, "nested template '" + reference + "' is not a safe asset name");
    // The cast is unchecked and relies on Template::kind having selected a template. The null test
    // afterwards covers a reference that could not be loaded.
    auto nested = std::static_pointer_cast<const Template>(m_assets.loadReference(Template::kind, reference, m_bundle));
    if (!nested) fail(parentPath, "nested template '" + reference + "' not found");
    node.nested = nested;

    if (j.contains("name")) node.instance.name = requireString(j, "name", parentPath);
    // The instance name stays unset when not given, and the node then shows the nested root's
    // name. A nested root "Lamp" below "Room" has the path "Room/Lamp", or "Room/Desk" if the
    // instance is named "Desk".
    node.name = node.instance.name.value_or(nested->root().name);
    node.path = childPath(parentPath, node.name);
    // Must be set before parseOverride, which uses it for messages and as the parent path of
    // children.
    node.instance.objectPath = node.path;
    parseOverride(j, node.instance);

    auto it = j.find("overrides");
    if (it == j.end()) return;
    if (!it->is_array()) fail(node.path, "'overrides' must be an array, not " + ContentJson::kindOf(*it));
    for (const auto& entry : *it) {
        if (!entry.is_object()) fail(node.path, "an override must be an object, not " + ContentJson::kindOf(entry));
        for (const auto& [key, value] : entry.items()) {
            if (!allowed(key, {"path", "name", "tag", "layer", "active", "transform", "rectTransform", "behaviours",
                               "children"}))
                fail(node.path, "an override cannot set '" + key + "'");
        }
        Template::ObjectOverride& over = node.inner.emplace_back();
        over.path = requireString(entry, "path", node.path);
        // Relative, one name per step: the instance root itself is overridden on the instance.
        if (over.path.empty() || over.path.front() == '/' || over.path.back() == '/' ||
            over.path.find("//") != std::string::npos)
            fail(node.path, "override path '" + over.path + "' must name an object below the nested root");
        // With the instance at "Room/Lamp" and the override path "Arm/Bulb", this is
        // "Room/Lamp/Arm/Bulb". A new "name" does not change it, and whether such an object exists
        // is not tested here.
        over.objectPath = node.path + "/" + over.path;
        if (entry.contains("name")) over.name = requireString(entry, "name", over.objectPath);
        parseOverride(entry, over);
    }
}

// Shared by the instance itself and the entries of "overrides". Keys that are absent leave their
// optional empty, so "not overridden" stays distinct from any value, where parsePlain would fall
// back to a default. The caller handles "name" and must have set objectPath.
void TemplateParser::parseOverride(const nlohmann::json& j, Template::ObjectOverride& over)
{
    const std::string& path = over.objectPath;
    if (j.contains("tag")) over.tag = requireString(j, "tag", path);
    over.layer = optionalInt(j, "layer", path);
    over.active = optionalBool(j, "active", path);
    if (auto it = j.find("transform"); it != j.end()) over.transform = parseTransform(*it, path);
    // Kept apart from the behaviours, unlike in parsePlain, where the block becomes an ordinary
    // entry.
    over.rect = optionalRect(j, path);
    if (auto it = j.find("behaviours"); it != j.end()) parseBehaviours(*it, path, over.behaviours);
    over.children = parseChildren(j, path);
}

// Each part is optional on its own: {"position": [0, 1, 0]} sets the position and leaves rotation
// and scale empty.
Template::TransformValues TemplateParser::parseTransform(const nlohmann::json& j, const std::string& path) const
{
    if (!j.is_object()) fail(path, "'transform' must be an object, not " + ContentJson::kindOf(j));
    Template::TransformValues t;
    for (const auto& [key, value] : j.items()) {
        // Picks the member to fill from the key; null marks a key that is none of the three.
        std::optional<Vector3>* slot = key == "position" ? &t.position
                                       : key == "rotation" ? &t.rotation
                                       : key == "scale"    ? &t.scale
                                                           : nullptr;
        if (!slot) fail(path, "unknown transform key '" + key + "'");
        auto v = ContentJson::toVector3(value);
        if (!v) fail(path, "transform '" + key + "' must be [x, y, z], not " + ContentJson::kindOf(value));
        *slot = *v;
    }
    return t;
}

// Appends to `out` without clearing it, so a rect transform already placed there stays in front.
// Order and duplicates in the list are kept.
void TemplateParser::parseBehaviours(const nlohmann::json& j, const std::string& path,
                                     std::vector<Template::BehaviourEntry>& out) const
{
    if (!j.is_array()) fail(path, "'behaviours' must be an array, not " + ContentJson::kindOf(j));
    const TypeRegistry& registry = TypeRegistry::instance();
    for (const auto& entry : j) {
        if (!entry.is_object()) fail(path, "a behaviour must be an object, not " + ContentJson::kindOf(entry));
        const std::string type = requireString(entry, "type", path);
        if (!registry.contains(type)) fail(path, "unknown behaviour type '" + type + "'");
        // The entry is const, so a copy is cut down to the field values. "type" is removed because
        // it is no field, and a strict TemplateFieldReader reports keys that no field claimed.
        nlohmann::json fields = entry;
        fields.erase("type");
        out.push_back({type, std::move(fields)});
    }
}

}  // namespace engine
