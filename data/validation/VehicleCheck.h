#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/SchoolMaps.h"

namespace GF {

class MapTree;

// What the road course's gate, its cars and the motorbikes find in their objects: the gate's
// count-down ring and its two arm lists, each level model of a car or a bike with the clips its
// drive plays, and each bike model with the seat the rider sits on.
class VehicleCheck {
public:
    VehicleCheck(const SchoolMaps& maps, ContentProblems& problems) : m_maps(maps), m_problems(problems) {}

    void Check(const MapTree& tree);

private:
    void CheckGate(const MapTree& tree);
    void CheckLevelModels(const MapTree& tree, const char* type, std::initializer_list<const char*> clips,
                          const char* seat);

    const SchoolMaps& m_maps;
    ContentProblems& m_problems;
};

}  // namespace GF
