#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class NavWorld;

// Walkable area declared by a map. Agents pick among running graphs by their graph mask:
// bit i of the mask allows the graph whose index is i (index 0..31).
class NavGraph : public Behaviour {
public:
    int graphIndex() const { return m_graphIndex; }
    void setGraphIndex(int index) { m_graphIndex = index; }

    // The route from start toward goal as corners, the first being start. False when goal
    // cannot be reached: the route then ends at the reachable point nearest to goal.
    virtual bool findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const = 0;
    // How far p lies from the graph; an agent walks on the allowed graph nearest to it.
    virtual float distanceTo(Vector3 p) const = 0;

    void fields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class NavWorld;

    int m_graphIndex = 0;
    NavWorld* m_world = nullptr;
    uint64_t m_serial = 0;
};

}  // namespace engine
