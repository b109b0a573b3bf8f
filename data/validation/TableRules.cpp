/*
 * Checks the loaded tables against each other and against the fixed facts in ContentFacts, and
 * adds what breaks a rule to the shared ContentProblems. CheckAll runs the rules one after
 * another; they read rows from the LoadedContent, per-map totals and name lookups from SchoolMaps,
 * and hand text ids to TextIdCheck. Most rules stand alone, but CheckEquipmentKeys leaves its keys
 * in m_equipmentKeys for CheckTaskLabels. A rule whose table is not loaded returns early or skips
 * that part, so one absent table does not stop the others.
 */
#include "data/validation/TableRules.h"

#include "data/ContentFiles.h"
#include "data/DRExamResult.h"
#include "data/DRLocalization.h"
#include "data/DRMap1BigTask.h"
#include "data/DRMap1Task.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap2Task.h"
#include "data/DRMap3BigTask.h"
#include "data/DRMap3Task.h"
#include "data/DRMapUnlock.h"
#include "data/DRScene.h"
#include "data/DRStaff.h"
#include "data/DRStaffBuff.h"
#include "data/DataTableExtension.h"
#include "data/validation/ContentFacts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace GF {

namespace {

// The three helpers below build on each other so that locations read alike: IdAt(7) gives "Id 7",
// Field(7, "Des") gives "Id 7, Des", and with Indexed("Des", 2) as the field it becomes "Id 7,
// Des[2]".
std::string IdAt(int id)
{
    return "Id " + std::to_string(id);
}

std::string Field(int id, std::string_view field)
{
    return IdAt(id) + ", " + std::string(field);
}

std::string Indexed(std::string_view field, std::size_t index)
{
    return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string Quoted(std::string_view text)
{
    // Appended one at a time: g++ 12 warns falsely (-Wrestrict) on the "+" chain when optimising.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// Tests the Ids from 1 to the row count. With rows 1, 2 and 4 the count is 3, so 3 is returned;
// row 4 lies past the count and is not named itself.
template <class Row>
std::vector<int> MissingIds(const engine::DataTable<Row>& table)
{
    std::vector<int> missing;
    for (int id = 1; id <= table.Count(); ++id) {
        if (!table.HasDataRow(id)) {
            missing.push_back(id);
        }
    }
    return missing;
}

bool Contains(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The part of a model name after its first "_" (up to a second one) is the sex as an integer.
bool HasSexPart(std::string_view model)
{
    const std::vector<std::string_view> parts = DataTableExtension::Split(model, '_');
    // A name without "_" has no second part to read; "anna_1" and "anna_1_b" both give "1", and
    // "anna_x" fails in ParseInt below.
    if (parts.size() < 2) {
        return false;
    }
    try {
        DataTableExtension::ParseInt(parts[1]);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

TableRules::TableRules(const LoadedContent& content, const SchoolMaps& maps, const TextIdCheck& texts,
                       ContentProblems& problems)
    : m_content(content), m_maps(maps), m_texts(texts), m_problems(problems)
{
}

// Callers pass the bare table name, which is turned into the asset file here. An empty location
// stands for the table as a whole.
void TableRules::Problem(std::string_view table, std::string location, std::string message)
{
    m_problems.Add(ContentFiles::TableAsset(table), std::move(location), std::move(message));
}

// CheckEquipmentKeys must stay ahead of CheckTaskLabels, which searches the keys it collected.
// Those keys are kept in a member, so run this once per object: a second run would meet its own
// keys again.
void TableRules::CheckAll()
{
    CheckGaplessIds();
    CheckScenes();
    CheckBuildingNames();
    CheckBuildings();
    CheckDefaultExperience();
    CheckEquipment();
    CheckEquipmentKeys();
    CheckStaff();
    CheckStaffPosts();
    CheckStaffBuffs();
    CheckTutorialPrice();
    CheckMapUnlock();
    CheckExamResults();
    CheckTasks();
    CheckTaskLabels();
    m_texts.CheckRows(ContentFiles::TableAsset("Localization"));
}

void TableRules::CheckGaplessIds()
{
    // These tables are walked by asking for Id 1, 2, ... up to the row count.
    const auto check = [this](std::string_view name, const auto* table) {
        // An absent table has nothing to count and passes. The lambda is generic because the
        // tables have different row types.
        if (table == nullptr) {
            return;
        }
        for (int id : MissingIds(*table)) {
            Problem(name, "", "Id " + std::to_string(id) + " is missing; Ids must run from 1 to " +
                                  std::to_string(table->Count()) + " without gaps");
        }
    };
    check("Building", m_content.Table<DRBuilding>());
    check("Equipment", m_content.Table<DREquipment>());
    check("Map1Task", m_content.Table<DRMap1Task>());
    check("Map2Task", m_content.Table<DRMap2Task>());
    check("Map3Task", m_content.Table<DRMap3Task>());
    check("Map1BigTask", m_content.Table<DRMap1BigTask>());
    check("Map2BigTask", m_content.Table<DRMap2BigTask>());
    check("Map3BigTask", m_content.Table<DRMap3BigTask>());
}

void TableRules::CheckScenes()
{
    const auto* scenes = m_content.Table<DRScene>();
    if (scenes == nullptr) {
        return;
    }
    // Pairs the Scene row Id with the text its AssetName must contain; the digit after "Map" also
    // serves as the map number in the message.
    const std::pair<int, std::string_view> entries[] = {{2, "Map1"}, {4, "Map2"}, {5, "Map3"}};
    for (const auto& [id, map] : entries) {
        const DRScene* row = scenes->GetDataRow(id);
        if (row == nullptr) {
            Problem("Scene", IdAt(id), "missing; map " + std::string(map.substr(3)) + " is entered through it");
        } else if (row->AssetName().find(map) == std::string::npos) {
            Problem("Scene", Field(id, "AssetName"), Quoted(row->AssetName()) + " must contain " + Quoted(map));
        }
    }
}

void TableRules::CheckBuildingNames()
{
    const auto* buildings = m_content.Table<DRBuilding>();
    if (buildings == nullptr) {
        return;
    }
    std::map<std::string, int, std::less<>> rowsByName;
    for (const DRBuilding* row : buildings->GetAllDataRows()) {
        // Testing for exactly 2 reports a shared name once, at its second row, even when three or
        // more rows use it.
        if (++rowsByName[row->Name()] == 2) {
            Problem("Building", Field(row->Id(), "Name"), Quoted(row->Name()) + " is used by another row too");
        }
        if (!SchoolMaps::MapOfBuilding(row->Name())) {
            Problem("Building", Field(row->Id(), "Name"), Quoted(row->Name()) + " is not a building of any map");
        }
    }
    // The loop above finds rows that belong to no map; this one goes the other way and finds
    // buildings of a map that have no row.
    const auto& maps = ContentFacts::MapBuildings();
    for (std::size_t map = 0; map < maps.size(); ++map) {
        for (std::string_view name : maps[map]) {
            if (!rowsByName.contains(name)) {
                Problem("Building", "", "no row for " + Quoted(name) + " of map " + std::to_string(map + 1));
            }
        }
    }
}

void TableRules::CheckBuildings()
{
    const auto* buildings = m_content.Table<DRBuilding>();
    if (buildings == nullptr) {
        return;
    }
    const std::string file = ContentFiles::TableAsset("Building");
    for (const DRBuilding* row : buildings->GetAllDataRows()) {
        const int id = row->Id();
        if (row->NeedStaff() != 0 && row->NeedStaff() != 1) {
            Problem("Building", Field(id, "NeedStaff"), std::to_string(row->NeedStaff()) + " must be 0 or 1");
        }
        if (row->DefaultLevel() != 0 && row->DefaultLevel() != 1) {
            Problem("Building", Field(id, "DefaultLevel"), std::to_string(row->DefaultLevel()) + " must be 0 or 1");
        }
        if (row->Cost() < 0 || row->StarUnlock() < 0) {
            Problem("Building", IdAt(id), "Cost and StarUnlock must not be negative");
        }
        // The panels read the name and description, and for staffed buildings the staff texts 2 and 3.
        const std::size_t needed = row->NeedStaff() == 1 ? 4 : 2;
        // A staffed building with three ids is reported here, since it needs four, while an
        // unstaffed one passes with two. The loop below stops at the ids that exist, so a short
        // list is not read past its end.
        if (row->Des().size() < needed) {
            Problem("Building", Field(id, "Des"),
                    "holds " + std::to_string(row->Des().size()) + " ids, needs " + std::to_string(needed));
        }
        for (std::size_t i = 0; i < row->Des().size(); ++i) {
            // Ids past the needed ones may be left empty, but one that is filled in must still be
            // a valid text id.
            if (i < needed || !row->Des()[i].empty()) {
                m_texts.Require(file, Field(id, Indexed("Des", i)), row->Des()[i]);
            }
        }
        CheckBuildingEquipment(*row, IdAt(id));
    }
}

void TableRules::CheckBuildingEquipment(const DRBuilding& building, const std::string& location)
{
    const std::vector<DefaultEquipmentData>& entries = building.Equipment().Equipments;
    // Without an index, a kind matches at any slot; with one, the slot must be the same too.
    const auto has = [&entries](std::string_view kind, std::optional<int> index) {
        return std::any_of(entries.begin(), entries.end(), [&](const DefaultEquipmentData& e) {
            return e.Id == kind && (!index || e.Index == *index);
        });
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DefaultEquipmentData& entry = entries[i];
        const std::string where = location + ", " + Indexed("Equipment", i);
        const DREquipment* kind = m_maps.EquipmentKind(entry.Id);
        // The rules further down read fields of the kind, so an entry with an unknown name can go
        // no further.
        if (kind == nullptr) {
            Problem("Building", where, Quoted(entry.Id) + " is not an Equipment row's Name");
            continue;
        }
        if (entry.Index < 0) {
            Problem("Building", where, "slot index " + std::to_string(entry.Index) + " is negative");
        }
        // Both ends are allowed: a kind with 5 levels accepts 0 to 5.
        if (entry.Level < 0 || entry.Level > m_maps.MaxLevel(entry.Id)) {
            Problem("Building", where,
                    "default level " + std::to_string(entry.Level) + " is outside 0.." +
                        std::to_string(m_maps.MaxLevel(entry.Id)));
        }
        // Looks back at earlier entries, so a pair is reported once, at the later entry. The same
        // kind at another slot is no duplicate: "Desk" at 0 and "Desk" at 1 may stand together.
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].Id == entry.Id && entries[j].Index == entry.Index) {
                Problem("Building", where, Quoted(entry.Id) + " slot " + std::to_string(entry.Index) + " appears twice");
            }
        }
        // Linked and required equipment is looked up in the same building, at the same slot for
        // InteractOne and Dependency.
        if (!kind->InteractOne().empty() && !has(kind->InteractOne(), entry.Index)) {
            Problem("Building", where,
                    "InteractOne " + Quoted(kind->InteractOne()) + " has no slot " + std::to_string(entry.Index) +
                        " in the building");
        }
        if (!kind->Dependency().empty() && !has(kind->Dependency(), entry.Index)) {
            Problem("Building", where,
                    "Dependency " + Quoted(kind->Dependency()) + " has no slot " + std::to_string(entry.Index) +
                        " in the building");
        }
        for (const std::string& linked : kind->InteractAll()) {
            // InteractAll names kinds without a slot, so one entry of the kind anywhere in the
            // building is enough. Empty names are skipped.
            if (!linked.empty() && !has(linked, std::nullopt)) {
                Problem("Building", where, "InteractAll " + Quoted(linked) + " is not in the building");
            }
        }
    }
}

void TableRules::CheckDefaultExperience()
{
    if (m_content.Table<DRBuilding>() == nullptr || m_content.Table<DREquipment>() == nullptr) {
        return;
    }
    for (int map = 0; map < 3; ++map) {
        // SchoolMaps has summed this already; the value must be equal, not merely high enough. Two
        // buildings at default level 1 with equipment levels 1, 1 and 0 give 20 + 20 + 2 = 42. A
        // changed default level therefore needs a matching change in ContentFacts::DefaultExp.
        const int exp = m_maps.Get(map).startExp;
        const int expected = ContentFacts::DefaultExp[static_cast<std::size_t>(map)];
        if (exp != expected) {
            Problem("Building", "map " + std::to_string(map + 1),
                    "default experience (20 x default level + default equipment levels) is " + std::to_string(exp) +
                        ", must be " + std::to_string(expected));
        }
    }
}

void TableRules::CheckEquipment()
{
    const auto* equipment = m_content.Table<DREquipment>();
    if (equipment == nullptr) {
        return;
    }
    const std::string file = ContentFiles::TableAsset("Equipment");
    std::set<std::string, std::less<>> names;
    for (const DREquipment* row : equipment->GetAllDataRows()) {
        const int id = row->Id();
        // insert says false when the name is taken, so the later row is the one reported.
        // SchoolMaps keeps the first row of a name, which means lookups by name would not reach
        // this one.
        if (!names.insert(row->Name()).second) {
            Problem("Equipment", Field(id, "Name"), Quoted(row->Name()) + " is used by another row too");
        }
        if (row->Des().size() < 2) {
            Problem("Equipment", Field(id, "Des"), "needs a name and a description id");
        }
        // Reads at most two ids and stops earlier in a shorter list, which has been reported just
        // above.
        for (std::size_t i = 0; i < row->Des().size() && i < 2; ++i) {
            m_texts.Require(file, Field(id, Indexed("Des", i)), row->Des()[i]);
        }
        const std::size_t levels = row->LevelProperty().Propertys.size();
        // The two lists run in parallel, one price for each level: three levels with two prices
        // are a problem, and so are three levels with four.
        if (row->Cost().size() != levels) {
            Problem("Equipment", Field(id, "Cost"),
                    "holds " + std::to_string(row->Cost().size()) + " prices for " + std::to_string(levels) +
                        " levels");
        }
        for (std::size_t i = 0; i < row->Cost().size(); ++i) {
            const std::vector<std::string_view> price = DataTableExtension::Split(row->Cost()[i], '!');
            // The && chain below relies on this count: "500" has one part, so price[1] is not
            // touched. "1!500" and "2!0" pass, while "3!500" fails on its type, "1!-5" on its
            // value and "1!x" by the exception.
            bool ok = price.size() == 2;
            try {
                ok = ok && (DataTableExtension::ParseInt(price[0]) == 1 || DataTableExtension::ParseInt(price[0]) == 2) &&
                     DataTableExtension::ParseInt(price[1]) >= 0;
            } catch (const std::invalid_argument&) {
                ok = false;
            }
            if (!ok) {
                Problem("Equipment", Field(id, Indexed("Cost", i)),
                        Quoted(row->Cost()[i]) + " is not type!value with type 1 (money) or 2 (diamonds)");
            }
        }
        // The income formula reads 5 (gain) and 8 (time) from the level when CountID lists them.
        for (int counted : {5, 8}) {
            // A property that CountID does not list may be absent from the levels; one that it
            // lists must be in all of them.
            if (!Contains(row->CountID(), counted)) {
                continue;
            }
            for (std::size_t level = 0; level < levels; ++level) {
                const auto& values = row->LevelProperty().Propertys[level].LevelDatas;
                // One level without the property is enough for a problem, and each such level gets
                // its own. Levels are counted from 1 in the message, from 0 in the list.
                if (std::none_of(values.begin(), values.end(),
                                 [counted](const PropertyLevelData& p) { return p.Index == counted; })) {
                    Problem("Equipment", Field(id, "LevelProperty"),
                            "level " + std::to_string(level + 1) + " lacks property " + std::to_string(counted) +
                                " that CountID counts");
                }
            }
        }
        // "0" means that no staff is needed, so such a row needs neither a known type nor an idle
        // clip.
        if (row->StaffId() != "0") {
            if (!m_maps.IsStaffType(row->StaffId())) {
                Problem("Equipment", Field(id, "StaffId"), Quoted(row->StaffId()) + " is no Staff Type");
            }
            // Only the first clip is looked at; the empty test has to come first because it guards
            // the [0].
            if (row->DefaultAnim().empty() || row->DefaultAnim()[0].empty()) {
                Problem("Equipment", Field(id, "DefaultAnim"), "a staffed equipment needs an idle clip");
            }
        }
    }
}

void TableRules::CheckEquipmentKeys()
{
    const auto* buildings = m_content.Table<DRBuilding>();
    if (buildings == nullptr) {
        return;
    }
    // An equipment saves its level under name + slot index; two equal keys would share a level.
    std::set<std::string, std::less<>> buildingNames;
    // All names are gathered before any key is tested, so that a key can also be matched against a
    // building further down the table.
    for (const DRBuilding* row : buildings->GetAllDataRows()) {
        buildingNames.insert(row->Name());
    }
    for (const DRBuilding* row : buildings->GetAllDataRows()) {
        const auto& entries = row->Equipment().Equipments;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Name and slot are joined without a separator, so different equipment can give the
            // same key: "Desk1" at slot 2 and "Desk" at slot 12 both become "Desk12".
            const std::string key = entries[i].Id + std::to_string(entries[i].Index);
            const std::string where = IdAt(row->Id()) + ", " + Indexed("Equipment", i);
            // The set spans all buildings, because the keys are compared across maps and not just
            // within one. A repeated key is reported as such and is not tested against the other
            // stored keys again.
            if (!m_equipmentKeys.insert(key).second) {
                Problem("Building", where, "equipment key " + Quoted(key) + " is used twice");
            } else if (buildingNames.contains(key) || Contains(ContentFacts::StoredKeys, std::string_view(key))) {
                Problem("Building", where, "equipment key " + Quoted(key) + " collides with another stored key");
            }
        }
    }
}

void TableRules::CheckStaff()
{
    const auto* staff = m_content.Table<DRStaff>();
    if (staff == nullptr) {
        return;
    }
    const auto* buffs = m_content.Table<DRStaffBuff>();
    // Asks for the fixed Ids rather than counting rows, so extra rows beyond this range are
    // allowed.
    for (int id = 1; id <= ContentFacts::StaffRowCount; ++id) {
        if (!staff->HasDataRow(id)) {
            Problem("Staff", IdAt(id), "missing; the staff market and the game ask for rows 1 to 22");
        }
    }
    for (const DRStaff* row : staff->GetAllDataRows()) {
        const int id = row->Id();
        // The first model must be there; later empty names are passed over by the loop below.
        if (row->Name().empty() || row->Name()[0].empty()) {
            Problem("Staff", Field(id, "Name"), "lists no model");
        }
        for (std::size_t i = 0; i < row->Name().size(); ++i) {
            if (!row->Name()[i].empty() && !HasSexPart(row->Name()[i])) {
                Problem("Staff", Field(id, Indexed("Name", i)),
                        Quoted(row->Name()[i]) + " is not model_sex: the sex as a number after the first \"_\"");
            }
        }
        for (int star = 0; star < DRStaff::StarGrades; ++star) {
            const StaffBuff& pool = row->StarProperty(star);
            const std::string where = Field(id, "Star" + std::to_string(star) + "Property");
            // Repeated ids count once: {3, 3, 5} holds two different buffs, so a BuffCount of 2
            // passes and 3 is a problem. A set also makes a missing StaffBuff row show up once per
            // pool instead of once per mention.
            const std::set<int> distinct(pool.BuffsId.begin(), pool.BuffsId.end());
            // The candidate roll draws BuffCount different ids and would never finish otherwise.
            if (pool.BuffCount < 0 || pool.BuffCount > static_cast<int>(distinct.size())) {
                Problem("Staff", where,
                        "BuffCount " + std::to_string(pool.BuffCount) + " exceeds the " +
                            std::to_string(distinct.size()) + " different buff ids");
            }
            for (int buffId : distinct) {
                // Without the StaffBuff table there is nothing to look the ids up in, so they are
                // left alone rather than all reported.
                if (buffs != nullptr && !buffs->HasDataRow(buffId)) {
                    Problem("Staff", where, "buff id " + std::to_string(buffId) + " has no StaffBuff row");
                }
            }
        }
    }
    for (std::string_view coach : ContentFacts::CoachTypes) {
        if (!m_maps.IsStaffType(coach)) {
            Problem("Staff", "", "no row of Type " + Quoted(coach) + ", which the exam panels compare");
        }
    }
}

void TableRules::CheckStaffPosts()
{
    const auto* staff = m_content.Table<DRStaff>();
    // All three tables are needed. Without Equipment no kind could be found, posts would stay
    // empty, and staffed buildings would be reported for having no post.
    if (staff == nullptr || m_content.Table<DRBuilding>() == nullptr || m_content.Table<DREquipment>() == nullptr) {
        return;
    }
    // The staff market hires from the building's row; the hire must fit the building's posts.
    for (const auto& [buildingName, staffId] : ContentFacts::StaffRowOfBuilding()) {
        const DRBuilding* building = m_maps.Building(buildingName);
        const DRStaff* row = staff->GetDataRow(staffId);
        // With either side absent there is no pair to compare.
        if (building == nullptr || row == nullptr) {
            continue;
        }
        // Holds the different staff types that the building's equipment asks for. Unknown kinds
        // and those with StaffId "0" add nothing.
        std::set<std::string, std::less<>> posts;
        for (const DefaultEquipmentData& entry : building->Equipment().Equipments) {
            if (const DREquipment* kind = m_maps.EquipmentKind(entry.Id); kind != nullptr && kind->StaffId() != "0") {
                posts.insert(kind->StaffId());
            }
        }
        // The hire needs to fit one post, not all: with posts for "Cook" and "Guard", a row of
        // Type "Guard" passes and one of Type "Coach" does not.
        if (!posts.empty() && !posts.contains(row->Type())) {
            Problem("Staff", Field(staffId, "Type"),
                    Quoted(row->Type()) + " works at no equipment of " + Quoted(buildingName) +
                        ", which hires from this row");
        }
        // A building without posts is fine as long as NeedStaff does not claim otherwise.
        if (posts.empty() && building->NeedStaff() == 1) {
            Problem("Building", Field(building->Id(), "NeedStaff"), "1, but no equipment of the building needs staff");
        }
    }
}

void TableRules::CheckStaffBuffs()
{
    const auto* buffs = m_content.Table<DRStaffBuff>();
    if (buffs == nullptr) {
        return;
    }
    const std::string file = ContentFiles::TableAsset("StaffBuff");
    // The game asks for these buffs by Id, so a missing row is reported even if no staff pool
    // lists it.
    for (int id : ContentFacts::AskedBuffIds) {
        if (!buffs->HasDataRow(id)) {
            Problem("StaffBuff", IdAt(id), "missing; the game asks staff members for this buff");
        }
    }
    for (const DRStaffBuff* row : buffs->GetAllDataRows()) {
        m_texts.Require(file, Field(row->Id(), "Des"), row->Des());
        for (int star = 0; star < DRStaffBuff::StarGrades; ++star) {
            const std::vector<float>& range = row->StarValue(star);
            // The size test must come first, as it guards both reads. Equal bounds are allowed:
            // 5#5 passes, 6#5 does not, and neither does a single number.
            if (range.size() != 2 || range[0] > range[1]) {
                Problem("StaffBuff", Field(row->Id(), "Star" + std::to_string(star) + "Value"),
                        "must be two numbers min#max with min <= max");
            }
        }
    }
}

void TableRules::CheckTutorialPrice()
{
    const auto* buffs = m_content.Table<DRStaffBuff>();
    if (buffs == nullptr) {
        return;
    }
    const DRStaffBuff* buff = buffs->GetDataRow(ContentFacts::TutorialBuffId);
    // The upper bound is read at [1] below, so a range of another length leaves nothing to
    // compute.
    if (buff == nullptr || buff->Star0Value().size() != 2) {
        return;
    }
    // The first tutorial receptionist carries buff 18 at its zero-star upper bound; the price
    // rule of a candidate, in single precision like the game.
    const float value = std::fabs(buff->Star0Value()[1]);
    // An upper bound of 20 gives (20 / 100 * 10 + 1) * 200 = 600, and so does -20, because the
    // sign was dropped above. The cast cuts off the fraction, so reordering the float steps could
    // shift the result by one.
    const int price = static_cast<int>((value / 100.f * 10.f + 1.f) * 200.f);
    // A price equal to the starting money is still affordable and passes.
    if (price > ContentFacts::StartingMoney) {
        Problem("StaffBuff", Field(ContentFacts::TutorialBuffId, "Star0Value"),
                "the first tutorial receptionist would cost " + std::to_string(price) + ", more than the starting " +
                    std::to_string(ContentFacts::StartingMoney));
    }
}

void TableRules::CheckMapUnlock()
{
    const auto* cards = m_content.Table<DRMapUnlock>();
    if (cards == nullptr) {
        return;
    }
    const std::string file = ContentFiles::TableAsset("MapUnlock");
    for (int id = 1; id <= ContentFacts::MapUnlockRows; ++id) {
        const DRMapUnlock* row = cards->GetDataRow(id);
        if (row == nullptr) {
            Problem("MapUnlock", IdAt(id), "missing; the map guide shows four cards");
            // There is no row to read texts from, so the next card is tried.
            continue;
        }
        if (row->Des().size() < 2) {
            Problem("MapUnlock", Field(id, "Des"), "needs a title and a text id");
        }
        for (std::size_t i = 0; i < row->Des().size() && i < 2; ++i) {
            m_texts.Require(file, Field(id, Indexed("Des", i)), row->Des()[i]);
        }
    }
    // Sets an upper limit on StarUnlock: a value equal to the limit passes, and a lower one does
    // too. A missing row is passed over, so it does not get a second problem for its stars.
    const auto limit = [&](int id, int most) {
        if (const DRMapUnlock* row = cards->GetDataRow(id); row != nullptr && row->StarUnlock() > most) {
            Problem("MapUnlock", Field(id, "StarUnlock"),
                    std::to_string(row->StarUnlock()) + " is above " + std::to_string(most) +
                        ", the stars at which its guide leads there");
        }
    };
    limit(3, ContentFacts::Map3UnlockStarsAtMost);
    limit(2, ContentFacts::Map2UnlockStarsAtMost);
}

void TableRules::CheckExamResults()
{
    const auto* results = m_content.Table<DRExamResult>();
    if (results == nullptr) {
        return;
    }
    const std::string file = ContentFiles::TableAsset("ExamResult");
    std::map<int, std::pair<int, int>> ranges;  // class -> (min, max)
    std::map<int, std::set<std::string>> names;  // class -> the names (their texts) shown in its list
    const auto* texts = m_content.Table<DRLocalization>();
    const DRExamResult* previous = nullptr;
    for (const DRExamResult* row : results->GetAllDataRows()) {
        m_texts.Require(file, Field(row->Id(), "Name"), row->Name());
        // The continue leaves previous, names and ranges as they were, so a row with a class out
        // of range does not disturb the comparison of its neighbours.
        if (row->Type() < 1 || row->Type() > ContentFacts::SchoolClasses) {
            Problem("ExamResult", Field(row->Id(), "Type"), std::to_string(row->Type()) + " is not a class 1 to 6");
            continue;
        }
        // The rank is the count of rows, in table order, whose score lies below the school's.
        if (previous != nullptr && row->Score() < previous->Score()) {
            // Equal scores in a row are allowed; just a drop is reported. After a drop the lower
            // score becomes the new measure, so 100, 90, 95 gives one problem, not two.
            Problem("ExamResult", Field(row->Id(), "Score"),
                    std::to_string(row->Score()) + " is below the previous row's " + std::to_string(previous->Score()) +
                        "; the ranking reads the rows as rising scores");
        }
        // The class number may stay or fall from row to row: 6, 6, 5, 4 is in order, while 5
        // followed by 6 is not.
        if (previous != nullptr && row->Type() > previous->Type()) {
            Problem("ExamResult", Field(row->Id(), "Type"),
                    "class " + std::to_string(row->Type()) + " follows class " + std::to_string(previous->Type()) +
                        "; the rows run from class 6 up to class 1");
        }
        previous = row;
        // Two different ids can lead to the same words, so the comparison uses the texts where
        // they can be found. An id that is no number, or has no Localization row, leaves this
        // null.
        const DRLocalization* text = nullptr;
        if (texts != nullptr) {
            try {
                text = texts->GetDataRow(DataTableExtension::ParseInt(row->Name()));
            } catch (const std::invalid_argument&) {
            }
        }
        // Both languages must agree for two names to count as equal. The tab keeps the parts
        // apart, so "ab" with "c" differs from "a" with "bc". Without a text the id itself is
        // compared.
        const std::string shown = text ? text->ChineseSimplified() + "\t" + text->English() : row->Name();
        // The names are kept per class, so the same school name may appear in two classes.
        if (!names[row->Type()].insert(shown).second) {
            Problem("ExamResult", Field(row->Id(), "Name"),
                    row->Name() + " names another school of class " + std::to_string(row->Type()) + " too");
        }
        // The first row of a class starts both bounds at its own score; later rows find the entry
        // and widen it. Scores 120, 100 and 150 end as 100..150.
        auto [it, fresh] = ranges.try_emplace(row->Type(), row->Score(), row->Score());
        it->second.first = std::min(it->second.first, row->Score());
        it->second.second = std::max(it->second.second, row->Score());
    }
    for (int type = 1; type <= ContentFacts::SchoolClasses; ++type) {
        if (!ranges.contains(type)) {
            Problem("ExamResult", "", "no rival school of class " + std::to_string(type));
        }
    }
    // A school climbs only while every score falls into a class: the classes must follow each
    // other without a gap, each better class reaching higher.
    for (int type = ContentFacts::SchoolClasses; type > 1; --type) {
        // Walks neighbouring pairs from the lowest class up: 6 with 5, then 5 with 4, down to 2
        // with 1. The test also keeps ranges[] below from creating an empty 0..0 entry for a class
        // without rows.
        if (!ranges.contains(type) || !ranges.contains(type - 1)) {
            continue;
        }
        const auto [lowMin, lowMax] = ranges[type];
        const auto [highMin, highMax] = ranges[type - 1];
        // If class 6 spans 100..200, class 5 may start at 201 at the latest; from 202 on, a score
        // of 201 would belong to no class. Overlap is allowed, so 150..300 passes, but 150..200
        // does not because it reaches no higher.
        if (highMin > lowMax + 1 || highMax <= lowMax) {
            Problem("ExamResult", "classes " + std::to_string(type) + " and " + std::to_string(type - 1),
                    "scores " + std::to_string(lowMin) + ".." + std::to_string(lowMax) + " and " +
                        std::to_string(highMin) + ".." + std::to_string(highMax) +
                        " leave a gap or do not rise; a school there cannot climb");
        }
    }
}

void TableRules::CheckTasks()
{
    // Small and big tasks number their kinds separately, so a 3 among the small ones has a
    // different meaning from a 3 among the big ones and the sets must not be merged.
    std::set<int> smallKinds;
    std::set<int> bigKinds;
    const auto walk = [&](std::string_view name, const auto* table, int mapIndex, bool big) {
        if (table == nullptr) {
            return;
        }
        // The row types of all six tables are read through their common base DRTaskRow, so one
        // CheckTaskRow serves them all.
        for (const DRTaskRow* row : table->GetAllDataRows()) {
            (big ? bigKinds : smallKinds).insert(row->TaskType());
            CheckTaskRow(*row, name, mapIndex, big);
        }
    };
    walk("Map1Task", m_content.Table<DRMap1Task>(), 0, false);
    walk("Map2Task", m_content.Table<DRMap2Task>(), 1, false);
    walk("Map3Task", m_content.Table<DRMap3Task>(), 2, false);
    walk("Map1BigTask", m_content.Table<DRMap1BigTask>(), 0, true);
    walk("Map2BigTask", m_content.Table<DRMap2BigTask>(), 1, true);
    walk("Map3BigTask", m_content.Table<DRMap3BigTask>(), 2, true);

    if (const auto* map1 = m_content.Table<DRMap1Task>(); map1 != nullptr && map1->Count() < ContentFacts::Map1SmallTasksAtLeast) {
        Problem("Map1Task", "", "holds " + std::to_string(map1->Count()) + " tasks; the task panel needs at least 20");
    }
    // A kind may stand in any of the three tables. If one is not loaded, a kind could seem to be
    // missing just because its table is, so the search below is held back.
    const bool allSmall = m_content.Table<DRMap1Task>() && m_content.Table<DRMap2Task>() && m_content.Table<DRMap3Task>();
    const bool allBig =
        m_content.Table<DRMap1BigTask>() && m_content.Table<DRMap2BigTask>() && m_content.Table<DRMap3BigTask>();
    for (int kind : ContentFacts::SmallTaskKinds) {
        if (allSmall && !smallKinds.contains(kind)) {
            // The kind is missing from all maps together; the problem is filed under the first
            // map's table because it needs some file to stand in.
            Problem("Map1Task", "", "no small task of kind " + std::to_string(kind) + " on any map");
        }
    }
    for (int kind : ContentFacts::BigTaskKinds) {
        if (allBig && !bigKinds.contains(kind)) {
            Problem("Map1BigTask", "", "no big task of kind " + std::to_string(kind) + " on any map");
        }
    }
}

void TableRules::CheckTaskRow(const DRTaskRow& task, std::string_view table, int mapIndex, bool big)
{
    const int id = task.Id();
    const std::string file = ContentFiles::TableAsset(table);
    // Runs ahead of the returns below, so the text is required even for a task whose kind is
    // unknown.
    m_texts.Require(file, Field(id, "Des2"), task.Des2());
    const SchoolMaps::Map& map = m_maps.Get(mapIndex);
    const bool haveFacilities = m_content.Table<DRBuilding>() && m_content.Table<DREquipment>();
    // The building must be listed for this map and also have a row. A name on no map gives
    // nullopt, which is equal to no index.
    const auto onMap = [&](std::string_view building) {
        return SchoolMaps::MapOfBuilding(building) == mapIndex && m_maps.Building(building) != nullptr;
    };

    enum class Goal { Counter, Building, Equipment, Staff, Unknown };
    Goal goal = Goal::Unknown;
    const int kind = task.TaskType();
    // The same number means different goals in the two lists: 3 is a counter for a small task and
    // a staff goal for a big one, while 5 is a counter for a small task and a building goal for a
    // big one. A new kind must be added to the right branch, or its rows are reported as
    // unreachable.
    if (!big) {
        goal = kind == 0 ? Goal::Building
             : kind == 1 ? Goal::Equipment
             : kind == 2 ? Goal::Staff
             : (kind == -1 || (kind >= 3 && kind <= 5)) ? Goal::Counter
                                                         : Goal::Unknown;
    } else {
        goal = (kind == 5 || kind == 6) ? Goal::Building
             : kind == 4                ? Goal::Equipment
             : kind == 3                ? Goal::Staff
             : (kind == 1 || kind == 2 || kind == 7) ? Goal::Counter
                                                      : Goal::Unknown;
    }
    if (goal == Goal::Unknown) {
        Problem(table, Field(id, "TaskType"), std::to_string(kind) + " is no goal of a " + (big ? "big" : "small") +
                                                  " task; it can never be reached");
        return;
    }
    // Without both tables the map's buildings and counts would be incomplete, and good targets
    // would be reported as unknown.
    if (!haveFacilities) {
        return;
    }
    const std::string target = Field(id, "Target");
    if (goal == Goal::Building && !onMap(task.Target())) {
        Problem(table, target, Quoted(task.Target()) + " is no building of map " + std::to_string(mapIndex + 1));
    }
    // Kind 6 among the big tasks compares Number with a progress in percent; 100 itself can still
    // be asked for.
    if (big && kind == 6 && task.Number() > 100) {
        Problem(table, Field(id, "Number"), "a building's progress never exceeds 100");
    }
    if (goal == Goal::Equipment) {
        // find is used because the map is const and an unknown kind must count as 0 rather than be
        // added.
        const auto count = map.equipmentCount.find(task.Target());
        const int onThisMap = count == map.equipmentCount.end() ? 0 : count->second;
        if (onThisMap == 0) {
            Problem(table, target, Quoted(task.Target()) + " is no equipment kind of map " + std::to_string(mapIndex + 1));
        } else if (task.Number() > onThisMap || task.Level() > m_maps.MaxLevel(task.Target())) {
            // With 4 "Desk" on the map and 5 levels, a task for 4 at level 5 passes; one for 5 of
            // them, or for level 6, could not be met. The count covers all buildings of the map.
            Problem(table, IdAt(id),
                    "asks for " + std::to_string(task.Number()) + " x " + Quoted(task.Target()) + " at level " +
                        std::to_string(task.Level()) + "; the map has " + std::to_string(onThisMap) +
                        " with at most level " + std::to_string(m_maps.MaxLevel(task.Target())));
        }
    }
    if (goal == Goal::Staff) {
        const auto posts = map.staffPosts.find(task.Target());
        // The number of equipments on this map that ask for this staff type, which is the most
        // people of that type it can employ.
        const int onThisMap = posts == map.staffPosts.end() ? 0 : posts->second;
        if (!m_maps.IsStaffType(task.Target())) {
            Problem(table, target, Quoted(task.Target()) + " is no Staff Type");
        } else if (task.Number() > onThisMap) {
            // Reached for a known type alone. A type that exists but has no post on this map
            // counts as 0 and is reported here for any Number above 0.
            Problem(table, IdAt(id),
                    "asks for " + std::to_string(task.Number()) + " staff of " + Quoted(task.Target()) +
                        "; the map has " + std::to_string(onThisMap) + " posts for them");
        }
        // Eid is a second target beside the staff type and is tested on its own, so one row can
        // get both problems.
        if (!onMap(task.Eid())) {
            Problem(table, Field(id, "Eid"), Quoted(task.Eid()) + " is no building of map " + std::to_string(mapIndex + 1));
        }
    }
}

void TableRules::CheckTaskLabels()
{
    // The main screen stores a small task's label as a key the first time it sees it done.
    std::set<std::string, std::less<>> labels;
    // One label set serves all three walks, so a label repeated on another map is found too. Big
    // tasks are not walked, as the rule concerns the labels of small ones.
    const auto walk = [&](std::string_view table, const auto* rows) {
        if (rows == nullptr) {
            return;
        }
        for (const DRTaskRow* row : rows->GetAllDataRows()) {
            const std::string where = Field(row->Id(), "Des1");
            const std::string& label = row->Des1();
            if (label.empty()) {
                // An empty label is not put in the set, so several of them are each reported as
                // empty and not as repeated.
                Problem(table, where, "empty label");
            } else if (!labels.insert(label).second) {
                Problem(table, where, Quoted(label) + " is the label of another small task");
            } else if (Contains(ContentFacts::StoredKeys, std::string_view(label)) || m_maps.Building(label) != nullptr ||
                       m_equipmentKeys.contains(label)) {
                Problem(table, where, Quoted(label) + " collides with another stored key");
            }
        }
    };
    walk("Map1Task", m_content.Table<DRMap1Task>());
    walk("Map2Task", m_content.Table<DRMap2Task>());
    walk("Map3Task", m_content.Table<DRMap3Task>());
}

}  // namespace GF
