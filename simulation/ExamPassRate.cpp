/*
 * Works out a pass fraction for each subject slot of a map from a building's property and the
 * buffs of the matching coaches. The subject table says what to look for in each slot,
 * SubjectBuilding finds the slot's building through its controller, and Fractions joins the two
 * and leaves the formula to Fraction. The table and the switch in SubjectBuilding must keep the
 * same slot order, or a property would be read from the wrong building.
 */
#include "simulation/ExamPassRate.h"

#include "simulation/controllers/Moto.h"
#include "simulation/controllers/S3WJJ.h"
#include "simulation/controllers/S3YLJ.h"
#include "simulation/controllers/S3ZTC.h"
#include "simulation/controllers/S3ZZJ.h"
#include "simulation/controllers/SubjectFour.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/controllers/SubjectThree.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"

#include <algorithm>

namespace {

// The map-3 machine coaches go by the posts' names in the staff data.
constexpr std::array<std::array<ExamPassRate::Subject, ExamPassRate::kSubjects>, 3> kMapSubjects{{
    {{{1, "keyijiaolian", 1}, {2, "keerjiaolian", 2}, {3, "kesanjiaolian", 3}, {4, "kesijiaolian", 4}}},
    {{{9, "M2keyijiaolian", 20}, {10, "M2keerjiaolian", 21}, {0, "", 0}, {0, "", 0}}},
    {{{14, "M3YLJjiaolian", 40}, {11, "M3WJJjiaolian", 37}, {13, "M3ZTCjiaolian", 39}, {12, "M3ZZJjiaolian", 38}}},
}};

// Subjects returns a reference, so a scene outside 0 to 2 needs an array that outlives the call.
constexpr std::array<ExamPassRate::Subject, ExamPassRate::kSubjects> kNone{};

// Null when the controller is not there or holds no building; Fractions accepts both.
template <class C>
GF::Building* BuildingOf()
{
    C* controller = C::Instance.get();
    return controller ? controller->data.get() : nullptr;
}

}  // namespace

const std::array<ExamPassRate::Subject, ExamPassRate::kSubjects>& ExamPassRate::Subjects(int sceneIndex)
{
    return sceneIndex >= 0 && sceneIndex < 3 ? kMapSubjects[static_cast<std::size_t>(sceneIndex)] : kNone;
}

GF::Building* ExamPassRate::SubjectBuilding(int sceneIndex, int slot)
{
    // Scene and slot fold into one number: scene 1, slot 1 gives 1 * 4 + 1 = 5, the Moto building.
    // 6 and 7 have no case, matching the two blank entries of the second map. A slot must stay
    // below kSubjects, or scene 0, slot 4 would read as scene 1, slot 0.
    switch (sceneIndex * kSubjects + slot) {
    case 0: return BuildingOf<SubjectOne>();
    case 1: return BuildingOf<SubjectTwo>();
    case 2: return BuildingOf<SubjectThree>();
    case 3: return BuildingOf<SubjectFour>();
    case 4: return BuildingOf<SubjectOne>();
    case 5: return BuildingOf<Moto>();
    case 8: return BuildingOf<S3YLJ>();
    case 9: return BuildingOf<S3WJJ>();
    case 10: return BuildingOf<S3ZTC>();
    case 11: return BuildingOf<S3ZZJ>();
    default: return nullptr;
    }
}

// The property has falling returns: 80 gives 80 / 160 = 0.5, and 240 gives 240 / 320 = 0.75. Buffs
// are added afterwards as percentage points, so 80 with a buff of 10 gives 0.6. The sum is capped
// at 1, and a negative property counts as 0.
float ExamPassRate::Fraction(int property, float buffPercent)
{
    const float p = static_cast<float>(std::max(0, property));
    const float base = p > 0.f ? p / (p + 80.f) : 0.f;
    return std::min(1.f, base + buffPercent / 100.f);
}

// Gathers the live map and buildings, then hands them to the overload below, which works on its
// arguments alone.
std::array<float, ExamPassRate::kSubjects> ExamPassRate::Fractions(int sceneIndex)
{
    std::array<GF::Building*, kSubjects> buildings{};
    for (int slot = 0; slot < kSubjects; ++slot) buildings[static_cast<std::size_t>(slot)] = SubjectBuilding(sceneIndex, slot);
    return Fractions(sceneIndex, GF::Map::Instance.get(), buildings);
}

std::array<float, ExamPassRate::kSubjects> ExamPassRate::Fractions(int sceneIndex, const GF::Map* map,
                                                                   const std::array<GF::Building*, kSubjects>& buildings)
{
    const auto& subjects = Subjects(sceneIndex);
    std::array<float, kSubjects> fractions{};
    for (std::size_t slot = 0; slot < kSubjects; ++slot) {
        const Subject& subject = subjects[slot];
        // Id 0 marks an unused slot; its fraction stays 0 and no staff are searched.
        if (subject.propertyId == 0) continue;
        GF::Building* building = buildings[slot];
        // A missing building or one below level 1 counts as property 0, but the coaches still
        // help: buffs of 15 alone give 0.15.
        const int property = building && building->Level >= 1 ? building->GetProperty(subject.propertyId) : 0;
        float buffs = 0.f;
        if (map) {
            // Buffs add up across coaches and within one coach, so two coaches with 5 each raise
            // the fraction by 0.10. Empty entries in the staff list are skipped.
            for (const engine::Ref<GF::Staff>& ref : map->Staffs) {
                const GF::Staff* staff = ref.get();
                if (!staff || staff->SD.Type != subject.coachType) continue;
                for (const GF::Buff& buff : staff->SD.Buffs)
                    if (buff.Id == subject.buffId) buffs += buff.Value;
            }
        }
        fractions[slot] = Fraction(property, buffs);
    }
    return fractions;
}
