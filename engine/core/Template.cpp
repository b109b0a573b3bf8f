#include "engine/core/Template.h"

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/core/TemplateParser.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

Template::Template(std::string name, std::string file) : m_name(std::move(name)), m_file(std::move(file)) {}

std::shared_ptr<const Template> Template::parse(std::string_view json, std::string name, std::string file,
                                                AssetBundleManager& assets, const AssetBundle* bundle)
{
    // Nested templates load while their outer template parses: count the chain, so a
    // long chain of files cannot overflow the stack.
    static thread_local int parsing = 0;
    if (parsing >= kMaxDepth)
        throw ContentError(file, fmt::format("templates nest deeper than {} levels", kMaxDepth));
    auto t = std::make_shared<Template>(std::move(name), std::move(file));
    {
        ++parsing;
        struct Leave {
            ~Leave() { --parsing; }
        } leave;
        TemplateParser(*t, assets, bundle).parse(json);
    }

    // A trial build on a scratch scene finds every type, field, asset and reference fault
    // now, so instantiating later cannot fail half-way for a reason in the file.
    Scene scratch;
    {
        Scene::Batch batch(scratch);
        try {
            TemplateBuilder(scratch, *t, assets, bundle).build(*t, nullptr);
        } catch (...) {
            scratch.destroyAllImmediate();
            throw;
        }
        scratch.destroyAllImmediate();  // before the batch ends, so nothing wakes
    }
    return t;
}

GameObject& Template::instantiate(Scene& scene, GameObject* parent) const
{
    return TemplateBuilder(scene).build(*this, parent, nullptr, cloneSuffix);
}

GameObject& Template::instantiate(Scene& scene, Vector3 position, Quaternion rotation, GameObject* parent) const
{
    const TemplateBuilder::Placement placement{position, rotation};
    return TemplateBuilder(scene).build(*this, parent, &placement, cloneSuffix);
}

GameObject& Template::instantiate(GameObject* parent) const
{
    return instantiate(parent ? parent->scene() : Engine::current().scene(), parent);
}

std::shared_ptr<const void> Template::cachedAsset(std::string_view kind, std::string_view reference) const
{
    auto byKind = m_assets.find(kind);
    if (byKind == m_assets.end()) return nullptr;
    auto it = byKind->second.find(reference);
    return it == byKind->second.end() ? nullptr : it->second;
}

}  // namespace engine
