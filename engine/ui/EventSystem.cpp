/*
 * Turns the frame's pointer events into handler calls on interface objects. Each pressed pointer
 * has a record in m_pointers, made by pointerDown(), updated by pointerMove() and erased by
 * pointerUp(); it carries the pressed object, the drag object and the click eligibility from one
 * step to the next. Moves and ups without a record are ignored. click() sends its own down and up
 * through the same steps and reads the outcome from the last-click members that pointerUp() fills
 * in.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {
namespace {

using pointerhandlers::execute;
using pointerhandlers::handlerFor;

// The root counts as within itself; a null object is within nothing.
bool within(const GameObject* o, const GameObject& root) { return o && (o == &root || o->isChildOf(root)); }

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

void EventSystem::dispatch()
{
    if (!Engine::hasCurrent()) return;
    Engine& engine = Engine::current();
    Canvas::rootCanvases(engine.scene(), m_canvases);
    // Layout comes before the events, so that raycasts meet rectangles of this frame.
    for (Canvas* c : m_canvases) c->updateLayout();
    // A copy: handlers may feed input.
    m_events.assign(engine.input().pointerEvents().begin(), engine.input().pointerEvents().end());
    for (const Input::PointerEvent& e : m_events) {
        switch (e.kind) {
        case Input::PointerEvent::Kind::Down: pointerDown(e.pointerId, e.position); break;
        case Input::PointerEvent::Kind::Move: pointerMove(e.pointerId, e.position, e.delta); break;
        case Input::PointerEvent::Kind::Up: pointerUp(e.pointerId, e.position, false); break;
        case Input::PointerEvent::Kind::Cancel: pointerUp(e.pointerId, e.position, true); break;
        }
    }
}

UiRaycastResult EventSystem::raycast(Vector2 screen) const
{
    if (!Engine::hasCurrent()) return {};
    // A list of its own rather than m_canvases, so a raycast made while dispatch() runs leaves
    // that list alone.
    const std::vector<Canvas*> canvases = Canvas::rootCanvases(Engine::current().scene());
    // The list is sorted bottom first, so it is walked from the back and the first hit is the top
    // one.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (UiRaycastResult r = (*it)->raycast(screen)) return r;
    return {};
}

bool EventSystem::isPointerOverUI(int pointerId) const
{
    // The touch kept by Input is asked first; the press record serves when Input has none under
    // this id.
    if (Engine::hasCurrent())
        if (const Touch* t = Engine::current().input().findTouch(pointerId)) return bool(raycast(t->position));
    if (auto it = m_pointers.find(pointerId); it != m_pointers.end()) return bool(raycast(it->second.position));
    return false;
}

void EventSystem::pointerDown(int pointerId, Vector2 position)
{
    PointerEventData& d = m_pointers[pointerId];
    // Clears what an earlier press under the same id may have left, should a second down arrive
    // without an up.
    d = PointerEventData{};
    d.pointerId = pointerId;
    d.position = d.pressPosition = position;
    GameObject* hit = raycast(position).object;
    d.pointerCurrentRaycast = hit;
    d.rawPointerPress = hit;
    d.eligibleForClick = true;
    GameObject* pressed = handlerFor<PointerDownHandler>(hit);
    // Runs before pointerPress is filled in, so a pointer-down handler still finds it empty in the
    // event.
    execute<PointerDownHandler>(pressed, m_handlerErrors, [&](PointerDownHandler& h) { h.onPointerDown(d); });
    // An object with only a click handler must count as pressed too, or pointerUp() would have
    // nothing to match the click against.
    if (!pressed) pressed = handlerFor<PointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.pointerDrag = handlerFor<DragHandler>(hit);
}

void EventSystem::pointerMove(int pointerId, Vector2 position, Vector2 delta)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) return;  // a move with nothing pressed reaches no widget
    PointerEventData& d = it->second;
    d.position = position;
    d.delta = delta;
    GameObject* drag = d.pointerDrag.get();
    // Without a drag handler the press keeps its click however far the pointer travels.
    if (!drag) return;
    // Measured from where the press began, not from the last move, so slow drags add up. With
    // threshold 10, a press at (100, 100) starts to drag at (106, 108), exactly 10 away.
    if (!d.dragging && Vector2::distance(position, d.pressPosition) >= m_dragThreshold) {
        execute<BeginDragHandler>(drag, m_handlerErrors, [&](BeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
        // A press on something else (a button in a scrolling list) gives way to the drag.
        GameObject* press = d.pointerPress.get();
        // When the same object holds press and drag, the press stays and may still end in a click.
        if (press != drag) {
            execute<PointerUpHandler>(press, m_handlerErrors, [&](PointerUpHandler& h) { h.onPointerUp(d); });
            d.eligibleForClick = false;
            // Cleared so that pointerUp() does not send this object a second pointer-up.
            d.pointerPress = nullptr;
        }
    }
    // The move that begins the drag is also its first drag step. The object is read again because
    // the begin handler may have destroyed it.
    if (d.dragging) execute<DragHandler>(d.pointerDrag.get(), m_handlerErrors, [&](DragHandler& h) { h.onDrag(d); });
}

void EventSystem::pointerUp(int pointerId, Vector2 position, bool canceled)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) return;
    PointerEventData& d = it->second;
    // Taken before the stored position is overwritten, as it is the way travelled since the last
    // event.
    d.delta = position - d.position;
    d.position = position;
    GameObject* hit = raycast(position).object;
    d.pointerCurrentRaycast = hit;
    GameObject* press = d.pointerPress.get();
    execute<PointerUpHandler>(press, m_handlerErrors, [&](PointerUpHandler& h) { h.onPointerUp(d); });
    // Looked up after pointer-up: a handler may have closed the widget in between.
    press = d.pointerPress.get();
    // A cancelled pointer still gets its pointer-up and end of drag, but no click. The hit is
    // resolved upward, so releasing over a label inside a button matches the button.
    if (!canceled && press && d.eligibleForClick && handlerFor<PointerClickHandler>(hit) == press) {
        // Noted before the handlers run, because they may destroy the object.
        m_lastClickReceiver = press;
        m_lastClickRaw = press;
        execute<PointerClickHandler>(press, m_handlerErrors, [&](PointerClickHandler& h) { h.onPointerClick(d); });
    }
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        execute<EndDragHandler>(drag, m_handlerErrors, [&](EndDragHandler& h) { h.onEndDrag(d); });
    // Erased last: the handlers above receive the record by reference.
    m_pointers.erase(pointerId);
}

const PointerEventData* EventSystem::pointerData(int pointerId) const
{
    // The address points into the map and holds until this pointer goes up; other pointers coming
    // and going do not move it.
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

ClickResult EventSystem::click(std::string_view path)
{
    ClickResult out;
    GameObject* widget = Engine::hasCurrent() ? Engine::current().scene().find(path) : nullptr;
    if (!widget) {
        out.detail = "no active object at '" + std::string(path) + "'";
        return out;
    }
    return click(*widget);
}

ClickResult EventSystem::click(GameObject& widget)
{
    ClickResult out;
    const Ref<GameObject> target(widget);
    const std::string path = widget.path();
    RectTransform* rt = RectTransform::of(widget);
    if (!widget.activeInHierarchy() || !rt) {
        out.detail = "'" + path + (rt ? "' is inactive" : "' has no rect transform");
        return out;
    }
    out.found = true;
    // The centre is read from the placed rectangle, so pending layout changes have to be applied
    // first.
    Canvas::forceUpdateCanvases();
    const Vector2 centre = rt->worldRect().center();
    const Selectable* selectable = widget.getComponent<Selectable>();
    // Read before the click, whose handlers may change it. A widget without a Selectable counts as
    // interactable.
    const bool interactable = !selectable || selectable->isInteractable();

    const Ref<GameObject> hit(raycast(centre).object);
    // Emptied first, so that a click which reaches nobody does not report an earlier receiver.
    m_lastClickRaw = nullptr;
    pointerDown(kAutomationPointer, centre);
    pointerUp(kAutomationPointer, centre);
    // The click may destroy what it touched; identity is kept apart from the live pointers.
    out.accepted = m_lastClickRaw == &widget && interactable;
    out.hit = hit.get();
    out.receiver = m_lastClickRaw ? m_lastClickReceiver.get() : nullptr;
    m_lastClickRaw = nullptr;
    m_lastClickReceiver = nullptr;
    if (out.accepted) return out;
    // The first reason that applies is reported. A hit on a child of the widget does not count as
    // covering it.
    if (!hit)
        out.detail = "nothing to hit at the centre of '" + path + "'";
    else if (!target || !within(hit.get(), *target))
        out.detail = "'" + path + "' is covered by '" + hit->path() + "'";
    else if (!interactable)
        out.detail = "'" + path + "' is not interactable";
    else if (out.receiver)
        out.detail = "the click went to '" + out.receiver->path() + "'";
    else
        out.detail = "'" + path + "' has no click handler";
    return out;
}

}  // namespace engine
