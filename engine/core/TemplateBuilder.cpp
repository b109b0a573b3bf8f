/*
 * Turns a parsed template tree into live objects inside one scene batch, so behaviours stay asleep
 * until the tree, its overrides and its references are complete. A recursive walk creates the
 * objects of a file; where a node is a nested template, that template is built first and the outer
 * file's overrides are laid over the result. Plain values are written as behaviours are added,
 * while object references wait in m_pending and are resolved once the file that wrote them is
 * finished. With m_checking set, the same walk reads strictly and fills that template's asset
 * cache, which later builds read from.
 */
#include "engine/core/TemplateBuilder.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

namespace {

constexpr std::string_view kRectTransform = "RectTransform";

// Names a wanted reference type for an error message: the registered name where there is one,
// otherwise the C++ type name.
std::string describeType(const std::type_info* type)
{
    if (!type) return "object";
    if (*type == typeid(GameObject)) return "object";
    const std::string& registered = TypeRegistry::instance().nameOf(std::type_index(*type));
    return registered.empty() ? typeName(*type) : registered;
}

// Unset values leave the transform as it is, so repeated calls layer: a node's position and scale
// followed by an override with just a position keep the node's scale.
void applyTransform(Transform& t, const Template::TransformValues& values)
{
    if (values.position) t.setLocalPosition(*values.position);
    if (values.rotation) t.setLocalEulerAngles(*values.rotation);
    if (values.scale) t.setLocalScale(*values.scale);
}

}  // namespace

TemplateBuilder::TemplateBuilder(Scene& scene) : m_scene(scene) {}

TemplateBuilder::TemplateBuilder(Scene& scene, Template& checking, AssetBundleManager& assets, const AssetBundle* bundle)
    : m_scene(scene), m_checking(&checking), m_assets(&assets), m_bundle(bundle)
{
}

GameObject& TemplateBuilder::build(const Template& t, GameObject* parent, const Placement* placement,
                                   std::string_view rootSuffix)
{
    // Declared outside the try so it is still open in the handler. Inside, unwinding could end the
    // batch and wake the partial tree before it was destroyed.
    Scene::Batch batch(m_scene);
    try {
        GameObject& root = buildNode(t, t.root(), parent, nullptr, nullptr, 1);
        // A null root holds nothing back, so m_pending is empty when this returns.
        resolveReferences(nullptr);
        // Added after name overrides, so a root renamed "Boss" by an outer file ends up as
        // "Boss(Clone)" when that suffix is passed.
        if (!rootSuffix.empty()) root.setName(root.name() + std::string(rootSuffix));
        // Replaces the position and rotation that the template and its overrides gave the root;
        // the scale stays.
        if (placement) {
            root.transform().setPosition(placement->position);
            root.transform().setRotation(placement->rotation);
        }
        return root;
    } catch (...) {
        // Nothing in the batch has woken yet, so the partial tree goes without a hook.
        if (GameObject* root = m_root.get()) m_scene.destroyImmediate(*root);
        // These entries refer to objects of the tree that was just destroyed.
        m_pending.clear();
        throw;
    }
}

// Returns the object standing for `node`; for a nested template that is the nested root. A null
// `fileRoot` means the node is the root of its file, and `over` carries the overrides of the files
// that nest it there.
GameObject& TemplateBuilder::buildNode(const Template& file, const Template::Node& node, GameObject* parent,
                                       GameObject* fileRoot, const Override* over, int depth)
{
    if (depth > Template::kMaxDepth) {
        // Named in the tree being built: each file on the way may be fine alone.
        std::string path = node.name;
        // Stops short of the root being built, so a node B under Root/A is reported as "A/B".
        for (const GameObject* o = parent; o && o != m_root.get(); o = o->parent()) path = o->name() + "/" + path;
        throw ContentError((m_checking ? *m_checking : file).file(),
                           fmt::format("object '{}': objects nest deeper than {} levels, nested templates included",
                                       path, Template::kMaxDepth));
    }
    if (node.nested) {
        // `over` is set when this node is itself the root of a nested file: the outer
        // file's overrides stay in the chain and win over this one's.
        Override nestedOver{&node, over};
        // The depth is passed on unchanged because the nested root stands in for this node, not
        // below it. The null file root makes the nested file resolve its references against its
        // own root.
        GameObject& instance = buildNode(*node.nested, node.nested->root(), parent, nullptr, &nestedOver, depth);
        // A nested template at the very root of a file is that file's root as well.
        applyOverrides(file, node, instance, fileRoot ? *fileRoot : instance, depth);
        // When this node is its file's root, no enclosing call will finish the file, so references
        // written in its overrides are resolved here. Otherwise they wait for the file's real
        // root.
        if (!fileRoot) resolveReferences(&instance);
        return instance;
    }

    std::vector<const Override*> chain;  // innermost first, so outer overrides apply last
    for (const Override* o = over; o; o = o->outer) chain.push_back(o);

    const std::string* name = &node.name;
    const std::string* tag = &node.tag;
    int layer = node.layer;
    bool active = node.active;
    // The last value set wins: with "Enemy" in the node, "Boss" in the file nesting it and "Final"
    // in the file around that, the object is created as "Final". A value unset in the outer file
    // falls back to the inner one.
    for (const Override* o : chain) {
        const Template::ObjectOverride& values = o->node->instance;
        if (values.name) name = &*values.name;
        if (values.tag) tag = &*values.tag;
        if (values.layer) layer = *values.layer;
        if (values.active) active = *values.active;
    }
    GameObject& object = m_scene.createObject(*name, parent);
    // Recorded at the first object created, so build() can destroy the partial tree even if the
    // very next step throws.
    if (!m_root) m_root = &object;
    const bool startsFile = !fileRoot;
    // The first object made for a file becomes the point from which that file's reference paths
    // are looked up.
    if (startsFile) fileRoot = &object;

    object.setTag(*tag);
    object.setLayer(layer);
    if (!active) object.setActive(false);
    applyTransform(object.transform(), node.transform);
    for (const Override* o : chain) applyTransform(object.transform(), o->node->instance.transform);

    addBehaviours(file, node, object, *fileRoot);
    // The override chain stops here because it concerns the nested root alone; objects further
    // down are reached by path in applyOverrides().
    for (const Template::Node& child : node.children) buildNode(file, child, &object, fileRoot, nullptr, depth + 1);
    // Resolved before any outer file's overrides rename objects inside this instance.
    if (startsFile) resolveReferences(&object);
    return object;
}

// Lays one file's changes over a finished nested instance. `fileRoot` belongs to the overriding
// file, so references in the new values are looked up there and not in the nested template.
void TemplateBuilder::applyOverrides(const Template& file, const Template::Node& node, GameObject& instance,
                                     GameObject& fileRoot, int depth)
{
    // Every path is looked up before any override renames an object.
    std::vector<std::pair<GameObject*, int>> targets;
    targets.reserve(node.inner.size());
    // If one entry renames "a" to "b", a later entry for "a/c" still finds its object. Children
    // added by these same overrides do not exist yet, so they cannot be targets.
    for (const Template::ObjectOverride& over : node.inner) {
        GameObject* target = instance.find(over.path);
        if (!target)
            throw ContentError(file.file(), "object '" + node.path + "': override path '" + over.path +
                                                "' names no object in nested template '" + node.nested->name() +
                                                "'");
        int level = depth;
        // Counts the steps up to the instance: with the instance at depth 3, a target "a/b" is at
        // level 5, and children added to it are built at 6.
        for (const GameObject* o = target; o != &instance; o = o->parent()) ++level;
        targets.emplace_back(target, level);
    }

    // The nested root's name, tag, layer, active flag and transform were already applied in
    // buildNode() when it was created, so what remains is its rect, behaviours and added children.
    applyValues(file, node.instance, instance, fileRoot, depth);
    for (std::size_t i = 0; i < node.inner.size(); ++i) {
        const Template::ObjectOverride& over = node.inner[i];
        GameObject& target = *targets[i].first;
        if (over.name) target.setName(*over.name);
        if (over.tag) target.setTag(*over.tag);
        if (over.layer) target.setLayer(*over.layer);
        if (over.active) target.setActive(*over.active);
        applyTransform(target.transform(), over.transform);
        applyValues(file, over, target, fileRoot, targets[i].second);
    }
}

void TemplateBuilder::applyValues(const Template& file, const Template::ObjectOverride& over, GameObject& object,
                                  GameObject& fileRoot, int depth)
{
    const TypeRegistry& registry = TypeRegistry::instance();
    // Finds the first component of that registered type, so with two of the same type an override
    // reaches the first one.
    const auto behaviourOf = [&](std::string_view type) -> Behaviour* {
        for (std::size_t i = 0; i < object.componentCount(); ++i)
            if (registry.nameOf(*object.component(i)) == type) return object.component(i);
        return nullptr;
    };
    if (over.rect) {
        Behaviour* rect = behaviourOf(kRectTransform);
        if (!rect)
            throw ContentError(file.file(), "object '" + over.objectPath +
                                                "': the nested template has no rect transform to override");
        readFields(file, *over.rect, over.objectPath, kRectTransform, *rect, fileRoot);
    }
    for (const Template::BehaviourEntry& entry : over.behaviours) {
        Behaviour* behaviour = behaviourOf(entry.type);
        if (!behaviour)
            throw ContentError(file.file(), "object '" + over.objectPath + "': the nested template has no behaviour '" +
                                                entry.type + "' to override");
        readFields(file, entry.fields, over.objectPath, entry.type, *behaviour, fileRoot);
    }
    for (const Template::Node& child : over.children) buildNode(file, child, &object, &fileRoot, nullptr, depth + 1);
}

void TemplateBuilder::addBehaviours(const Template& file, const Template::Node& node, GameObject& object,
                                    GameObject& fileRoot)
{
    const TypeRegistry& registry = TypeRegistry::instance();
    for (const Template::BehaviourEntry& entry : node.behaviours) {
        std::unique_ptr<Behaviour> created = registry.create(entry.type);
        if (!created)
            throw ContentError(file.file(), "object '" + node.path + "': unknown behaviour type '" + entry.type + "'");
        // The object owns the behaviour before its fields are read, so if reading throws, the
        // behaviour goes away with the tree.
        Behaviour& behaviour = object.addBehaviour(std::move(created));
        readFields(file, entry.fields, node.path, entry.type, behaviour, fileRoot);
    }
}

void TemplateBuilder::readFields(const Template& file, const nlohmann::json& values, const std::string& objectPath,
                                 std::string_view type, Behaviour& behaviour, GameObject& fileRoot)
{
    // With no values a normal build keeps the behaviour's defaults; a checking build still walks
    // its fields.
    if (values.empty() && !m_checking) return;
    // A value read again (an override) replaces the references read before it; those may
    // point into a list the new value resizes.
    std::erase_if(m_pending, [&](const TemplateFieldReader::PendingRef& ref) {
        // Entries of one list share a key, so giving "targets" again drops "targets[0]" and
        // "targets[1]" together and leaves references from other fields waiting.
        return ref.owner == &behaviour && values.contains(ref.key);
    });
    const TemplateFieldReader::AssetResolver resolver = [this, &file](std::string_view kind,
                                                                      std::string_view reference) {
        return resolveAsset(file, kind, reference);
    };
    // Taken after the erase, which can shorten the list, so it marks the first reference this
    // reader adds.
    const std::size_t before = m_pending.size();
    // The location holds pointers and waiting references keep a copy of it, so both strings must
    // live in the template, not in a local.
    TemplateFieldReader reader(values, {&file.file(), &objectPath, type}, m_checking != nullptr, &fileRoot, resolver,
                               m_pending);
    behaviour.fields(reader);
    reader.finish();
    for (std::size_t i = before; i < m_pending.size(); ++i) m_pending[i].owner = &behaviour;
}

std::shared_ptr<const void> TemplateBuilder::resolveAsset(const Template& file, std::string_view kind,
                                                          std::string_view reference)
{
    // Loads just what the file under check names itself. Nested templates filled their own caches
    // when they were parsed, so they take the lookup below.
    if (m_checking == &file) {
        auto asset = m_assets->loadReference(kind, reference, m_bundle);
        // A missing asset is a warning and not an error; the null result is cached too, so later
        // builds get null without another load.
        if (!asset) Log::warning(file.file() + ": " + std::string(kind) + " '" + std::string(reference) + "' not found");
        auto& byKind = m_checking->m_assets[std::string(kind)];
        byKind.insert_or_assign(std::string(reference), asset);
        return asset;
    }
    return file.cachedAsset(kind, reference);
}

void TemplateBuilder::resolveReferences(const GameObject* fileRoot)
{
    std::vector<TemplateFieldReader::PendingRef> later;
    for (TemplateFieldReader::PendingRef& ref : m_pending) {
        // While a nested file finishes, references of the files around it may still name objects
        // that have not been built, so they are kept for a later call.
        if (fileRoot && ref.fileRoot != fileRoot) {
            later.push_back(std::move(ref));
            continue;
        }
        GameObject* target = ref.path == "." ? ref.fileRoot : ref.fileRoot->find(ref.path);
        const std::string where = "object '" + *ref.at.objectPath + "': behaviour '" + std::string(ref.at.type) +
                                  "': field '" + ref.field + "' ";
        if (!target) throw ContentError(*ref.at.file, where + "refers to '" + std::string(ref.path) +
                                                          "', which is not in the template");
        // A false return means the object was found but has nothing of the wanted type.
        if (!ref.assign(target))
            throw ContentError(*ref.at.file, where + "refers to '" + std::string(ref.path) + "', which has no " +
                                                 describeType(ref.type));
    }
    // Reached only if nothing threw; after a throw the list may hold moved-from entries, which
    // build() clears.
    m_pending = std::move(later);
}

}  // namespace engine
