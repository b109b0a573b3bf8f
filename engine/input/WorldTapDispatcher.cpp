/*
 * Replays the frame's pointer events in order and keeps one record per pointer pressed on the
 * world. Only a down that hits a collider and is not over the interface creates a record. Later
 * moves and ups without one are dropped, so a press begun on the interface never reaches the
 * world.
 */
#include "engine/input/WorldTapDispatcher.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerUpHandler.h"

#include <vector>

namespace engine {
namespace {

using pointerhandlers::execute;
using pointerhandlers::handlerFor;

}  // namespace

WorldTapDispatcher::WorldTapDispatcher() = default;
WorldTapDispatcher::~WorldTapDispatcher() = default;

void WorldTapDispatcher::dispatch()
{
    if (!Engine::hasCurrent()) return;
    // Handlers run inside this loop, so it walks its own list of events.
    const std::vector<Input::PointerEvent> events = Engine::current().input().pointerEvents();
    for (const Input::PointerEvent& e : events) {
        switch (e.kind) {
        case Input::PointerEvent::Kind::Down: pointerDown(e.pointerId, e.position); break;
        case Input::PointerEvent::Kind::Move: pointerMove(e.pointerId, e.position, e.delta); break;
        case Input::PointerEvent::Kind::Up: pointerUp(e.pointerId, e.position, false); break;
        case Input::PointerEvent::Kind::Cancel: pointerUp(e.pointerId, e.position, true); break;
        }
    }
}

GameObject* WorldTapDispatcher::raycast(Vector2 screen) const
{
    if (!Engine::hasCurrent()) return nullptr;
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const float range = camera->farClipPlane() - camera->nearClipPlane();
    const auto hit = Engine::current().physics().raycast(camera->screenPointToRay(screen), range, m_layerMask);
    return hit ? hit->object : nullptr;
}

void WorldTapDispatcher::pointerDown(int pointerId, Vector2 position)
{
    // Drops any record left from an earlier press, so a down that ends in one of the returns below
    // leaves nothing for its up to find.
    m_pointers.erase(pointerId);
    if (!Engine::hasCurrent() || Engine::current().events().raycast(position)) return;
    GameObject* hit = raycast(position);
    if (!hit) return;
    PointerEventData& d = m_pointers[pointerId];
    d.pointerId = pointerId;
    d.position = d.pressPosition = position;
    d.pointerCurrentRaycast = hit;
    d.rawPointerPress = hit;
    d.eligibleForClick = true;
    // The object chosen here also receives the up, and it is what the release is compared with for
    // a click.
    GameObject* pressed = handlerFor<PointerDownHandler>(hit);
    if (!pressed) pressed = handlerFor<PointerClickHandler>(hit);
    if (!pressed) pressed = handlerFor<PointerUpHandler>(hit);
    d.pointerPress = pressed;
    execute<PointerDownHandler>(pressed, m_handlerErrors, [&](PointerDownHandler& h) { h.onPointerDown(d); });
}

void WorldTapDispatcher::pointerMove(int pointerId, Vector2 position, Vector2 delta)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) return;
    PointerEventData& d = it->second;
    d.position = position;
    d.delta = delta;
    // Eligibility is only ever taken away: with a tolerance of 30, a pointer that moves 30 pixels
    // out and returns to its press point still cannot click.
    if (Vector2::distance(position, d.pressPosition) >= m_clickTolerance) d.eligibleForClick = false;
}

void WorldTapDispatcher::pointerUp(int pointerId, Vector2 position, bool canceled)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) return;
    PointerEventData d = it->second;  // a copy: handlers may press again on this pointer id
    m_pointers.erase(it);
    // Must come before position is overwritten, since it measures from the last recorded position.
    d.delta = position - d.position;
    d.position = position;
    // Tested again because the release can be farther out than the last move: down at x 0 and up
    // at x 40 with no move between must not click.
    if (Vector2::distance(position, d.pressPosition) >= m_clickTolerance) d.eligibleForClick = false;
    GameObject* hit = raycast(position);
    d.pointerCurrentRaycast = hit;
    execute<PointerUpHandler>(d.pressed(), m_handlerErrors, [&](PointerUpHandler& h) { h.onPointerUp(d); });
    // Looked up after pointer-up: its handler may have removed the object.
    GameObject* press = d.pressed();
    if (canceled || !press || !d.eligibleForClick) return;
    // The release is searched for a click handler only. If a child took the press through its down
    // handler and just its parent handles clicks, the parent is found, differs from the pressed
    // child, and no click follows.
    if (handlerFor<PointerClickHandler>(d.pointerCurrentRaycast.get()) != press) return;
    execute<PointerClickHandler>(press, m_handlerErrors, [&](PointerClickHandler& h) { h.onPointerClick(d); });
}

// The pointer refers to the stored record and is valid until that pointer's next down or its up
// erases it. Presses of other pointers do not disturb it.
const PointerEventData* WorldTapDispatcher::pointerData(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

}  // namespace engine
