#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Template;
}  // namespace engine

namespace TuiTu {

// Switched-off copies of one template, handed out again before new ones are made.
class ObjectPool {
public:
    explicit ObjectPool(std::shared_ptr<const engine::Template> templ) : baseTemplate(std::move(templ)) {}

    std::vector<engine::Ref<engine::GameObject>> objectList;
    std::shared_ptr<const engine::Template> baseTemplate;

    // The last stored copy, switched on; null when none is stored.
    engine::GameObject* GetObject();
    // Stores a switched-on object (switching it off); others are left alone.
    void PushObject(engine::GameObject& object);
    // A new unparented copy named exactly as the template.
    engine::GameObject& Create(engine::Scene& scene);

    int createdCount() const { return m_created; }

private:
    int m_created = 0;
};

}  // namespace TuiTu
