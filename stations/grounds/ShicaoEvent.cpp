/*
 * Turns the clip events "ShowEft" and "HideEft" into effects chosen by m_CarType, building on
 * ClipEffect for making, playing and hiding them. Other event names are ignored.
 */
#include "stations/grounds/ShicaoEvent.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void ShicaoEvent::fields(engine::FieldVisitor& v)
{
    v.field("m_CarType", m_CarType);
    v.field("Node", Node);
}

void ShicaoEvent::ShowEft(int id)
{
    engine::GameObject* parent = Node ? Node.get() : &gameObject();
    switch (m_CarType) {
    case CarType::WJJ: {
        // A new effect each time: the soil in the bucket, then the heap it leaves.
        if (engine::GameObject* old = objEffect.get()) old->scene().destroy(*old);
        // Id 1 makes "drag"; any other id makes "put".
        objEffect = id == 1 ? MakeEffect("drag", parent, {-1.35f, 0.5f, 0.f}) : MakeEffect("put", parent, {0.f, -1.f, 0.f});
        break;
    }
    case CarType::ZTC:
        // Made once and replayed afterwards; `id` plays no part for this car.
        if (!objEffect) objEffect = MakeEffect("put2", parent, {-7.f, 12.f, 0.f});
        break;
    default:
        // The remaining car types show nothing, even if their clips send the event.
        return;
    }
    if (engine::GameObject* effect = objEffect.get()) Play(*effect);
}

void ShicaoEvent::onAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "ShowEft")
        ShowEft(event.intParameter);
    else if (event.function == "HideEft")
        HideEft();
}
