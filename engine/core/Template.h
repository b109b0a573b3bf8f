#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AssetBundle;
class AssetBundleManager;
class GameObject;
class Scene;

// A parsed object-tree template (one JSON file). Parsed and checked once — every type,
// field, value, nested template and reference is tried on a scratch scene — then
// instantiated as often as needed. Errors are thrown as ContentError.
class Template {
public:
    static constexpr std::string_view kind = "template";
    // Appended to the name of an instance's root (live copies too).
    static constexpr std::string_view cloneSuffix = "(Clone)";

    struct BehaviourEntry {
        std::string type;
        nlohmann::json fields;  // the entry without "type"
    };
    struct TransformValues {
        std::optional<Vector3> position;
        std::optional<Vector3> rotation;  // euler degrees
        std::optional<Vector3> scale;
    };
    struct Node;
    // Values a nested instance gives one of its objects: the nested root (empty `path`) or
    // an object below it. Unset values keep the nested template's own.
    struct ObjectOverride {
        std::string path;  // below the nested root, "a/b"; empty for the root itself
        std::optional<std::string> name;
        std::optional<std::string> tag;
        std::optional<int> layer;
        std::optional<bool> active;
        TransformValues transform;
        std::optional<nlohmann::json> rect;      // fields of the object's RectTransform
        std::vector<BehaviourEntry> behaviours;  // fields of behaviours the object already has
        std::vector<Node> children;              // added after the object's own children
        std::string objectPath;                  // "Root/Instance/a/b" within this file, for messages
    };
    struct Node {
        std::string name;
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        TransformValues transform;
        std::vector<BehaviourEntry> behaviours;  // a rect transform block comes first
        std::vector<Node> children;
        // A nested template instance, with the overrides this file gives it.
        std::shared_ptr<const Template> nested;
        ObjectOverride instance;            // on the nested root
        std::vector<ObjectOverride> inner;  // on objects below it, in file order
        std::string path;  // "Root/Child" within this file, for messages
    };

    // Objects below one root, nested templates and their added children included; also the
    // longest chain of templates nesting one another. Deeper content is refused, so no reader
    // recurses without bound.
    static constexpr int kMaxDepth = 100;

    // `file` names the text in messages; nested templates and assets named without a
    // bundle come from `bundle` (may be null), others through `assets`.
    static std::shared_ptr<const Template> parse(std::string_view json, std::string name, std::string file,
                                                 AssetBundleManager& assets, const AssetBundle* bundle);

    const std::string& name() const { return m_name; }
    const std::string& file() const { return m_file; }
    const Node& root() const { return m_root; }

    // The new root is named after the template's root plus "(Clone)" and keeps the
    // template's local placement under `parent` (a root of the scene when null).
    // Behaviours wake parent before child once the whole tree and its references are in
    // place; on failure nothing is left in the scene.
    GameObject& instantiate(Scene& scene, GameObject* parent = nullptr) const;
    // As above, placed at a world position and rotation.
    GameObject& instantiate(Scene& scene, Vector3 position, Quaternion rotation, GameObject* parent = nullptr) const;
    // In the parent's scene, or the current engine's scene for a root.
    GameObject& instantiate(GameObject* parent = nullptr) const;

    // Assets named by fields, resolved once while the template is checked.
    std::shared_ptr<const void> cachedAsset(std::string_view kind, std::string_view reference) const;

    Template(std::string name, std::string file);

private:
    friend class TemplateBuilder;
    friend class TemplateParser;

    std::string m_name;
    std::string m_file;
    Node m_root;
    using AssetsByReference = std::map<std::string, std::shared_ptr<const void>, std::less<>>;
    std::map<std::string, AssetsByReference, std::less<>> m_assets;  // by kind, then reference as written
};

}  // namespace engine
