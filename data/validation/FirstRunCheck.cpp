/*
 * Checks that the two facilities the first run opens are built and staffed from the start, and
 * that the free coach's row has buffs to draw on. CheckAll runs the one check, which looks the
 * facilities up by name through SchoolMaps, then takes the coach's staff row from the second of
 * them. The order of kFirstRunMarkets therefore matters.
 */
#include "data/validation/FirstRunCheck.h"

#include "data/ContentFiles.h"
#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "data/DRStaff.h"
#include "data/validation/ContentFacts.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/SchoolMaps.h"
#include "ui/management/UISatffMarket.h"

#include <array>
#include <string_view>

namespace GF {

namespace {

// The markets the first run opens before its refresh, in order: the receptionist's, the coach's.
constexpr std::array<std::string_view, 2> kFirstRunMarkets{"M1baomingchu", "M1kemu1"};

// Returns 0 for a building without a staff row; the caller takes only rows above 0 as real.
int StaffRowOf(std::string_view building)
{
    for (const auto& [name, row] : ContentFacts::StaffRowOfBuilding())
        if (name == building) return row;
    return 0;
}

}  // namespace

FirstRunCheck::FirstRunCheck(const LoadedContent& content, const SchoolMaps& maps, ContentProblems& problems)
    : m_content(content), m_maps(maps), m_problems(problems)
{
}

void FirstRunCheck::Problem(std::string_view table, std::string location, std::string message)
{
    m_problems.Add(ContentFiles::TableAsset(table), std::move(location), std::move(message));
}

void FirstRunCheck::CheckAll()
{
    CheckMarkets();
}

void FirstRunCheck::CheckMarkets()
{
    // The refresh's first candidate is the free three-star one only when the markets before it
    // made exactly that many candidates.
    static_assert(kFirstRunMarkets.size() * UISatffMarket::kCandidates == kFreeCandidate);
    const auto* staff = m_content.Table<DRStaff>();
    for (std::string_view name : kFirstRunMarkets) {
        const DRBuilding* building = m_maps.Building(name);
        if (building == nullptr) continue;  // the table rules report a missing building
        const std::string where = "Id " + std::to_string(building->Id()) + " (" + std::string(name) + ")";
        if (building->DefaultLevel() < 1)
            Problem("Building", where + ", DefaultLevel", "0; the first run opens this facility before anything is built");
        // One staffed entry is enough. A staff id of "0" or an empty one both mean the equipment
        // has no post.
        bool staffed = false;
        for (const DefaultEquipmentData& entry : building->Equipment().Equipments) {
            const DREquipment* kind = m_maps.EquipmentKind(entry.Id);
            if (kind != nullptr && kind->StaffId() != "0" && !kind->StaffId().empty()) staffed = true;
        }
        if (!staffed)
            Problem("Building", where + ", Equipment", "no staff post; the first run hires for its first post");
    }
    // Tested only here, so the building checks above still run without the staff table.
    if (staff == nullptr) return;
    const int coachRow = StaffRowOf(kFirstRunMarkets[1]);
    const DRStaff* coach = coachRow > 0 ? staff->GetDataRow(coachRow) : nullptr;
    // An unknown row is passed over here; only a row that exists with an empty three-star list is
    // reported.
    if (coach != nullptr && coach->StarProperty(kFreeStars).BuffsId.empty())
        Problem("Staff", "Id " + std::to_string(coachRow) + ", Star3Property",
                "empty; the first run's free three-star coach would have no buff");
}

}  // namespace GF
