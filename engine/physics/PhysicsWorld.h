#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Behaviour;
class Body;
class Collider;
class GameObject;

// Bit i selects layer i (0..31).
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// The running colliders and bodies of one engine. Each physics step moves the bodies, then
// compares which colliders overlap with the step before and raises:
//   onTriggerEnter / onTriggerExit  when a trigger and any other collider start / stop
//                                   overlapping (no body needed);
//   onCollisionEnter                when two solid colliders start touching and at least one
//                                   of them belongs to a running body.
// Each event goes to the running behaviours on both colliders' objects, with the other
// collider. Colliders on one object or of one body never pair. A collider that stops running
// (disabled, object deactivated or destroyed) ends its trigger overlaps at once: the other
// side hears onTriggerExit while the leaving collider still exists.
//
// Queries see every running collider, triggers included. A ray that starts strictly inside
// a collider does not meet that collider; a ray with a zero direction meets nothing.
//
// Cost follows what moves. A collider that belongs to no body and whose transform chain,
// shape and trigger flag have stayed the same for kSettleSteps steps is settled: it lives in
// a grid, and two settled colliders are never compared again, since nothing between them can
// have changed. Any change (a write to its transform or an ancestor's, a new parent, a new
// size, a body above it) unsettles it before the next step or query looks at it: the
// transform's change count tells, so a still collider costs one comparison per step.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // One game second of physics steps.
    static constexpr uint32_t kSettleSteps = 50;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(float dt);

    // The nearest hit within maxDistance on the layers of the mask; equal distances go to
    // the collider that started running first.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                      LayerMask layerMask = kAllLayers) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       LayerMask layerMask = kAllLayers) const;
    // Colliders touching the volume, in the order they started running.
    std::vector<Collider*> overlapSphere(Vector3 centre, float radius, LayerMask layerMask = kAllLayers) const;
    std::vector<Collider*> overlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation = Quaternion::identity(),
                                      LayerMask layerMask = kAllLayers) const;

    std::size_t colliderCount() const;
    // Colliders settled in the grid as of the last step or query.
    std::size_t settledCount() const { return m_grid.size(); }
    // Pairs compared in full (shape against shape) by the last step.
    std::size_t comparedPairs() const { return m_compared; }

    // Colliders and bodies join when they start running and leave when they stop.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Body& body);
    void removeBody(Body& body);

    static bool inMask(int layer, LayerMask mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

private:
    enum class Kind : uint8_t { Trigger, Contact };
    enum class Hook : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    // A joined collider with what was last learnt about it; slots are reused.
    struct Member {
        // What every step reads first, together.
        Ref<Collider> collider;
        uint64_t serial = 0;  // 0: a free slot
        Collider* live = nullptr;
        const GameObject* object = nullptr;
        uint32_t revision = 0;
        uint32_t still = 0;
        bool known = false;  // shape taken at least once
        bool running = false;
        bool trigger = false;
        bool moving = false;
        bool settled = false;
        uint32_t placement = 0;                // its transform's change count when the shape was taken
        std::vector<const GameObject*> above;  // its ancestors then, nearest first
        const Body* body = nullptr;
        uint64_t bodyEpoch = 0;
        Vector3 lo, hi;
        WorldShape shape;
        Vector3 gridLo, gridHi;  // bounds it was filed under while settled
    };
    struct PairKey {
        uint64_t a, b;  // serials, a < b
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        PairKey key;
        Ref<Collider> a, b;
        int slotA, slotB;
        Kind kind;
        uint64_t id;
        bool toldA = false, toldB = false;
    };
    struct Found {
        PairKey key;
        Kind kind;
        int slotA, slotB;
    };

    void moveBodies(float dt);
    void dropDead();
    void freeSlot(int slot) const;
    // Brings every member up to date with its collider; a step also settles the still ones.
    void refresh(bool stepping) const;
    void settle(Member& m, int slot) const;
    void unsettle(Member& m, int slot) const;
    void comparePair(int p, int q);
    void findOverlaps();
    Pair* findPair(const PairKey& key);
    void announceBegun(const PairKey& key, uint64_t id);
    void announceEnded(const Pair& pair);
    template <class Fn>
    void forEachCandidate(Vector3 lo, Vector3 hi, LayerMask mask, Fn&& fn) const;
    template <class Fn>
    void castThrough(Vector3 origin, Vector3 dir, float maxDistance, LayerMask mask, Fn&& fn) const;
    std::vector<Collider*> overlapping(const WorldShape& probe, LayerMask mask) const;
    void notify(GameObject& object, Hook hook, Collider& other);

    mutable std::vector<Member> m_members;
    mutable std::vector<int> m_freeSlots;
    std::vector<Ref<Body>> m_bodies;
    std::vector<Pair> m_pairs;  // sorted by key
    uint64_t m_nextSerial = 1;
    uint64_t m_nextPairId = 1;

    mutable ColliderGrid m_grid;
    mutable bool m_gridStale = true;
    mutable bool m_someoneDied = false;
    mutable std::vector<int> m_moving;  // running members that are not settled
    mutable std::vector<ColliderGrid::Item> m_gridItems;
    // Scratch of a step, kept for its capacity.
    std::vector<int> m_sweep;
    std::vector<Found> m_found;
    std::vector<Pair> m_nextPairs;
    std::vector<Pair> m_ended;
    std::vector<std::pair<PairKey, uint64_t>> m_begun;
    std::vector<Ref<Body>> m_bodyScratch;
    std::vector<std::vector<Ref<Behaviour>>> m_listeners;  // one list per nesting of handlers
    std::size_t m_notifyDepth = 0;
    std::size_t m_compared = 0;
};

}  // namespace engine
