#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// Copies a live object and its subtree into a scene: names, tags, layers, active flags,
// transforms and every registered behaviour with its serialised fields. References into
// the copied subtree are moved to the copy; references outside it and assets are kept.
// Each behaviour's fields are visited twice: on the original to read them, then on the
// copy to write them. Behaviours of unregistered types cannot be made again and are left
// out with a warning.
class ObjectCopier final : public FieldVisitor {
public:
    struct Placement {
        Vector3 position;  // world
        Quaternion rotation;
    };

    // Built inside one scene batch, like a template instance: the root is named
    // "<name>(Clone)" and placed before anything wakes, then behaviours wake parent before
    // child. Without a parent or a placement the copy stands where the original does.
    static GameObject& copy(Scene& scene, const GameObject& original, GameObject* parent,
                            const std::optional<Placement>& placement = std::nullopt);

    void field(std::string_view name, bool& v) override { value(name, v); }
    void field(std::string_view name, int& v) override { value(name, v); }
    void field(std::string_view name, float& v) override { value(name, v); }
    void field(std::string_view name, std::string& v) override { value(name, v); }
    void field(std::string_view name, Vector2& v) override { value(name, v); }
    void field(std::string_view name, Vector3& v) override { value(name, v); }
    void field(std::string_view name, Color& v) override { value(name, v); }
    void field(std::string_view name, Rect& v) override { value(name, v); }
    void field(std::string_view name, std::vector<int>& v) override { value(name, v); }
    void field(std::string_view name, std::vector<float>& v) override { value(name, v); }
    void field(std::string_view name, std::vector<std::string>& v) override { value(name, v); }
    void field(std::string_view name, std::vector<Vector3>& v) override { value(name, v); }
    void field(std::string_view name, std::vector<Vector2>& v) override { value(name, v); }
    void field(std::string_view name, std::vector<Color>& v) override { value(name, v); }
    void field(std::string_view name, std::vector<bool>& v) override { value(name, v); }
    void field(std::string_view name, PersistentCallList& v) override;
    using FieldVisitor::field;

    void refField(std::string_view name, const RefBinding& binding) override;
    void refListField(std::string_view name, const RefListBinding& binding) override;
    void assetField(std::string_view name, const AssetBinding& binding) override;
    void assetListField(std::string_view name, const AssetListBinding& binding) override;
    // Records are visited field by field, so references inside them are remapped too.
    void recordField(std::string_view name, const RecordBinding& binding) override;
    void recordListField(std::string_view name, const RecordListBinding& binding) override;

private:
    enum class Pass { Read, Write };
    struct Captured {
        std::string name;
        std::any value;
    };
    using Asset = std::pair<std::string, std::shared_ptr<const void>>;

    ObjectCopier() = default;

    void copyTree(Scene& scene, const GameObject& original, GameObject* parent);
    GameObject& copyObject(Scene& scene, const GameObject& original, GameObject* parent);
    void copyFields(Behaviour& from, Behaviour& to);

    // Every plain value kind goes through here: read pass keeps a copy, write pass puts it back.
    template <class T>
    void value(std::string_view name, T& v)
    {
        if (m_pass == Pass::Read) {
            m_values.push_back({std::string(name), v});
        } else if (const T* kept = take<T>(name)) {
            v = *kept;
        }
    }
    // The value read under that name (null when the copy's fields differ from the original's).
    template <class T>
    const T* take(std::string_view name)
    {
        const std::any* found = captured(name);
        return found ? std::any_cast<T>(found) : nullptr;
    }
    const std::any* captured(std::string_view name);
    // The copy of an object inside the copied subtree; any other object as it is.
    GameObject* remap(GameObject* object) const;
    void lostReference(std::string_view name, const GameObject* target) const;

    Pass m_pass = Pass::Read;
    std::vector<Captured> m_values;
    std::size_t m_next = 0;
    const Behaviour* m_writing = nullptr;
    Ref<GameObject> m_root;
    std::unordered_map<const GameObject*, GameObject*> m_objects;
    std::unordered_map<const Behaviour*, Behaviour*> m_behaviours;
    std::vector<std::pair<Behaviour*, Behaviour*>> m_pairs;  // original, copy; creation order
};

}  // namespace engine
