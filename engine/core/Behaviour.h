#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/Wait.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Collider;
class FieldVisitor;

// A script attached to a scene object. The engine calls the hooks; constructors and
// destructors never do, so virtual calls made from a hook reach the derived class.
//
// Order for one behaviour: awake (once, first time its object is active in hierarchy),
// onEnable, start (once, before its first physics step or update), then each frame
// fixedUpdate / update / lateUpdate while active and enabled; onDisable on every
// deactivation; onDestroy once at destruction if it ever woke.
class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const { return m_gameObject->transform(); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_enableCalled; }
    bool hasStarted() const { return m_started; }
    bool hasWoken() const { return m_woken; }

    // Serialised fields, declared once per type; templates read and write through it.
    virtual void fields(FieldVisitor&) {}

    // Timed routines, run by the engine between update and late update (see Wait). They
    // stop when this behaviour is destroyed or its object deactivated, not when only the
    // behaviour is disabled. The routine runs at once up to its first wait; on an inactive
    // object the start is refused and logged, and the handle reads as ended.
    RoutineHandle startRoutine(Routine routine, std::string name = {});
    void stopRoutine(const RoutineHandle& handle);
    // Every routine of this behaviour started under that name.
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Timed invocations: `action` once after `seconds` of game time. They keep running while
    // the object is inactive and die with this behaviour.
    void invoke(std::string name, float seconds, std::function<void()> action);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The empty per-frame hooks note that the behaviour has none of its own, so the scene
    // stops calling them (most behaviours of a map have none).
    virtual void fixedUpdate() { m_unusedHooks |= 1u << kFixedUpdateHook; }
    virtual void update() { m_unusedHooks |= 1u << kUpdateHook; }
    virtual void lateUpdate() { m_unusedHooks |= 1u << kLateUpdateHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

public:
    // Physics callbacks, raised in the physics step for both objects of a pair.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(Collider& /*other*/) {}

private:
    friend class Scene;
    friend class GameObject;

    enum FrameHook : uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };

    GameObject* m_gameObject = nullptr;
    std::size_t m_registryIndex = 0;
    std::size_t m_hookIndex[kFrameHookCount] = {};  // where it sits in the scene's list of each hook
    uint8_t m_unusedHooks = 0;                      // bit per FrameHook
    bool m_enabled = true;
    bool m_woken = false;
    bool m_enableCalled = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_destroyPending = false;
    bool m_heldByBatch = false;
};

}  // namespace engine
