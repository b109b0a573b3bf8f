#pragma once

#include "data/validation/ContentProblems.h"

#include <string>

namespace engine {
class AssetBundleManager;
}

namespace GF {

class MapTree;

// What the map-3 grounds find in their tree: every level model of a machine or practice car
// plays the machine's work clip, long enough for its last clip event, and carries the receiver
// of its events; each practice car imitates a machine; every tool
// cabinet's route names way points of the tree; the practical ground's queue holds a forming
// group.
class GroundsCheck {
public:
    GroundsCheck(engine::AssetBundleManager& manager, ContentProblems& problems);

    void Check(const MapTree& tree, const std::string& bundle);

private:
    void CheckMachines(const MapTree& tree, const std::string& bundle);
    void CheckCabinets(const MapTree& tree);
    void CheckPracticeGround(const MapTree& tree);

    engine::AssetBundleManager& m_manager;
    ContentProblems& m_problems;
};

}  // namespace GF
