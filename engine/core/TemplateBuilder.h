#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFieldReader.h"

#include <optional>
#include <vector>

namespace engine {

class AssetBundle;
class AssetBundleManager;
class GameObject;
class Scene;

// Builds the objects of a template inside a scene batch, then resolves references.
// In checking mode it reads fields strictly and resolves assets into the cache of the
// template being checked.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Scene& scene);
    TemplateBuilder(Scene& scene, Template& checking, AssetBundleManager& assets, const AssetBundle* bundle);

    struct Placement {
        Vector3 position;  // world
        Quaternion rotation;
    };
    // Throws ContentError; the partial tree is destroyed first. Placement and the root's
    // name suffix are applied before anything wakes.
    GameObject& build(const Template& t, GameObject* parent, const Placement* placement = nullptr,
                      std::string_view rootSuffix = {});

private:
    // The nested instances a node is the root of, innermost first: their names, tags, layers,
    // active flags and transforms apply as the root is created, the outer one winning.
    struct Override {
        const Template::Node* node;
        const Override* outer;
    };

    // `depth` counts objects from the root being built (1 for it).
    GameObject& buildNode(const Template& file, const Template::Node& node, GameObject* parent,
                          GameObject* fileRoot, const Override* over, int depth);
    void applyOverrides(const Template& file, const Template::Node& node, GameObject& instance, GameObject& fileRoot,
                        int depth);
    void applyValues(const Template& file, const Template::ObjectOverride& over, GameObject& object,
                     GameObject& fileRoot, int depth);
    void addBehaviours(const Template& file, const Template::Node& node, GameObject& object, GameObject& fileRoot);
    void readFields(const Template& file, const nlohmann::json& values, const std::string& objectPath,
                    std::string_view type, Behaviour& behaviour, GameObject& fileRoot);
    // The references written in the file whose instance is rooted at `fileRoot`; all when null.
    void resolveReferences(const GameObject* fileRoot);
    std::shared_ptr<const void> resolveAsset(const Template& file, std::string_view kind, std::string_view reference);

    Scene& m_scene;
    Template* m_checking = nullptr;
    AssetBundleManager* m_assets = nullptr;
    const AssetBundle* m_bundle = nullptr;
    Ref<GameObject> m_root;
    std::vector<TemplateFieldReader::PendingRef> m_pending;
};

}  // namespace engine
