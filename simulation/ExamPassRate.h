#pragma once

#include <array>
#include <string_view>

namespace GF {
class Building;
class Map;
}  // namespace GF

// The pass rate of each exam subject of a map: p / (p + 80), p being the subject building's
// exam property (0 while it is not built), plus Value / 100 of every buff with the subject's
// buff id held by the map's coaches of the subject's post, at most 1. The dispatch panel, the
// exam result and the school-info rows all read it here, so the rate shown is the rate graded.
class ExamPassRate {
public:
    static constexpr int kSubjects = 4;

    struct Subject {
        int propertyId = 0;
        std::string_view coachType;
        int buffId = 0;
    };

    // The subjects of map index sceneIndex, slot by slot; a slot the map lacks has property 0.
    static const std::array<Subject, kSubjects>& Subjects(int sceneIndex);
    // The building that holds the subject in slot of the map (its controller's building).
    static GF::Building* SubjectBuilding(int sceneIndex, int slot);

    // The rule itself: a property of 0 gives only the buffs.
    static float Fraction(int property, float buffPercent);
    // The fractions of the running map (GF::Map::Instance and the subjects' controllers).
    static std::array<float, kSubjects> Fractions(int sceneIndex);
    static std::array<float, kSubjects> Fractions(int sceneIndex, const GF::Map* map,
                                                 const std::array<GF::Building*, kSubjects>& buildings);
};
