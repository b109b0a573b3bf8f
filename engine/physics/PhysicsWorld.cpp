/*
 * Keeps enabled colliders in numbered slots, finds which of them overlap on each step, and answers
 * ray casts and overlap queries. A step moves the bodies, refreshes the cached shapes, merges the
 * overlaps found with the standing pairs, and then tells the components. Colliders without a body
 * that stay unchanged settle into the grid, while the other running ones are listed in m_moving;
 * queries refresh first and then look at both. The pair list stays sorted by key, which the merge
 * and the pair lookup depend on.
 */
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
namespace {

// Bounds that only touch count as meeting.
bool boundsMeet(Vector3 alo, Vector3 ahi, Vector3 blo, Vector3 bhi)
{
    return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y && alo.z <= bhi.z && blo.z <= ahi.z;
}

// Whether a ray can meet the box at all within maxDistance: the cheap test before the shape's own.
bool rayMeetsBounds(Vector3 o, Vector3 d, float maxDistance, Vector3 lo, Vector3 hi)
{
    float t0 = 0.f, t1 = maxDistance;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it must start between them.
        if (ds[i] == 0.f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        // Each axis narrows the stretch from t0 to t1 that lies inside the box. A ray from x = -5
        // along +x meets a box from -1 to 1 between distances 4 and 6.
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // A little slack: the shape's own test decides at the edge.
        if (t0 > t1 + 1e-4f * (1.f + std::fabs(t1))) return false;
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addCollider(Collider& collider)
{
    // Each join takes a new serial, so a collider switched off and on again sorts as a newcomer
    // and matches none of its earlier pairs.
    collider.m_serial = m_nextSerial++;
    int slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<int>(m_members.size());
        m_members.emplace_back();
    }
    collider.m_slot = slot;
    Member& m = m_members[static_cast<std::size_t>(slot)];
    m.collider = Ref<Collider>(collider);
    m.serial = collider.m_serial;
    m.live = &collider;
    m.object = &collider.gameObject();
    // Makes the next refresh read the shape, ancestors and body from scratch; until then running
    // is false and queries pass the member by.
    m.known = false;
    m.running = m.settled = false;
    m.still = 0;
}

void PhysicsWorld::freeSlot(int slot) const
{
    Member& m = m_members[static_cast<std::size_t>(slot)];
    // It leaves the grid before the slot can be reused, because the grid knows its items only by
    // slot number.
    if (m.settled) unsettle(m, slot);
    m.collider = Ref<Collider>();
    m.serial = 0;
    m.live = nullptr;
    m.object = nullptr;
    m.body = nullptr;
    m.running = m.known = false;
    m_freeSlots.push_back(slot);
}

void PhysicsWorld::removeCollider(Collider& collider)
{
    const uint64_t serial = collider.m_serial;
    const int slot = collider.m_slot;
    // The slot number alone is not enough, as the slot may have been freed and given to another
    // collider; the serial tells them apart.
    if (slot >= 0 && static_cast<std::size_t>(slot) < m_members.size() &&
        m_members[static_cast<std::size_t>(slot)].serial == serial)
        freeSlot(slot);
    collider.m_slot = -1;

    // Take every pair off first: the exits below may switch more colliders off.
    std::vector<Pair> gone;
    std::erase_if(m_pairs, [&](const Pair& p) {
        if (p.key.a != serial && p.key.b != serial) return false;
        gone.push_back(p);
        return true;
    });
    Ref<Collider> leaving(collider);
    // Only the collider that stays is told, and only if it heard the enter. Handlers may destroy
    // either side, so both are looked up through their Refs on each turn.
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
    // A collider that died without leaving keeps its slot until the next step, so it is left out
    // of the count here.
    return static_cast<std::size_t>(std::count_if(m_members.begin(), m_members.end(), [](const Member& m) {
        return m.serial != 0 && m.collider.alive();
    }));
}

void PhysicsWorld::step(float dt)
{
    // The order matters: refresh must see the bodies where they have moved to, and findOverlaps
    // reads the bounds and the m_moving list that refresh leaves behind.
    moveBodies(dt);
    refresh(true);
    dropDead();
    findOverlaps();  // sorted by key

    // Walk the standing pairs and the overlaps found, both in key order. A pair of two settled
    // colliders was not looked for, and stands as it stood.
    m_nextPairs.clear();
    m_ended.clear();
    m_begun.clear();
    auto begin = [&](const Found& f) {
        const Member& a = m_members[static_cast<std::size_t>(f.slotA)];
        const Member& b = m_members[static_cast<std::size_t>(f.slotB)];
        // The fresh id lets announceBegun tell this pair from another one under the same key.
        const uint64_t id = m_nextPairId++;
        m_nextPairs.push_back({f.key, a.collider, b.collider, f.slotA, f.slotB, f.kind, id});
        m_begun.emplace_back(f.key, id);
    };
    // With keys written as plain numbers, standing pairs 2 and 5 against found 2 and 3 keep 2,
    // begin 3, and end 5 unless both its sides are settled. Pairs are added in key order, so the
    // new list needs no sort.
    std::size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < m_found.size()) {
        if (j == m_found.size() || (i < m_pairs.size() && m_pairs[i].key < m_found[j].key)) {
            const Pair& p = m_pairs[i++];
            if (m_members[static_cast<std::size_t>(p.slotA)].settled && m_members[static_cast<std::size_t>(p.slotB)].settled)
                m_nextPairs.push_back(p);
            else
                m_ended.push_back(p);
        } else if (i == m_pairs.size() || m_found[j].key < m_pairs[i].key) {
            begin(m_found[j++]);
        } else {
            const Pair& p = m_pairs[i++];
            const Found& f = m_found[j++];
            if (p.kind == f.kind) {
                m_nextPairs.push_back(p);
            } else {
                // A new kind, as when a trigger flag is switched, ends the old pair and begins
                // another under the same key. The old one is not carried over, so a key stands
                // only once in the list.
                m_ended.push_back(p);
                begin(f);
            }
        }
    }
    m_pairs.swap(m_nextPairs);

    // Handlers may switch colliders off, which erases from m_pairs, so these loops walk separate
    // lists and start only once the new pairs are in place. Exits go out before enters.
    for (const Pair& p : m_ended) announceEnded(p);
    for (const auto& [key, id] : m_begun) announceBegun(key, id);
}

void PhysicsWorld::moveBodies(float dt)
{
    std::erase_if(m_bodies, [](const Ref<Body>& b) { return !b.alive(); });
    // Walking a copy keeps the loop valid if the body list changes meanwhile; a body that has died
    // or been switched off by its turn is skipped.
    m_bodyScratch.assign(m_bodies.begin(), m_bodies.end());
    for (const Ref<Body>& ref : m_bodyScratch)
        if (Body* b = ref.get(); b && b->isActiveAndEnabled()) b->integrate(dt);
}

// Runs before the merge, so a pair with a dead side goes without an exit event.
void PhysicsWorld::dropDead()
{
    // Only a member's death can leave a pair with a dead side; refresh tells.
    if (m_someoneDied) std::erase_if(m_pairs, [](const Pair& p) { return !p.a.alive() || !p.b.alive(); });
    m_someoneDied = false;
}

void PhysicsWorld::settle(Member& m, int slot) const
{
    m.settled = true;
    // The bounds as inserted are kept apart from lo and hi, which refresh may overwrite before
    // unsettle runs; the grid needs the old ones to find the right cells.
    m.gridLo = m.lo;
    m.gridHi = m.hi;
    // Once the grid is stale there is no point in inserting, since refresh ends by rebuilding it
    // from every settled member. An outgrown grid, or an item outside its area, makes it stale.
    if (!m_gridStale && !m_grid.outgrown() && m_grid.insert({slot, m.lo, m.hi})) return;
    m_gridStale = true;
}

void PhysicsWorld::unsettle(Member& m, int slot) const
{
    m.settled = false;
    // A stale grid is about to be rebuilt from the members still settled, so nothing need be taken
    // out of it.
    if (!m_gridStale) m_grid.remove({slot, m.gridLo, m.gridHi});
}

// Brings each member's cached shape, bounds, body and running state up to date and fills m_moving
// anew. Only a step frees dead slots, counts still steps and settles members; a query may unsettle
// one but never settles any, so frequent ray casts do not hasten settling.
void PhysicsWorld::refresh(bool stepping) const
{
    const uint64_t bodyEpoch = Body::epoch();
    m_moving.clear();
    for (std::size_t s = 0; s < m_members.size(); ++s) {
        Member& m = m_members[s];
        if (m.serial == 0) continue;
        Collider* c = m.collider.get();
        const int slot = static_cast<int>(s);
        if (!c) {  // destroyed without leaving: nothing is left to tell
            if (stepping) {
                freeSlot(slot);
                m_someoneDied = true;
            } else {
                // A query only hides the dead member. Its slot and pairs wait for the next step,
                // which also raises the flag that dropDead reads.
                if (m.settled) unsettle(m, slot);
                m.running = false;
            }
            continue;
        }
        m.live = c;
        // The shape is a function of the transform chain alone, and the transform counts every
        // change to that chain (writes and new parents, its own or an ancestor's).
        const uint32_t placement = m.object->transform().changeCount();
        bool relinked = !m.known;
        const bool changed = relinked || c->m_revision != m.revision || placement != m.placement;
        if (changed && !relinked) {
            // Walks the live ancestors beside the stored ones; they agree only if both run out
            // together. Stored A, B against a live chain of A alone stops at i = 1 of 2, so the
            // member counts as relinked.
            const GameObject* o = m.object->parent();
            std::size_t i = 0;
            while (o && i < m.above.size() && m.above[i] == o) {
                o = o->parent();
                ++i;
            }
            relinked = o != nullptr || i != m.above.size();
        }
        // Which body a collider belongs to changes only with its ancestors or with the bodies.
        if (relinked) {
            m.above.clear();
            for (const GameObject* o = m.object->parent(); o; o = o->parent()) m.above.push_back(o);
        }
        // A new body epoch sends every member to look up its body once more, even where its own
        // chain is unchanged.
        if (relinked || m.bodyEpoch != bodyEpoch) {
            m.body = c->attachedBody();
            m.bodyEpoch = bodyEpoch;
        }
        if (changed) {
            m.known = true;
            m.revision = c->m_revision;
            m.placement = placement;
            m.shape = c->worldShape();
            m.lo = m.shape.boundsMin();
            m.hi = m.shape.boundsMax();
            m.trigger = c->isTrigger();
            m.still = 0;
        } else if (stepping && m.still < kSettleSteps) {
            ++m.still;
        }
        // Read on every refresh, because the change test above looks at neither the collider's
        // running state nor its body's.
        m.running = c->isActiveAndEnabled();
        m.moving = m.body && m.body->isActiveAndEnabled();
        // A member with a body never stays settled, even when it lies still. A change has just set
        // the still count back to zero, so the member must wait out the full count before it
        // settles again.
        if (m.settled && (changed || m.body || !m.running)) unsettle(m, slot);
        if (stepping && !m.settled && m.running && !m.body && m.still >= kSettleSteps) settle(m, slot);
        // This list holds every running member that is not settled, including one without a body
        // that is still waiting to settle. It is not the same as m.moving, which says that an
        // active body carries the member.
        if (m.running && !m.settled) m_moving.push_back(slot);
    }
    // Done after the loop, so however many members settled in this pass, the grid is rebuilt once.
    if (m_gridStale) {
        m_gridItems.clear();
        for (std::size_t s = 0; s < m_members.size(); ++s) {
            const Member& m = m_members[s];
            if (m.serial != 0 && m.settled) m_gridItems.push_back({static_cast<int>(s), m.gridLo, m.gridHi});
        }
        m_grid.rebuild(m_gridItems);
        m_gridStale = false;
    }
}

void PhysicsWorld::comparePair(int pi, int qi)
{
    const Member& p = m_members[static_cast<std::size_t>(pi)];
    const Member& q = m_members[static_cast<std::size_t>(qi)];
    if (!boundsMeet(p.lo, p.hi, q.lo, q.hi)) return;
    // Colliders on one object, or belonging to one body, never pair with each other.
    if (p.object == q.object || (p.body && p.body == q.body)) return;
    Kind kind;
    // One trigger is enough to make a trigger pair. Two solid colliders make a contact only if at
    // least one has an active body; otherwise there is no pair.
    if (p.trigger || q.trigger) kind = Kind::Trigger;
    else if (p.moving || q.moving) kind = Kind::Contact;
    else return;
    ++m_compared;
    if (!p.shape.overlaps(q.shape)) return;
    // The lower serial goes first, so a pair has the same key whichever way round it was found:
    // serials 7 and 3 give the key 3, 7.
    if (p.serial < q.serial) m_found.push_back({{p.serial, q.serial}, kind, pi, qi});
    else m_found.push_back({{q.serial, p.serial}, kind, qi, pi});
}

void PhysicsWorld::findOverlaps()
{
    m_found.clear();
    m_compared = 0;
    // Moving against moving: a sweep along x.
    m_sweep.assign(m_moving.begin(), m_moving.end());
    std::sort(m_sweep.begin(), m_sweep.end(), [&](int x, int y) {
        const Member& a = m_members[static_cast<std::size_t>(x)];
        const Member& b = m_members[static_cast<std::size_t>(y)];
        // Serials break ties so that the order is definite.
        return a.lo.x != b.lo.x ? a.lo.x < b.lo.x : a.serial < b.serial;
    });
    for (std::size_t i = 0; i < m_sweep.size(); ++i) {
        const Member& p = m_members[static_cast<std::size_t>(m_sweep[i])];
        for (std::size_t j = i + 1; j < m_sweep.size(); ++j) {
            // The list is sorted by lower x, so once one member starts beyond p's upper x, all
            // later ones do too. If p spans 0 to 2, a member starting at 1 is compared and one
            // starting at 3 ends the search.
            if (m_members[static_cast<std::size_t>(m_sweep[j])].lo.x > p.hi.x) break;
            comparePair(m_sweep[i], m_sweep[j]);
        }
    }
    // Moving against settled: the grid.
    for (int d : m_moving) {
        // The sweep pairs members of m_moving with each other and the grid adds only settled
        // partners, each at most once per query, so no pair is found twice.
        const Member& p = m_members[static_cast<std::size_t>(d)];
        m_grid.query(p.lo, p.hi, [&](int s) {
            if (m_members[static_cast<std::size_t>(s)].settled) comparePair(d, s);
        });
    }
    std::sort(m_found.begin(), m_found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
}

// Needs m_pairs sorted by key. The pointer holds only until m_pairs next changes, so it must be
// looked up again after any handler has run.
PhysicsWorld::Pair* PhysicsWorld::findPair(const PairKey& key)
{
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key, [](const Pair& p, const PairKey& k) { return p.key < k; });
    return it != m_pairs.end() && it->key == key ? &*it : nullptr;
}

void PhysicsWorld::announceBegun(const PairKey& key, uint64_t id)
{
    // Any handler may end this pair (switch a collider off); each side is told only while
    // the pair still stands, and a side told of the enter is the one told of the exit.
    auto live = [&]() -> Pair* {
        Pair* p = findPair(key);
        return p && p->id == id ? p : nullptr;
    };
    Pair* p = live();
    if (!p) return;
    const Hook hook = p->kind == Kind::Trigger ? Hook::TriggerEnter : Hook::CollisionEnter;
    Collider* a = p->a.get();
    Collider* b = p->b.get();
    if (!a || !b) return;
    // Set before the call: if the handler switches the other collider off, removeCollider reads
    // this flag to decide whether this side gets the exit.
    p->toldA = true;
    notify(a->gameObject(), hook, *b);

    p = live();
    if (!p || !(a = p->a.get()) || !(b = p->b.get())) return;
    p->toldB = true;
    notify(b->gameObject(), hook, *a);
}

void PhysicsWorld::announceEnded(const Pair& pair)
{
    // Contacts end silently, as there is no exit hook for them.
    if (pair.kind != Kind::Trigger) return;
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (a && b && pair.toldA) notify(a->gameObject(), Hook::TriggerExit, *b);
    // The first handler may have destroyed either side, so both are read afresh.
    a = pair.a.get();
    b = pair.b.get();
    if (a && b && pair.toldB) notify(b->gameObject(), Hook::TriggerExit, *a);
}

void PhysicsWorld::notify(GameObject& object, Hook hook, Collider& other)
{
    // Handlers may raise events in turn, so each nesting level has its own list (looked up
    // by index: a deeper level may grow the lists).
    const std::size_t level = m_notifyDepth;
    if (m_listeners.size() <= level) m_listeners.emplace_back();
    m_listeners[level].clear();
    // The components are copied to Refs first, since a handler may add or destroy some. One added
    // meanwhile does not hear this event, and one destroyed is skipped.
    for (std::size_t i = 0; i < object.componentCount(); ++i) m_listeners[level].emplace_back(object.component(i));
    // The destructor brings the depth back down, so the early return below restores it too.
    struct Nest {
        std::size_t& depth;
        explicit Nest(std::size_t& d) : depth(d) { ++depth; }
        ~Nest() { --depth; }
    } nest(m_notifyDepth);
    Ref<Collider> otherRef(other);
    for (std::size_t i = 0; i < m_listeners[level].size(); ++i) {
        Behaviour* b = m_listeners[level][i].get();
        if (!b || !b->isActiveAndEnabled()) continue;
        Collider* o = otherRef.get();
        // With the other collider gone there is nothing to hand over, so the remaining listeners
        // are not called.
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

// Works on the cached state, so callers refresh first. The m_moving list and the settled members
// do not overlap, so fn gets a member at most once.
template <class Fn>
void PhysicsWorld::forEachCandidate(Vector3 lo, Vector3 hi, LayerMask mask, Fn&& fn) const
{
    auto offer = [&](int s) {
        const Member& m = m_members[static_cast<std::size_t>(s)];
        // The running flag must be tested first: refresh clears it for a collider that has died,
        // and m.live may then no longer be followed.
        if (m.running && m.live->isActiveAndEnabled() && inMask(m.live->layer(), mask) && boundsMeet(lo, hi, m.lo, m.hi))
            fn(m);
    };
    for (int s : m_moving) offer(s);
    m_grid.query(lo, hi, [&](int s) {
        if (m_members[static_cast<std::size_t>(s)].settled) offer(s);
    });
}

template <class Fn>
void PhysicsWorld::castThrough(Vector3 origin, Vector3 dir, float maxDistance, LayerMask mask, Fn&& fn) const
{
    // fn(member, distance) takes a hit and returns how far on hits are still wanted.
    float limit = maxDistance;
    auto offer = [&](int s) {
        const Member& m = m_members[static_cast<std::size_t>(s)];
        if (!m.running || !m.live->isActiveAndEnabled() || !inMask(m.live->layer(), mask)) return;
        // The bounds are tested against the shrinking limit but the shape is cast over the full
        // distance, so fn may still get a hit beyond the limit and must compare distances itself.
        if (!rayMeetsBounds(origin, dir, limit, m.lo, m.hi)) return;
        if (auto t = m.shape.raycast(origin, dir, maxDistance)) limit = fn(m, *t);
    };
    // Members outside the grid go first, so a near hit among them already rules out farther items
    // in the grid.
    for (int s : m_moving) offer(s);
    m_grid.cast(origin, dir, maxDistance, [&](int s) {
        if (m_members[static_cast<std::size_t>(s)].settled) offer(s);
        return limit;
    });
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) const
{
    std::vector<RaycastHit> hits;
    const float len = ray.direction.length();
    // The negated comparisons also refuse NaN, and a near-zero direction is refused before the
    // division. Dividing by the length makes hit distances world distances, however long the
    // direction given.
    if (!(len >= 1e-6f) || !std::isfinite(len) || !(maxDistance >= 0.f)) return hits;
    const Vector3 dir = ray.direction / len;
    refresh(false);
    std::vector<std::pair<float, uint64_t>> keys;
    castThrough(ray.origin, dir, maxDistance, layerMask, [&](const Member& m, float t) {
        hits.push_back({ray.origin + dir * t, t, m.live, &m.live->gameObject()});
        keys.emplace_back(t, m.serial);
        // Returning the full distance keeps the limit from shrinking, so farther hits are still
        // reported.
        return maxDistance;
    });
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts by distance and then by serial: hits at 5, 2 and 5 with serials 8, 4 and 6 come out as
    // serials 4, 6, 8.
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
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
    refresh(false);
    const Member* best = nullptr;
    float bestT = maxDistance;
    castThrough(ray.origin, dir, maxDistance, layerMask, [&](const Member& m, float t) {
        // Equal distances go to the collider that started running first.
        if (!best || t < bestT || (t == bestT && m.serial < best->serial)) {
            best = &m;
            bestT = t;
        }
        // Farther shapes are now ruled out by their bounds, while the slack in rayMeetsBounds lets
        // one at an equal distance still reach the serial comparison.
        return bestT;
    });
    if (!best) return std::nullopt;
    return RaycastHit{ray.origin + dir * bestT, bestT, best->live, &best->live->gameObject()};
}

std::vector<Collider*> PhysicsWorld::overlapping(const WorldShape& probe, LayerMask mask) const
{
    refresh(false);
    std::vector<std::pair<uint64_t, Collider*>> found;
    forEachCandidate(probe.boundsMin(), probe.boundsMax(), mask, [&](const Member& m) {
        if (m.shape.overlaps(probe)) found.emplace_back(m.serial, m.live);
    });
    // Puts the result in join order, whatever order the grid's cells gave. Serials differ between
    // members, so the pointers never decide.
    std::sort(found.begin(), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vector3 centre, float radius, LayerMask layerMask) const
{
    return overlapping(WorldShape::sphere(centre, radius), layerMask);
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation,
                                                LayerMask layerMask) const
{
    // These are half extents, whereas a BoxCollider's size is the full width: a box 2 wide is
    // given as 1 here.
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    return overlapping(WorldShape::box(centre, axes, halfExtents), layerMask);
}

}  // namespace engine
