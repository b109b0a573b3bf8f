/*
 * Hands out and takes back objects through one pool per template name. The first successful
 * request for a name loads its template and makes the pool; later ones reuse a stored object, or
 * create one when none is stored.
 */
#include "minigames/bulldozer/PoolManage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyDebug.h"

namespace TuiTu {

engine::GameObject* PoolManage::GetTemplateByName(engine::Scene& scene, std::string_view name, std::string_view bundle)
{
    auto it = pool.find(name);
    if (it == pool.end()) {
        auto templ = AssetManager::Instance().LoadAsset<engine::Template>(bundle, name);
        if (!templ) {
            MyDebug::LogError("资源错误" + std::string(name));
            return nullptr;
        }
        it = pool.emplace(std::string(name), ObjectPool(std::move(templ))).first;
    }
    if (engine::GameObject* stored = it->second.GetObject()) return stored;
    return &it->second.Create(scene);
}

void PoolManage::PushTemplateByName(engine::GameObject& object)
{
    // The object's own name is the key, so one whose name matches no pool is logged and left as it
    // is.
    const auto it = pool.find(object.name());
    if (it == pool.end()) {
        MyDebug::LogError("回收失败：" + object.name());
        return;
    }
    it->second.PushObject(object);
}

}  // namespace TuiTu
