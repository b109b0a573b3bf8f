#pragma once

#include "minigames/bulldozer/TuiTuObjectPool.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace TuiTu {

// One pool per template name; objects go back by their name.
class PoolManage {
public:
    std::map<std::string, ObjectPool, std::less<>> pool;

    // A switched-on copy of the template, or null (logged) when the bundle lacks it. A missing
    // template makes no pool, so the name is looked up again on the next request.
    engine::GameObject* GetTemplateByName(engine::Scene& scene, std::string_view name, std::string_view bundle);
    void PushTemplateByName(engine::GameObject& object);
};

}  // namespace TuiTu
