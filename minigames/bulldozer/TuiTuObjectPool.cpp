/*
 * Stores switched-off copies and returns the newest first. GetObject does not build one when the
 * store is empty: the caller then uses Create, whose result enters the list only through
 * PushObject.
 */
#include "minigames/bulldozer/TuiTuObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <algorithm>

namespace TuiTu {

engine::GameObject* ObjectPool::GetObject()
{
    while (!objectList.empty()) {
        engine::GameObject* object = objectList.back().get();
        objectList.pop_back();
        if (!object) continue;  // destroyed while stored
        object->setActive(true);
        return object;
    }
    return nullptr;
}

void ObjectPool::PushObject(engine::GameObject& object)
{
    // Being switched off is taken as already stored.
    if (!object.activeSelf()) return;
    // Storing an object twice would hand it to two users.
    const bool stored = std::any_of(objectList.begin(), objectList.end(),
                                    [&](const auto& ref) { return ref.get() == &object; });
    if (stored) return;
    object.setActive(false);
    objectList.emplace_back(&object);
}

engine::GameObject& ObjectPool::Create(engine::Scene& scene)
{
    engine::GameObject& object = baseTemplate->instantiate(scene, nullptr);
    object.setName(baseTemplate->name());
    ++m_created;
    return object;
}

}  // namespace TuiTu
