#include "engine/physics/PhysicsWorld.h"

#include "engine/core/TypeName.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

namespace engine {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addCollider(Collider& collider)
{
    collider.m_serial = m_nextSerial++;
    m_colliders.push_back({Ref<Collider>(collider), collider.m_serial});
}

void PhysicsWorld::removeCollider(Collider& collider)
{
    const uint64_t serial = collider.m_serial;
    std::erase_if(m_colliders, [&](const Member& m) { return m.serial == serial; });

    // Take every pair off first: the exits below may switch more colliders off.
    std::vector<Pair> gone;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->first.a == serial || it->first.b == serial) {
            gone.push_back(it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    Ref<Collider> leaving(collider);
    for (const Pair& p : gone) {
        if (p.kind != Kind::Trigger) continue;
        const bool leavingIsA = p.a == leaving;
        Collider* survivor = (leavingIsA ? p.b : p.a).get();
        const bool told = leavingIsA ? p.toldB : p.toldA;
        if (survivor && told && leaving) notify(survivor->gameObject(), Hook::TriggerExit, collider);
    }
}

void PhysicsWorld::addBody(Body& body) { m_bodies.emplace_back(body); }

void PhysicsWorld::removeBody(Body& body)
{
    Ref<Body> ref(body);
    std::erase(m_bodies, ref);
}

std::size_t PhysicsWorld::colliderCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_colliders.begin(), m_colliders.end(), [](const Member& m) { return m.collider.alive(); }));
}

void PhysicsWorld::step(float dt)
{
    moveBodies(dt);
    dropDead();

    const std::vector<Found> found = findOverlaps();  // sorted by key

    std::vector<Pair> ended;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        auto f = std::lower_bound(found.begin(), found.end(), it->first,
                                  [](const Found& x, const PairKey& k) { return x.key < k; });
        const bool still = f != found.end() && f->key == it->first && f->kind == it->second.kind;
        if (still) {
            ++it;
        } else {
            ended.push_back(it->second);
            it = m_pairs.erase(it);
        }
    }
    std::vector<std::pair<PairKey, uint64_t>> begun;
    for (const Found& f : found) {
        if (m_pairs.contains(f.key)) continue;
        const uint64_t id = m_nextPairId++;
        m_pairs.emplace(f.key, Pair{Ref<Collider>(f.a), Ref<Collider>(f.b), f.kind, id});
        begun.emplace_back(f.key, id);
    }

    for (const Pair& p : ended) announceEnded(p);
    for (const auto& [key, id] : begun) announceBegun(key, id);
}

void PhysicsWorld::moveBodies(float dt)
{
    const std::vector<Ref<Body>> bodies = m_bodies;
    for (const Ref<Body>& ref : bodies)
        if (Body* b = ref.get(); b && b->isActiveAndEnabled()) b->integrate(dt);
}

void PhysicsWorld::dropDead()
{
    // Destroyed without leaving (no disable hook ran): nothing is left to tell.
    std::erase_if(m_colliders, [](const Member& m) { return !m.collider.alive(); });
    std::erase_if(m_bodies, [](const Ref<Body>& b) { return !b.alive(); });
    std::erase_if(m_pairs, [](const auto& kv) { return !kv.second.a.alive() || !kv.second.b.alive(); });
}

std::vector<PhysicsWorld::Found> PhysicsWorld::findOverlaps() const
{
    struct Entry {
        Collider* collider;
        uint64_t serial;
        WorldShape shape;
        Vector3 lo, hi;
        const GameObject* object;
        const Body* body;
        bool trigger;
        bool moving;
    };
    std::vector<Entry> entries;
    entries.reserve(m_colliders.size());
    for (const Member& m : m_colliders) {
        Collider* c = m.collider.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        const Body* body = c->attachedBody();
        WorldShape shape = c->worldShape();
        entries.push_back({c, m.serial, shape, shape.boundsMin(), shape.boundsMax(), &c->gameObject(), body,
                           c->isTrigger(), body && body->isActiveAndEnabled()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        return x.lo.x != y.lo.x ? x.lo.x < y.lo.x : x.serial < y.serial;
    });

    std::vector<Found> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        for (std::size_t j = i + 1; j < entries.size() && entries[j].lo.x <= p.hi.x; ++j) {
            const Entry& q = entries[j];
            if (q.lo.y > p.hi.y || q.hi.y < p.lo.y || q.lo.z > p.hi.z || q.hi.z < p.lo.z) continue;
            if (p.object == q.object || (p.body && p.body == q.body)) continue;
            Kind kind;
            if (p.trigger || q.trigger) kind = Kind::Trigger;
            else if (p.moving || q.moving) kind = Kind::Contact;
            else continue;
            if (!p.shape.overlaps(q.shape)) continue;
            const bool pFirst = p.serial < q.serial;
            const Entry& a = pFirst ? p : q;
            const Entry& b = pFirst ? q : p;
            found.push_back({{a.serial, b.serial}, kind, a.collider, b.collider});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    return found;
}

void PhysicsWorld::announceBegun(const PairKey& key, uint64_t id)
{
    // Any handler may end this pair (switch a collider off); each side is told only while
    // the pair still stands, and a side told of the enter is the one told of the exit.
    auto live = [&]() -> Pair* {
        auto it = m_pairs.find(key);
        return it != m_pairs.end() && it->second.id == id ? &it->second : nullptr;
    };
    Pair* p = live();
    if (!p) return;
    const Hook hook = p->kind == Kind::Trigger ? Hook::TriggerEnter : Hook::CollisionEnter;
    Collider* a = p->a.get();
    Collider* b = p->b.get();
    if (!a || !b) return;
    p->toldA = true;
    notify(a->gameObject(), hook, *b);

    p = live();
    if (!p || !(a = p->a.get()) || !(b = p->b.get())) return;
    p->toldB = true;
    notify(b->gameObject(), hook, *a);
}

void PhysicsWorld::announceEnded(const Pair& pair)
{
    if (pair.kind != Kind::Trigger) return;
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (a && b && pair.toldA) notify(a->gameObject(), Hook::TriggerExit, *b);
    a = pair.a.get();
    b = pair.b.get();
    if (a && b && pair.toldB) notify(b->gameObject(), Hook::TriggerExit, *a);
}

void PhysicsWorld::notify(GameObject& object, Hook hook, Collider& other)
{
    std::vector<Ref<Behaviour>> targets;
    targets.reserve(object.componentCount());
    for (std::size_t i = 0; i < object.componentCount(); ++i) targets.emplace_back(object.component(i));
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& ref : targets) {
        Behaviour* b = ref.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        Collider* o = otherRef.get();
        if (!o) return;
        try {
            switch (hook) {
            case Hook::TriggerEnter: b->onTriggerEnter(*o); break;
            case Hook::TriggerExit: b->onTriggerExit(*o); break;
            case Hook::CollisionEnter: b->onCollisionEnter(*o); break;
            }
        } catch (const std::exception& e) {
            // Like any hook: logged, and the other listeners still hear of it.
            Log::error("exception in " + typeName(typeid(*b)) + " physics callback on '" + b->gameObject().path() +
                       "': " + e.what());
        }
    }
}

template <class Fn>
void PhysicsWorld::forEachRunning(LayerMask mask, Fn&& fn) const
{
    for (const Member& m : m_colliders) {
        Collider* c = m.collider.get();
        if (c && c->isActiveAndEnabled() && inMask(c->layer(), mask)) fn(*c, m.serial);
    }
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) const
{
    std::vector<RaycastHit> hits;
    const float len = ray.direction.length();
    if (!(len >= 1e-6f) || !std::isfinite(len) || !(maxDistance >= 0.f)) return hits;
    const Vector3 dir = ray.direction / len;
    std::vector<uint64_t> serials;
    forEachRunning(layerMask, [&](Collider& c, uint64_t serial) {
        if (auto t = c.worldShape().raycast(ray.origin, dir, maxDistance)) {
            hits.push_back({ray.origin + dir * *t, *t, &c, &c.gameObject()});
            serials.push_back(serial);
        }
    });
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return hits[x].distance != hits[y].distance ? hits[x].distance < hits[y].distance : serials[x] < serials[y];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask layerMask) const
{
    const float len = ray.direction.length();
    if (!(len >= 1e-6f) || !std::isfinite(len) || !(maxDistance >= 0.f)) return std::nullopt;
    const Vector3 dir = ray.direction / len;
    std::optional<RaycastHit> best;
    forEachRunning(layerMask, [&](Collider& c, uint64_t) {
        auto t = c.worldShape().raycast(ray.origin, dir, maxDistance);
        // Strictly nearer only: the first collider to start running wins a tie.
        if (t && (!best || *t < best->distance)) best = RaycastHit{ray.origin + dir * *t, *t, &c, &c.gameObject()};
    });
    return best;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vector3 centre, float radius, LayerMask layerMask) const
{
    const WorldShape probe = WorldShape::sphere(centre, radius);
    std::vector<Collider*> out;
    forEachRunning(layerMask, [&](Collider& c, uint64_t) {
        if (c.worldShape().overlaps(probe)) out.push_back(&c);
    });
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation,
                                                LayerMask layerMask) const
{
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    const WorldShape probe = WorldShape::box(centre, axes, halfExtents);
    std::vector<Collider*> out;
    forEachRunning(layerMask, [&](Collider& c, uint64_t) {
        if (c.worldShape().overlaps(probe)) out.push_back(&c);
    });
    return out;
}

}  // namespace engine
