/*
 * Requests a path as a list of corners and walks along it, one move() per physics step.
 * searchPath() fills m_corners, pathChanged() derives the lengths in m_beyond from them, and
 * m_next tells how far the walk has come; the three must change together. Distance left, arrival
 * and step length all come from remainingFrom().
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/nav/NavWorld.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Float positions never land exactly on a corner; closer than this counts as there.
constexpr float kArrived = 1e-3f;

}  // namespace

void NavAgent::fields(FieldVisitor& v)
{
    v.field("speed", m_speed);
    v.field("stoppingDistance", m_stoppingDistance);
    v.field("graphMask", m_graphMask);
}

void NavAgent::onEnable()
{
    if (!Engine::hasCurrent()) return;
    m_world = &Engine::current().nav();
    m_world->addAgent(*this);
}

void NavAgent::onDisable()
{
    clearPath();
    NavWorld* world = m_world;
    // Emptied before the call, so that a nested onDisable() would not remove the agent twice.
    m_world = nullptr;
    if (world) world->removeAgent(*this);
}

void NavAgent::clearPath()
{
    m_corners.clear();
    m_beyond.clear();
    m_facingCorner = 0;
    m_next = 0;
    m_reached = false;
    m_velocity = {};
}

void NavAgent::searchPath()
{
    const Vector3 from = transform().position();
    // An agent that is off has no m_world and asks the current engine's. With no engine at all the
    // path is a straight line.
    NavWorld* world = m_world ? m_world : (Engine::hasCurrent() ? &Engine::current().nav() : nullptr);
    if (world) world->findPath(from, m_destination, static_cast<uint32_t>(m_graphMask), m_corners);
    else m_corners = {from, m_destination};
    // Corner 0 is where the agent stands, so the walk heads for corner 1. A path of one corner
    // starts past its end, which makes the distance left 0 and the agent arrived.
    m_next = m_corners.size() > 1 ? 1 : m_corners.size();
    pathChanged();
    m_velocity = {};
    m_reached = closeEnough(remainingFrom(from));
}

void NavAgent::pathChanged()
{
    m_facingCorner = 0;
    m_beyond.resize(m_corners.size());
    float d = 0.f;
    // Summed from the end backwards: corners at x = 0, 3 and 7 give 7, 4 and 0.
    for (std::size_t i = m_corners.size(); i-- > 0;) {
        m_beyond[i] = d;
        if (i > 0) d += Vector3::distance(m_corners[i - 1], m_corners[i]);
    }
}

float NavAgent::remainingFrom(Vector3 position) const
{
    if (m_corners.empty()) return std::numeric_limits<float>::infinity();
    if (m_next >= m_corners.size()) return 0.f;
    // For those corners, standing at x = 1 with corner 1 next gives 2 + 4 = 6.
    return Vector3::distance(position, m_corners[m_next]) + m_beyond[m_next];
}

float NavAgent::remainingDistance() const { return remainingFrom(transform().position()); }

bool NavAgent::closeEnough(float remaining) const
{
    return remaining <= std::max(m_stoppingDistance, 0.f) + kArrived;
}

void NavAgent::move(float dt)
{
    m_velocity = {};
    // The negated test also turns away a NaN dt.
    if (m_corners.empty() || m_reached || !(dt > 0.f)) return;
    Transform& t = transform();
    const Vector3 start = t.position();
    Vector3 pos = start;
    // Capped so the step ends at the stopping distance: 0.52 left and 0.5 to keep allow 0.02 at
    // any speed. Inside that distance the budget is negative and the agent stays put.
    float budget = std::min(std::max(m_speed, 0.f) * dt, remainingFrom(pos) - std::max(m_stoppingDistance, 0.f));
    const std::size_t leg = m_next;
    while (budget > 0.f && m_next < m_corners.size()) {
        const Vector3 to = m_corners[m_next];
        const float left = Vector3::distance(pos, to);
        // A fast step may pass several corners, each taking its length from the budget. Testing
        // left first also keeps a zero-length leg away from the division below.
        if (left <= budget) {
            pos = to;
            budget -= left;
            ++m_next;
        } else {
            pos += (to - pos) * (budget / left);
            budget = 0.f;
        }
    }
    if (pos != start) {
        t.setPosition(pos);
        // Height is left out so the agent stays upright on slopes; a purely vertical step keeps
        // the old facing.
        const Vector3 flat{pos.x - start.x, 0.f, pos.z - start.z};
        if (flat.sqrLength() > 1e-12f) {
            // Within one leg the step points along it (unless the agent was put off its
            // path), so its facing is the leg's, worked out once.
            if (m_next == leg && leg > 0 && m_facingCorner != leg) {
                const Vector3 along = m_corners[leg] - m_corners[leg - 1];
                m_legFlat = {along.x, 0.f, along.z};
                m_facing = Quaternion::lookRotation(m_legFlat);
                m_facingCorner = leg;
            }
            // cross / dot is the tangent of the angle between step and leg, so the stored facing
            // serves only up to 1e-4. A step that rounds a corner or starts off the path is turned
            // along its own direction.
            const float cross = flat.x * m_legFlat.z - flat.z * m_legFlat.x;
            const float dot = flat.x * m_legFlat.x + flat.z * m_legFlat.z;
            if (m_next == leg && m_facingCorner == leg && dot > 0.f && std::fabs(cross) <= 1e-4f * dot) {
                t.setRotation(m_facing);
            } else {
                t.setRotation(Quaternion::lookRotation(flat));
            }
        }
        m_velocity = (pos - start) / dt;
    }
    // Once true, later steps return early until a new search or clearPath() resets it.
    m_reached = closeEnough(remainingFrom(pos));
}

}  // namespace engine
