#include "engine/core/TemplateBuilder.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr std::string_view kRectTransform = "RectTransform";

std::string describeType(const std::type_info* type)
{
    if (!type) return "object";
    if (*type == typeid(GameObject)) return "object";
    const std::string& registered = TypeRegistry::instance().nameOf(std::type_index(*type));
    return registered.empty() ? typeName(*type) : registered;
}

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
    Scene::Batch batch(m_scene);
    try {
        GameObject& root = buildNode(t, t.root(), parent, nullptr, nullptr);
        resolveReferences();
        if (!rootSuffix.empty()) root.setName(root.name() + std::string(rootSuffix));
        if (placement) {
            root.transform().setPosition(placement->position);
            root.transform().setRotation(placement->rotation);
        }
        return root;
    } catch (...) {
        // Nothing in the batch has woken yet, so the partial tree goes without a hook.
        if (GameObject* root = m_root.get()) m_scene.destroyImmediate(*root);
        m_pending.clear();
        throw;
    }
}

GameObject& TemplateBuilder::buildNode(const Template& file, const Template::Node& node, GameObject* parent,
                                       GameObject* fileRoot, const Override* over)
{
    if (node.nested) {
        // `over` is set when this node is itself the root of a nested file: the outer
        // file's overrides stay in the chain and win over this one's.
        Override nestedOver{&node, &file, fileRoot, over};
        const Template& nested = *node.nested;
        return buildNode(nested, nested.root(), parent, nullptr, &nestedOver);
    }

    std::vector<const Override*> chain;  // innermost first, so outer overrides apply last
    for (const Override* o = over; o; o = o->outer) chain.push_back(o);

    const std::string* name = &node.name;
    bool active = node.active;
    for (const Override* o : chain) {
        if (o->node->nameOverride) name = &*o->node->nameOverride;
        if (o->node->activeOverride) active = *o->node->activeOverride;
    }
    GameObject& object = m_scene.createObject(*name, parent);
    if (!m_root) m_root = &object;
    if (!fileRoot) fileRoot = &object;

    object.setTag(node.tag);
    object.setLayer(node.layer);
    if (!active) object.setActive(false);
    applyTransform(object.transform(), node.transform);
    for (const Override* o : chain) applyTransform(object.transform(), o->node->transform);

    addBehaviours(file, node, object, *fileRoot);
    for (const Override* o : chain) {
        if (!o->node->rectOverride) continue;
        // A nested template at the very root of a file is that file's root as well.
        Override rect = *o;
        if (!rect.fileRoot) rect.fileRoot = &object;
        applyRectOverride(rect, object);
    }

    for (const Template::Node& child : node.children) buildNode(file, child, &object, fileRoot, nullptr);
    return object;
}

void TemplateBuilder::addBehaviours(const Template& file, const Template::Node& node, GameObject& object,
                                    GameObject& fileRoot)
{
    const TypeRegistry& registry = TypeRegistry::instance();
    for (const Template::BehaviourEntry& entry : node.behaviours) {
        std::unique_ptr<Behaviour> created = registry.create(entry.type);
        if (!created)
            throw ContentError(file.file(), "object '" + node.path + "': unknown behaviour type '" + entry.type + "'");
        Behaviour& behaviour = object.addBehaviour(std::move(created));
        readFields(file, entry.fields, node, entry.type, behaviour, fileRoot);
    }
}

void TemplateBuilder::readFields(const Template& file, const nlohmann::json& values, const Template::Node& node,
                                 std::string_view type, Behaviour& behaviour, GameObject& fileRoot)
{
    if (values.empty() && !m_checking) return;
    const TemplateFieldReader::AssetResolver resolver = [this, &file](std::string_view kind,
                                                                      std::string_view reference) {
        return resolveAsset(file, kind, reference);
    };
    TemplateFieldReader reader(values, {&file.file(), &node.path, type}, m_checking != nullptr, &fileRoot, resolver,
                               m_pending);
    behaviour.fields(reader);
    reader.finish();
}

void TemplateBuilder::applyRectOverride(const Override& over, GameObject& object)
{
    const TypeRegistry& registry = TypeRegistry::instance();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Behaviour& b = *object.component(i);
        if (registry.nameOf(b) != kRectTransform) continue;
        readFields(*over.file, *over.node->rectOverride, *over.node, kRectTransform, b, *over.fileRoot);
        return;
    }
    throw ContentError(over.file->file(),
                       "object '" + over.node->path + "': the nested template has no rect transform to override");
}

std::shared_ptr<const void> TemplateBuilder::resolveAsset(const Template& file, std::string_view kind,
                                                          std::string_view reference)
{
    if (m_checking == &file) {
        auto asset = m_assets->loadReference(kind, reference, m_bundle);
        if (!asset) Log::warning(file.file() + ": " + std::string(kind) + " '" + std::string(reference) + "' not found");
        auto& byKind = m_checking->m_assets[std::string(kind)];
        byKind.insert_or_assign(std::string(reference), asset);
        return asset;
    }
    return file.cachedAsset(kind, reference);
}

void TemplateBuilder::resolveReferences()
{
    for (const TemplateFieldReader::PendingRef& ref : m_pending) {
        GameObject* target = ref.path == "." ? ref.fileRoot : ref.fileRoot->find(ref.path);
        const std::string where = "object '" + *ref.at.objectPath + "': behaviour '" + std::string(ref.at.type) +
                                  "': field '" + ref.field + "' ";
        if (!target) throw ContentError(*ref.at.file, where + "refers to '" + std::string(ref.path) +
                                                          "', which is not in the template");
        if (!ref.assign(target))
            throw ContentError(*ref.at.file, where + "refers to '" + std::string(ref.path) + "', which has no " +
                                                 describeType(ref.type));
    }
    m_pending.clear();
}

}  // namespace engine
