#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class NavWorld;

// Walks its object to a destination over the map's walkable graphs. Setting the destination
// does not search; searchPath() computes the path at once (pathPending() is never true).
// Each physics step a running agent walks its path at `speed`, turned to face where it goes,
// and stops `stoppingDistance` short of the path's end.
//
// reachedEndOfPath() holds only while the agent runs and follows a path whose end it has
// reached: it turns true in the step that gets there, or inside searchPath() when the agent
// already stands there. A destination that cannot be reached gives a path to the reachable
// point nearest to it, and arrival there is reported the same way. Switching the agent off
// (disable, deactivation, destruction) clears its path; a path requested while it is off is
// kept and walked once it runs again.
class NavAgent : public Behaviour {
public:
    Vector3 destination() const { return m_destination; }
    void setDestination(Vector3 d) { m_destination = d; }
    // Maximum speed, world units per second.
    float speed() const { return m_speed; }
    void setSpeed(float s) { m_speed = s; }
    float stoppingDistance() const { return m_stoppingDistance; }
    void setStoppingDistance(float d) { m_stoppingDistance = d; }
    // Bit i allows the graph with index i; -1 allows all.
    int graphMask() const { return m_graphMask; }
    void setGraphMask(int mask) { m_graphMask = mask; }

    void searchPath();
    void clearPath();

    bool hasPath() const { return !m_corners.empty(); }
    bool pathPending() const { return false; }
    bool reachedEndOfPath() const { return m_reached && isActiveAndEnabled(); }
    // Along the path from where the agent stands; infinite without a path.
    float remainingDistance() const;
    // Corners of the path, the first being where the agent stood when it was requested.
    const std::vector<Vector3>& path() const { return m_corners; }
    // Of the last physics step.
    Vector3 velocity() const { return m_velocity; }

    void fields(FieldVisitor& v) override;

    // Called by the physics step.
    void move(float dt);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float remainingFrom(Vector3 position) const;
    bool closeEnough(float remaining) const;
    void pathChanged();

    Vector3 m_destination;
    float m_speed = 3.5f;
    float m_stoppingDistance = 0.f;
    int m_graphMask = -1;

    std::vector<Vector3> m_corners;
    std::size_t m_next = 0;  // the corner walked toward
    // Length of the path beyond each corner, so a step costs the same on a long path.
    std::vector<float> m_beyond;
    // The facing along the leg to m_facingCorner, worked out once per leg.
    std::size_t m_facingCorner = 0;
    Quaternion m_facing;
    Vector3 m_legFlat;
    bool m_reached = false;
    Vector3 m_velocity;
    NavWorld* m_world = nullptr;
};

}  // namespace engine
