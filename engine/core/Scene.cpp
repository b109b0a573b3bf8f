/*
 * Owns the tree of game objects and drives the life cycle of their behaviours: awake, enable,
 * start, the per-frame hooks, disable and destroy. Hooks may change the scene while it is being
 * walked, so walks use weak snapshots or indexed slots that are nulled rather than erased. Flags
 * on the behaviour record which hooks have run, and a byte per frame hook mirrors whether it is
 * running. A behaviour gets frame hooks once it is enabled and runStarts has started it. Ordinary
 * destruction is queued until flushDestroyed; the immediate variants act at once.
 */
#include "engine/core/Scene.h"

#include "engine/core/ObjectCopier.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace engine {
namespace {

// Weak references let a caller run hooks while iterating: an item destroyed midway reads as null,
// and one added midway is not in the copy.
template <class T>
std::vector<Ref<T>> snapshot(const std::vector<std::unique_ptr<T>>& items)
{
    std::vector<Ref<T>> out;
    out.reserve(items.size());
    for (const auto& i : items)
        if (i) out.emplace_back(i.get());
    return out;
}

std::vector<Ref<GameObject>> snapshot(const ChildList& list) { return snapshot(list.items()); }

}  // namespace

Scene::Scene() = default;

// The listener is dropped before the roots, so nothing is reported to it while the tree is being
// freed.
Scene::~Scene()
{
    // Whatever is left goes without hooks; the engine runs them before it gets here.
    m_listener = nullptr;
    m_roots.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent)
{
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    o.m_parent = parent;
    o.m_activeInHierarchy = parent ? parent->m_activeInHierarchy : true;
    (parent ? parent->m_children : m_roots).add(std::move(owned));
    return o;
}

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent)
{
    return ObjectCopier::copy(*this, original, parent);
}

GameObject& Scene::instantiate(const GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent)
{
    return ObjectCopier::copy(*this, original, parent, ObjectCopier::Placement{position, rotation});
}

Scene::Batch::Batch(Scene& scene) : m_scene(scene) { ++m_scene.m_batchDepth; }

// Batches nest through the depth count, and closing the outermost one releases the held
// behaviours.
Scene::Batch::~Batch()
{
    if (--m_scene.m_batchDepth == 0) m_scene.endBatch();
}

void Scene::endBatch()
{
    auto held = std::move(m_batchWake);
    m_batchWake.clear();
    // Clear the hold on the whole batch before running hooks, because wake and enable refuse a
    // held behaviour. An awake that activates another member of the batch can then wake it
    // directly, and the flags stop the loop below from waking it twice.
    for (auto& ref : held)
        if (Behaviour* b = ref.get()) b->m_heldByBatch = false;
    for (auto& ref : held) {
        Behaviour* b = ref.get();
        // One on an inactive object is passed over here; propagateActive wakes it when the object
        // becomes active.
        if (!b || !b->gameObject().m_activeInHierarchy) continue;
        wake(*b);
        enable(*b);
    }
}

// Gives the behaviour a slot in the registry and one in each frame hook list, and remembers the
// indices so removal needs no search. The running bytes start at 0 until mirrorRunning sets them.
void Scene::attachBehaviour(GameObject& object, Behaviour& b)
{
    b.m_registryIndex = m_behaviours.size();
    m_behaviours.push_back(&b);
    for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
        b.m_hookIndex[h] = m_frameHooks[h].items.size();
        m_frameHooks[h].items.push_back(&b);
        m_frameHooks[h].running.push_back(0);
    }
    ++m_liveBehaviours;
    if (m_batchDepth > 0) {
        b.m_heldByBatch = true;
        m_batchWake.emplace_back(&b);
        return;
    }
    if (object.m_activeInHierarchy) {
        wake(b);
        enable(b);
    }
}

void Scene::reportError(const Behaviour& b, const char* hook, const std::exception& e)
{
    ++m_hookErrors;
    Log::error("exception in " + typeName(typeid(b)) + "::" + hook + " on '" + b.gameObject().path() +
               "': " + e.what());
}

// Logs a std::exception from a hook and carries on, so one failing behaviour does not stop the
// rest; other thrown types pass through. It expands to a whole try statement, so an else cannot
// follow its semicolon.
#define DS_GUARDED(b, hook, call)            \
    try {                                    \
        call;                                \
    } catch (const std::exception& e) {      \
        reportError(b, hook, e);             \
    }

void Scene::wake(Behaviour& b)
{
    if (b.m_woken || b.m_heldByBatch || b.m_destroyed) return;
    // Set before the hook, so an awake that re-enters or throws is not called again.
    b.m_woken = true;
    DS_GUARDED(b, "awake", b.awake());
}

// Needs the behaviour awake, enabled, not held by a batch and active in the hierarchy; otherwise
// it does nothing, so callers may try it freely. A behaviour not yet started is queued for
// runStarts each time it is enabled.
void Scene::enable(Behaviour& b)
{
    if (b.m_enableCalled || !b.m_enabled || !b.m_woken || b.m_heldByBatch || b.m_destroyed ||
        !b.gameObject().m_activeInHierarchy)
        return;
    b.m_enableCalled = true;
    mirrorRunning(b);
    if (!b.m_started) m_pendingStart.emplace_back(&b);
    DS_GUARDED(b, "onEnable", b.onEnable());
}

void Scene::disable(Behaviour& b, bool objectDeactivated)
{
    if (!b.m_enableCalled) return;
    b.m_enableCalled = false;
    // Clears the running bytes before the hook, so a frame pass in progress skips this behaviour
    // from here on.
    mirrorRunning(b);
    DS_GUARDED(b, "onDisable", b.onDisable());
    if (objectDeactivated && m_listener) m_listener->behaviourDeactivated(b);
}

void Scene::setObjectActive(GameObject& object, bool active)
{
    if (object.m_activeSelf == active) return;
    object.m_activeSelf = active;
    // Under an inactive parent, switching an object on changes just its own flag: the combined
    // state stays false and propagateActive returns early.
    const bool parentActive = object.m_parent ? object.m_parent->m_activeInHierarchy : true;
    propagateActive(object, parentActive && active);
}

void Scene::propagateActive(GameObject& object, bool activeInHierarchy)
{
    if (object.m_activeInHierarchy == activeInHierarchy) return;
    object.m_activeInHierarchy = activeInHierarchy;
    // Hooks below may destroy this object, so self is tested before its members are touched again.
    Ref<GameObject> self(object);
    for (auto& ref : snapshot(object.m_components)) {
        Behaviour* b = ref.get();
        if (!b || !self) continue;
        if (activeInHierarchy) {
            wake(*b);
            enable(*b);
        } else {
            disable(*b, true);
        }
    }
    if (!self) return;
    // Reads the object's current state rather than the parameter, since a component hook may have
    // switched it again meanwhile.
    for (auto& ref : snapshot(object.m_children))
        if (GameObject* c = ref.get(); c && self) propagateActive(*c, object.m_activeInHierarchy && c->m_activeSelf);
}

void Scene::setBehaviourEnabled(Behaviour& b, bool enabled)
{
    if (b.m_enabled == enabled) return;
    b.m_enabled = enabled;
    if (enabled) {
        // Waking is kept to active objects; enable makes that test itself.
        if (b.gameObject().m_activeInHierarchy) wake(b);
        enable(b);
    } else {
        disable(b, false);
    }
}

ChildList& Scene::siblingsOf(const GameObject& object)
{
    return object.m_parent ? object.m_parent->m_children : m_roots;
}

// Takes the object out of its sibling list and passes ownership to the caller; dropping the result
// frees the object. The list is found through m_parent, so the removal must come before m_parent
// is cleared.
std::unique_ptr<GameObject> Scene::detach(GameObject& object)
{
    std::unique_ptr<GameObject> owned = siblingsOf(object).remove(object);
    object.m_parent = nullptr;
    object.transform().invalidate();  // its world placement came through the old parent
    return owned;
}

void Scene::reparent(GameObject& object, GameObject* newParent, bool worldPositionStays)
{
    if (newParent == object.m_parent) return;
    // A cycle would cut the subtree off from the roots, so it is refused with a log line and
    // nothing changes.
    if (newParent && (newParent == &object || newParent->isChildOf(object))) {
        Log::error("cannot make '" + object.path() + "' a child of its own descendant '" + newParent->path() + "'");
        return;
    }
    Transform& t = object.transform();
    // Read the world placement now, while it still comes through the old parent.
    const Vector3 worldPos = t.position();
    const Quaternion worldRot = t.rotation();
    const Vector3 worldScale = t.lossyScale();

    std::unique_ptr<GameObject> owned = detach(object);
    object.m_parent = newParent;
    (newParent ? newParent->m_children : m_roots).add(std::move(owned));

    if (worldPositionStays) {
        t.setPosition(worldPos);
        t.setRotation(worldRot);
        // Local scale is world scale divided by the new parent's: a world 6 under a parent of 2
        // becomes 3. A zero parent axis keeps the world value, avoiding a division by zero.
        const Vector3 ps = newParent ? newParent->transform().lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
        t.setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Done last, so activation hooks see the object under its new parent and already placed.
    const bool parentActive = newParent ? newParent->m_activeInHierarchy : true;
    propagateActive(object, parentActive && object.m_activeSelf);
}

void Scene::destroy(GameObject& object)
{
    // The flag keeps a second request from queueing the object twice.
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_destroyQueue.emplace_back(&object);
}

void Scene::destroy(GameObject& object, float seconds)
{
    if (seconds <= 0.f) {
        destroy(object);
        return;
    }
    // Stored as an absolute game time: 2.5 seconds requested at time 10 falls due at 12.5. The
    // weak reference lets the object die earlier by other means.
    m_timedDestroy.push_back({m_gameTime + seconds, Ref<GameObject>(object)});
}

void Scene::destroy(Behaviour& behaviour)
{
    if (behaviour.m_destroyPending) return;
    behaviour.m_destroyPending = true;
    m_behaviourDestroyQueue.emplace_back(&behaviour);
}

// Runs the closing hooks but leaves the memory to the caller. Order matters: onDisable comes
// before onDestroy, and m_destroyed is set between them so a nested call returns early. A
// behaviour that never woke gets no onDestroy.
void Scene::retireBehaviour(Behaviour& b)
{
    if (b.m_destroyed) return;
    disable(b, true);
    b.m_destroyed = true;
    if (b.m_woken) DS_GUARDED(b, "onDestroy", b.onDestroy());
    if (m_listener) m_listener->behaviourDestroyed(b);
    dropFrameHooks(b);
    if (m_behaviours[b.m_registryIndex] == &b) {
        // Null the slot instead of erasing it, so other behaviours' indices and a pass under way
        // stay valid.
        m_behaviours[b.m_registryIndex] = nullptr;
        --m_liveBehaviours;
        ++m_removedBehaviours;
    }
}

void Scene::destroyTree(GameObject& object)
{
    // Children go first, so a parent's onDestroy still finds its own behaviours intact.
    auto children = snapshot(object.m_children);
    // Siblings are retired last to first: A, B, C go as C, B, A. Nothing is freed here; destroyNow
    // does that afterwards.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* c = it->get()) destroyTree(*c);
    for (auto& ref : snapshot(object.m_components))
        if (Behaviour* b = ref.get()) retireBehaviour(*b);
}

void Scene::unregisterTree(GameObject& object)
{
    // Anything a destroy hook attached to the dying tree leaves without hooks of its own.
    const auto& children = object.m_children.items();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (GameObject* c = children[i].get()) unregisterTree(*c);
    for (auto& b : object.m_components) {
        // Behaviours already retired pass through here too. Their slots no longer match, so the
        // counts change once, but the listener is told of them a second time.
        b->m_destroyed = true;
        if (m_listener) m_listener->behaviourDestroyed(*b);
        dropFrameHooks(*b);
        if (m_behaviours[b->m_registryIndex] == b.get()) {
            m_behaviours[b->m_registryIndex] = nullptr;
            --m_liveBehaviours;
            ++m_removedBehaviours;
        }
    }
}

// Works in three steps: run the hooks over the tree, unregister what is left, then free it.
// Unregistering must precede freeing, because the registry and hook lists hold raw pointers.
void Scene::destroyNow(GameObject& object)
{
    Ref<GameObject> self(object);
    object.m_destroyPending = true;
    destroyTree(object);
    if (!self) return;  // a hook already removed it
    unregisterTree(object);
    detach(object).reset();
}

void Scene::destroyBehaviourNow(Behaviour& b)
{
    Ref<Behaviour> self(b);
    retireBehaviour(b);
    if (!self) return;
    auto& list = b.gameObject().m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &b; });
    if (it != list.end()) list.erase(it);
}

void Scene::destroyImmediate(GameObject& object) { destroyNow(object); }

void Scene::destroyImmediate(Behaviour& behaviour) { destroyBehaviourNow(behaviour); }

void Scene::destroyAllImmediate()
{
    // Destroy hooks may create new roots, so sweep again until none remain, up to 1000 rounds.
    for (int guard = 0; !m_roots.empty() && guard < 1000; ++guard) {
        for (auto& ref : snapshot(m_roots))
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
    m_destroyQueue.clear();
    m_behaviourDestroyQueue.clear();
    m_timedDestroy.clear();
    m_pendingStart.clear();
    compactBehaviours();
}

void Scene::flushDestroyed()
{
    // Moves entries still waiting to the front and due ones to the tail. With times 5, 3, 9 at
    // game time 5, the 9 stays and 5, 3 are due. Calling destroy merely queues, so this list is
    // not changed while it is walked.
    auto due = std::stable_partition(m_timedDestroy.begin(), m_timedDestroy.end(),
                                     [&](const TimedDestroy& t) { return t.at > m_gameTime; });
    for (auto it = due; it != m_timedDestroy.end(); ++it)
        if (GameObject* o = it->object.get()) destroy(*o);
    m_timedDestroy.erase(due, m_timedDestroy.end());

    // Destroy hooks may destroy more; keep going until nothing is queued.
    for (int guard = 0; (!m_destroyQueue.empty() || !m_behaviourDestroyQueue.empty()) && guard < 1000; ++guard) {
        // Take the queue away first, so that hooks append to a fresh one handled in the next
        // round. Within a round behaviours go before objects.
        auto behaviours = std::move(m_behaviourDestroyQueue);
        m_behaviourDestroyQueue.clear();
        for (auto& ref : behaviours)
            if (Behaviour* b = ref.get()) destroyBehaviourNow(*b);
        auto objects = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
    // Compact when more than 64 slots are empty and they exceed a quarter of the list: 100 of 300
    // qualifies, 100 of 500 does not.
    if (m_removedBehaviours > 64 && m_removedBehaviours * 4 > m_behaviours.size()) compactBehaviours();
}

// Closes the gaps in order and rewrites the stored indices. Since behaviours move to lower slots,
// it must not run during a pass over m_behaviours.
void Scene::compactBehaviours()
{
    std::size_t w = 0;
    for (Behaviour* b : m_behaviours) {
        if (!b) continue;
        b->m_registryIndex = w;
        m_behaviours[w++] = b;
    }
    m_behaviours.resize(w);
    m_removedBehaviours = 0;
}

template <class Fn>
void Scene::forEachRunning(Fn&& fn)
{
    // Behaviours added during the pass wait for the next frame (they need their start first).
    const std::size_t n = m_behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_enableCalled && b->m_started) fn(*b);
    }
}

void Scene::dropFrameHooks(Behaviour& b)
{
    for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
        HookList& list = m_frameHooks[h];
        const std::size_t i = b.m_hookIndex[h];
        // The stored index can be stale once the slot was dropped and the list compacted, so
        // confirm that it still holds this behaviour.
        if (i < list.items.size() && list.items[i] == &b) {
            list.items[i] = nullptr;
            list.running[i] = 0;
            ++list.holes;
        }
    }
}

// Must follow each change to m_enableCalled or m_started, as runFrameHook reads these bytes and
// not the flags.
void Scene::mirrorRunning(Behaviour& b)
{
    const bool running = b.m_enableCalled && b.m_started;
    for (int h = 0; h < Behaviour::kFrameHookCount; ++h) {
        HookList& list = m_frameHooks[h];
        const std::size_t i = b.m_hookIndex[h];
        if (i < list.items.size() && list.items[i] == &b) list.running[i] = running ? 1 : 0;
    }
}

template <class Fn>
void Scene::runFrameHook(int hook, Fn&& fn)
{
    HookList& list = m_frameHooks[hook];
    const uint8_t bit = static_cast<uint8_t>(1u << hook);
    // Behaviours added during the pass wait for the next frame (they need their start first).
    const std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Most of a map does not run: skip eight quiet entries at a time.
        while (i + 8 <= n) {
            // Eight bytes are read as one number, zero when none is running. With 20 entries and
            // just 13 running, the first eight are skipped at once, then entries are stepped
            // singly up to 13. The memcpy avoids alignment trouble at odd offsets.
            uint64_t eight;
            std::memcpy(&eight, list.running.data() + i, sizeof eight);
            if (eight != 0) break;
            i += 8;
        }
        if (i >= n || !list.running[i]) continue;
        Behaviour* b = list.items[i];
        fn(*b);
        // Still there (not destroyed by its own hook) and found to have no hook of its own.
        if (list.items[i] == b && (b->m_unusedHooks & bit)) {
            list.items[i] = nullptr;
            list.running[i] = 0;
            ++list.holes;
        }
    }
    // Compacting waits until the pass is over, because it moves entries and would upset the loop
    // index.
    if (list.holes > 64 && list.holes * 4 > list.items.size()) {
        std::size_t w = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            Behaviour* b = list.items[i];
            if (!b) continue;
            b->m_hookIndex[hook] = w;
            list.running[w] = list.running[i];
            list.items[w++] = b;
        }
        list.items.resize(w);
        list.running.resize(w);
        list.holes = 0;
    }
}

void Scene::runStarts()
{
    // A start may enable further behaviours, whose starts then run in this same call. After 100
    // rounds the remainder waits for the next call.
    for (int guard = 0; !m_pendingStart.empty() && guard < 100; ++guard) {
        auto pending = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : pending) {
            Behaviour* b = ref.get();
            // Skips duplicates left by enabling twice before the start. One disabled meanwhile is
            // dropped here and queued again by its next enable.
            if (!b || b->m_started || !b->m_enableCalled) continue;
            b->m_started = true;
            mirrorRunning(*b);
            DS_GUARDED(*b, "start", b->start());
        }
    }
}

void Scene::runFixedUpdate()
{
    runFrameHook(Behaviour::kFixedUpdateHook, [&](Behaviour& b) { DS_GUARDED(b, "fixedUpdate", b.fixedUpdate()); });
}

void Scene::runUpdate()
{
    runFrameHook(Behaviour::kUpdateHook, [&](Behaviour& b) { DS_GUARDED(b, "update", b.update()); });
}

void Scene::runLateUpdate()
{
    runFrameHook(Behaviour::kLateUpdateHook, [&](Behaviour& b) { DS_GUARDED(b, "lateUpdate", b.lateUpdate()); });
}

void Scene::broadcastPause(bool paused)
{
    forEachRunning([&](Behaviour& b) { DS_GUARDED(b, "onApplicationPause", b.onApplicationPause(paused)); });
}

// Reaches behaviours that have woken even if they are now disabled or not started, unlike the
// pause broadcast.
void Scene::broadcastQuit()
{
    const std::size_t n = m_behaviours.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Behaviour* b = m_behaviours[i]; b && b->m_woken) DS_GUARDED(*b, "onApplicationQuit", b->onApplicationQuit());
}

GameObject* Scene::find(std::string_view nameOrPath) const
{
    // "A/B/c" looks for an active root "A" and asks it for "B/c". If that fails, the next root of
    // the same name is tried.
    if (nameOrPath.find('/') != std::string_view::npos) {
        const auto slash = nameOrPath.find('/');
        for (const auto& r : m_roots.items()) {
            if (!r || r->name() != nameOrPath.substr(0, slash) || !r->activeInHierarchy()) continue;
            GameObject* o = r->find(nameOrPath.substr(slash + 1));
            if (o && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    // A plain name matches at any depth, parents before children; the walk runs to its end, but
    // the first match is kept.
    forEachObject([&](GameObject& o) {
        if (!found && o.name() == nameOrPath) found = &o;
    }, false);
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const
{
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.tag() == tag) found = &o;
    }, false);
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const
{
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    }, false);
    return out;
}

namespace {
// An inactive object hides its whole subtree unless includeInactive is set. The callback must
// leave the object alive, since its children are read afterwards.
void visit(GameObject& o, const std::function<void(GameObject&)>& fn, bool includeInactive)
{
    if (!includeInactive && !o.activeInHierarchy()) return;
    fn(o);
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), fn, includeInactive);
}
}  // namespace

void Scene::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const
{
    for (std::size_t i = 0; i < m_roots.size(); ++i) visit(*m_roots.at(i), fn, includeInactive);
}

}  // namespace engine
