#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Told when a behaviour stops running, so the clocks can drop what it owned.
class SceneListener {
public:
    virtual ~SceneListener() = default;
    virtual void behaviourDeactivated(Behaviour&) {}
    virtual void behaviourDestroyed(Behaviour&) {}
};

// The scene tree and the lifecycle of every behaviour in it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void setListener(SceneListener* listener) { m_listener = listener; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);

    // A copy of a live object and its subtree, made like a template instance (see
    // ObjectCopier): "<name>(Clone)", references inside moved to the copy, woken parent
    // first. Under a parent it keeps the original's local placement; as a root it stands
    // where the original does.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    // As above, at a world position and rotation.
    GameObject& instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            GameObject* parent = nullptr);

    // Groups construction of a tree: behaviours added inside wake only when the outermost
    // batch ends, parent before child, so a template's references are all in place first.
    class Batch {
    public:
        explicit Batch(Scene& scene);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Scene& m_scene;
    };

    // End of frame; the object keeps running until then.
    void destroy(GameObject& object);
    // After `seconds` of game time.
    void destroy(GameObject& object, float seconds);
    void destroy(Behaviour& behaviour);
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Behaviour& behaviour);
    void destroyAllImmediate();

    std::size_t rootCount() const { return m_roots.size(); }
    GameObject* root(std::size_t index) const { return m_roots.at(index); }
    // Active objects only; a path "a/b" starts at a root.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;

    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const auto& r : m_roots.items()) {
            if (!r) continue;
            auto part = r->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const
    {
        for (const auto& r : m_roots.items())
            if (T* t = r ? r->getComponentInChildren<T>(includeInactive) : nullptr) return t;
        return nullptr;
    }

    std::size_t behaviourCount() const { return m_liveBehaviours; }
    // Exceptions escaping a hook are logged and counted, as an engine would, and the frame goes on.
    std::size_t hookErrorCount() const { return m_hookErrors; }

    // Frame phases, called by the engine in frame order.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void setGameTime(double gameTime) { m_gameTime = gameTime; }
    void flushDestroyed();
    void broadcastPause(bool paused);
    void broadcastQuit();

private:
    friend class GameObject;
    friend class Behaviour;

    void attachBehaviour(GameObject& object, Behaviour& behaviour);
    void setObjectActive(GameObject& object, bool active);
    void setBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void reparent(GameObject& object, GameObject* newParent, bool worldPositionStays);
    ChildList& siblingsOf(const GameObject& object);

    void propagateActive(GameObject& object, bool activeInHierarchy);
    void wake(Behaviour& b);
    void enable(Behaviour& b);
    void disable(Behaviour& b, bool objectDeactivated);
    void destroyTree(GameObject& object);
    void retireBehaviour(Behaviour& b);
    void unregisterTree(GameObject& object);
    void destroyNow(GameObject& object);
    void destroyBehaviourNow(Behaviour& behaviour);
    void endBatch();
    void reportError(const Behaviour& b, const char* hook, const std::exception& e);
    void compactBehaviours();
    std::unique_ptr<GameObject> detach(GameObject& object);
    template <class Fn>
    void forEachRunning(Fn&& fn);
    // Runs one per-frame hook over the behaviours that may have one of their own.
    template <class Fn>
    void runFrameHook(int hook, Fn&& fn);
    void dropFrameHooks(Behaviour& b);
    void mirrorRunning(Behaviour& b);

    ChildList m_roots;
    std::vector<Behaviour*> m_behaviours;  // creation order; null where one was removed
    std::size_t m_liveBehaviours = 0;
    std::size_t m_removedBehaviours = 0;
    // Per frame hook, in creation order: behaviours not yet seen to leave it empty (null where
    // one was dropped), and how many were dropped since the list was last closed up. Whether
    // each one runs (enabled, active, started) is mirrored here, so a pass over a map full of
    // inactive objects reads only the list.
    struct HookList {
        std::vector<Behaviour*> items;
        std::vector<uint8_t> running;  // one per item, apart: a pass reads a byte per object
        std::size_t holes = 0;
    };
    HookList m_frameHooks[3];
    std::vector<Ref<Behaviour>> m_pendingStart;
    int m_batchDepth = 0;
    std::vector<Ref<Behaviour>> m_batchWake;
    std::vector<Ref<GameObject>> m_destroyQueue;
    std::vector<Ref<Behaviour>> m_behaviourDestroyQueue;
    struct TimedDestroy {
        double at;
        Ref<GameObject> object;
    };
    std::vector<TimedDestroy> m_timedDestroy;
    double m_gameTime = 0.0;
    SceneListener* m_listener = nullptr;
    std::size_t m_hookErrors = 0;
};

}  // namespace engine
