#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace engine {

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
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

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

    // Colliders and bodies join when they start running and leave when they stop.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Body& body);
    void removeBody(Body& body);

    static bool inMask(int layer, LayerMask mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

private:
    enum class Kind : uint8_t { Trigger, Contact };
    enum class Hook : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct Member {
        Ref<Collider> collider;
        uint64_t serial;
    };
    struct PairKey {
        uint64_t a, b;  // serials, a < b
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        Ref<Collider> a, b;
        Kind kind;
        uint64_t id;
        bool toldA = false, toldB = false;
    };
    struct Found {
        PairKey key;
        Kind kind;
        Collider* a;
        Collider* b;
    };

    void moveBodies(float dt);
    void dropDead();
    std::vector<Found> findOverlaps() const;
    void announceBegun(const PairKey& key, uint64_t id);
    void announceEnded(const Pair& pair);
    template <class Fn>
    void forEachRunning(LayerMask mask, Fn&& fn) const;
    static void notify(GameObject& object, Hook hook, Collider& other);

    std::vector<Member> m_colliders;  // join order
    std::vector<Ref<Body>> m_bodies;
    std::map<PairKey, Pair> m_pairs;
    uint64_t m_nextSerial = 1;
    uint64_t m_nextPairId = 1;
};

}  // namespace engine
