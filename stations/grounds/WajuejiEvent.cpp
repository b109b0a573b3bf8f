/*
 * Turns the Drag and Put events of a clip into soil effects. Drag hangs one on the bucket node
 * until the next Drag or Put, and Put removes it and drops a separate heap that is destroyed after
 * PutLife. Both act only when the event's string matches the GUID of the Equipment above the
 * model.
 */
#include "stations/grounds/WajuejiEvent.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "simulation/facility/Equipment.h"
#include "stations/grounds/ClipEffect.h"

void WajuejiEvent::fields(engine::FieldVisitor& v) { v.field("EftNode", EftNode); }

bool WajuejiEvent::IsMine(const std::string& id) const
{
    const GF::Equipment* equipment = gameObject().getComponentInParent<GF::Equipment>();
    return equipment && equipment->GUID == id;
}

void WajuejiEvent::Drag(const std::string& id)
{
    if (!IsMine(id)) return;
    engine::GameObject* node = EftNode ? EftNode.get() : &gameObject();
    // A drag left over from an interrupted play goes first: one heap of soil in the bucket.
    if (engine::GameObject* old = objDrag.get()) old->scene().destroy(*old);
    objDrag = ClipEffect::MakeEffect("drag", node, {-1.35f, 0.5f, 0.f});
    if (engine::GameObject* drag = objDrag.get()) ClipEffect::Play(*drag);
}

void WajuejiEvent::Put(const std::string& id)
{
    if (!IsMine(id)) return;
    if (engine::GameObject* drag = objDrag.get()) drag->scene().destroy(*drag);
    objDrag = nullptr;
    engine::GameObject* node = EftNode ? EftNode.get() : &gameObject();
    // Made without a parent and placed in world space, so the heap stays where it fell while the
    // bucket moves on. It lies one unit under the node: a node at height 3 gives 2.
    engine::GameObject* put = ClipEffect::MakeEffect("put", nullptr, {});
    if (!put) return;
    put->transform().setPosition(node->transform().position() + engine::Vector3{0.f, -1.f, 0.f});
    ClipEffect::Play(*put);
    put->scene().destroy(*put, PutLife);
}

void WajuejiEvent::onAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "Drag")
        Drag(event.stringParameter);
    else if (event.function == "Put")
        Put(event.stringParameter);
}
