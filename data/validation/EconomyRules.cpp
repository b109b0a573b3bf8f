/*
 * Tests the loaded building, equipment, task and map unlock tables against what a player can
 * afford and in what order, and files breaches as content problems. CheckAll builds one
 * PacingModel, runs the table checks when both the building and equipment tables are loaded, and
 * returns the model's table as text. The checks share no state except the problem list, so their
 * order decides only the order of the reports. Prices feeds both the level check and the
 * experience sum; CheckReachability turns that sum into stars per map and then tests the map cards
 * against those stars.
 */
#include "data/validation/EconomyRules.h"

#include "data/ContentFiles.h"
#include "data/DRMap1BigTask.h"
#include "data/DRMap1Task.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap2Task.h"
#include "data/DRMap3BigTask.h"
#include "data/DRMap3Task.h"
#include "data/DRMapUnlock.h"
#include "data/DataTableExtension.h"
#include "data/validation/ContentFacts.h"
#include "data/validation/PacingModel.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace GF {

namespace {

// Property ids as PropertyLevelData::Index and CountID hold them. Pay is held to the same rule as
// the skills (it may not fall), time to the opposite one (it may not rise).
constexpr int PayProperty = 5;
constexpr int TimeProperty = 8;
// Pass-rate skills (subjects of the three maps) and the dining tables' fullness.
constexpr auto SkillProperties = std::to_array<int>({1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14});
// A student task may ask for exactly this many; 41 is reported.
constexpr int StartingCapacity = 40;
// TaskType values. The Small ones apply to the small task tables and BigExams to the big ones; the
// two numberings are separate, so a value must not be tested against the other kind of table.
constexpr int SmallBuild = 0;
constexpr int SmallStudents = 3;
constexpr int SmallGraduates = 4;
constexpr int SmallStars = 5;
constexpr int BigExams = 2;

// One upgrade step's cost: type 1 is money, type 2 diamonds. The default type 0 is neither, so an
// unreadable cost matches no price rule and ends a run of money steps.
struct Price {
    int type = 0;
    int value = 0;
};

// Gives one entry per Cost string, unreadable ones included, so an index into the result is still
// the step number. "1!500" becomes type 1, value 500.
std::vector<Price> Prices(const DREquipment& kind)
{
    std::vector<Price> prices;
    for (const std::string& cost : kind.Cost()) {
        const std::vector<std::string_view> parts = DataTableExtension::Split(cost, '!');
        Price price;
        try {
            // Both numbers are parsed before price is assigned, so a failure on the second leaves
            // 0 and 0 and not a half-filled price.
            if (parts.size() == 2) price = {DataTableExtension::ParseInt(parts[0]), DataTableExtension::ParseInt(parts[1])};
        } catch (const std::invalid_argument&) {
        }
        prices.push_back(price);
    }
    return prices;
}

bool Counts(const DREquipment& kind, int id)
{
    return std::find(kind.CountID().begin(), kind.CountID().end(), id) != kind.CountID().end();
}

// Accepts null and answers false, so callers can pass the result of an EquipmentKind lookup
// straight in.
bool Timed(const DREquipment* kind)
{
    return kind != nullptr && Counts(*kind, TimeProperty);
}

// Levels are counted from 0 in the code and from 1 in the messages: index 0 reads "level 1".
std::string Level(std::size_t level)
{
    return "level " + std::to_string(level + 1);
}

}  // namespace

// Only references are kept, so the content, the maps and the problem list must outlive this
// object.
EconomyRules::EconomyRules(const LoadedContent& content, const SchoolMaps& maps, ContentProblems& problems)
    : m_content(content), m_maps(maps), m_problems(problems)
{
}

void EconomyRules::Problem(std::string_view table, std::string location, std::string message)
{
    m_problems.Add(ContentFiles::TableAsset(table), std::move(location), std::move(message));
}

std::string EconomyRules::CheckAll()
{
    const PacingModel model(m_content, m_maps);
    // The checks inside dereference these tables without a test of their own, so they must stay
    // behind this condition.
    if (m_content.Table<DRBuilding>() && m_content.Table<DREquipment>()) {
        CheckLevels();
        CheckUntimedEquipment();
        // CheckReachability dereferences the config for the star thresholds.
        if (m_content.config) CheckReachability();
        for (int map = 0; map < 3; ++map) {
            if (!model.ExamCanStart(map)) {
                Problem("Building", "map " + std::to_string(map + 1),
                        "no exam can start: it is not available when the map's main screen enters and no building "
                        "that opens it is left to build");
            }
        }
        CheckTaskOrder(model);
    }
    // Runs even when the tables above are missing, so the caller gets a table in either case.
    return model.Table(&m_problems);
}

void EconomyRules::CheckLevels()
{
    for (const DREquipment* kind : m_content.Table<DREquipment>()->GetAllDataRows()) {
        const std::string where = "Id " + std::to_string(kind->Id());
        const std::vector<Price> prices = Prices(*kind);
        // Starting from 0 means the first money price must itself be above 0.
        int lastMoney = 0;
        for (std::size_t step = 0; step < prices.size(); ++step) {
            // A single-step Cost may be in diamonds, because its first step is also its last.
            if (prices[step].type == 2 && step + 1 != prices.size()) {
                Problem("Equipment", where + ", Cost[" + std::to_string(step) + "]",
                        "a diamond price before the last step; every earlier step must cost money");
            }
            // Diamond and unreadable steps leave lastMoney alone, so the next money price is still
            // compared with the last money price before them.
            if (prices[step].type != 1) continue;
            if (prices[step].value <= lastMoney) {
                Problem("Equipment", where + ", Cost[" + std::to_string(step) + "]",
                        std::to_string(prices[step].value) + " does not rise above the step before (" +
                            std::to_string(lastMoney) + ")");
            }
            // Updated after a report too, so one dip is reported once: for 100, 80, 90 only the 80
            // is named, since 90 rises above 80.
            lastMoney = prices[step].value;
        }
        const auto& levels = kind->LevelProperty().Propertys;
        // Compares neighbouring levels, so equipment with no level or just one has nothing to
        // check here.
        for (std::size_t level = 1; level < levels.size(); ++level) {
            const auto& before = levels[level - 1].LevelDatas;
            const auto& now = levels[level].LevelDatas;
            // Sets make the comparison ignore the order in which a level lists its properties.
            std::set<int> idsBefore;
            std::set<int> idsNow;
            for (const PropertyLevelData& p : before) idsBefore.insert(p.Index);
            for (const PropertyLevelData& p : now) idsNow.insert(p.Index);
            const std::string at = where + ", LevelProperty";
            if (idsBefore != idsNow) {
                Problem("Equipment", at, Level(level) + " lists other property ids than " + Level(level - 1));
                // Going on would be unsound: the lookup below dereferences its result and relies
                // on both levels holding the same ids.
                continue;
            }
            for (const PropertyLevelData& p : now) {
                const auto old = std::find_if(before.begin(), before.end(),
                                              [&](const PropertyLevelData& q) { return q.Index == p.Index; });
                const bool skill = p.Index == PayProperty ||
                                   std::find(SkillProperties.begin(), SkillProperties.end(), p.Index) != SkillProperties.end();
                // An unchanged value passes: 10 to 10 is accepted, 10 to 9 is reported.
                if (skill && p.Value < old->Value) {
                    Problem("Equipment", at,
                            Level(level) + " lowers property " + std::to_string(p.Index) + " from " +
                                std::to_string(old->Value) + " to " + std::to_string(p.Value));
                }
                if (p.Index == TimeProperty && p.Value > old->Value) {
                    Problem("Equipment", at,
                            Level(level) + " raises the time from " + std::to_string(old->Value) + " to " +
                                std::to_string(p.Value) + " seconds");
                }
            }
        }
    }
}

void EconomyRules::CheckUntimedEquipment()
{
    // A building earns only over its timed stations, so an untimed one bought first adds nothing.
    for (const DRBuilding* building : m_content.Table<DRBuilding>()->GetAllDataRows()) {
        const auto& entries = building->Equipment().Equipments;
        // An entry at level 1 or more is owned from the start. One such timed station is enough to
        // clear the whole building.
        const bool startsTimed = std::any_of(entries.begin(), entries.end(), [&](const DefaultEquipmentData& e) {
            return e.Level >= 1 && Timed(m_maps.EquipmentKind(e.Id));
        });
        if (startsTimed) continue;
        std::set<std::string> reported;
        for (const DefaultEquipmentData& entry : entries) {
            const DREquipment* kind = m_maps.EquipmentKind(entry.Id);
            // The insert stands last so that it only runs for known, untimed kinds; its failure
            // means this id was already handled for this building.
            if (kind == nullptr || Timed(kind) || !reported.insert(entry.Id).second) continue;
            // Only the direct dependency is looked at. One that resolves to no equipment counts as
            // untimed, so the problem is reported.
            if (!Timed(m_maps.EquipmentKind(kind->Dependency()))) {
                Problem("Equipment", "Id " + std::to_string(kind->Id()) + ", Dependency",
                        "\"" + kind->Name() + "\" counts no service time and depends on no timed station, and \"" +
                            building->Name() + "\" starts with none: bought first it earns nothing");
            }
        }
    }
}

// Sums the experience money can buy on one map before it has belowStars stars. The sum starts at
// minus the map's default experience, because the thresholds count from there.
int EconomyRules::MoneyExperience(int mapIndex, int belowStars) const
{
    // Every building open below that many stars, built, with every level money buys.
    int exp = -ContentFacts::DefaultExp[static_cast<std::size_t>(mapIndex)];
    for (const DRBuilding* building : m_maps.Get(mapIndex).buildings) {
        // Still locked at this point and not built from the start, so only its entries' starting
        // levels count. With belowStars 2, a building unlocked at 1 star is counted as built and
        // one unlocked at 2 is not.
        if (building->DefaultLevel() == 0 && building->StarUnlock() >= belowStars) {
            for (const DefaultEquipmentData& entry : building->Equipment().Equipments) exp += entry.Level;
            continue;
        }
        exp += ContentFacts::ExpPerBuilding;
        for (const DefaultEquipmentData& entry : building->Equipment().Equipments) {
            const DREquipment* kind = m_maps.EquipmentKind(entry.Id);
            if (kind == nullptr) continue;
            const std::vector<Price> prices = Prices(*kind);
            // prices[level] is the cost of going from level to level + 1. From level 1 with money,
            // money, diamonds, step 1 is bought, step 2 stops the climb, and 2 is added.
            int level = entry.Level;
            while (level < static_cast<int>(prices.size()) && prices[static_cast<std::size_t>(level)].type == 1) ++level;
            exp += level;
        }
    }
    return exp;
}

void EconomyRules::CheckReachability()
{
    const Config& config = *m_content.config;
    // The highest star money reaches on each map, filled by the first loop and read by the card
    // check.
    std::array<int, 3> moneyStars{};
    for (int map = 0; map < 3; ++map) {
        const std::vector<float>& t = map == 0 ? config.Map1Exp : map == 1 ? config.Map2Exp : config.Map3Exp;
        // A list of another length can't be indexed by star. The map then stays at 0 stars, which
        // also lowers what the cards below can count on.
        if (t.size() != 4) continue;
        for (int star = 1; star <= 4; ++star) {
            const int exp = MoneyExperience(map, star);
            // Star n is held against buildings that unlock below n stars, since those at n open
            // only once it is earned. Experience equal to the threshold is enough.
            if (static_cast<float>(exp) < t[static_cast<std::size_t>(star - 1)]) {
                Problem("Building", "map " + std::to_string(map + 1),
                        "star " + std::to_string(star) + " needs " + std::to_string(static_cast<int>(t[static_cast<std::size_t>(star - 1)])) +
                            " experience; the buildings open below it give " + std::to_string(exp) + " for money");
                // Later stars build on this one. If star 3 fails, moneyStars stays at 2 and star 4
                // is not tried.
                break;
            }
            moneyStars[static_cast<std::size_t>(map)] = star;
        }
    }
    const auto* cards = m_content.Table<DRMapUnlock>();
    if (cards == nullptr) return;
    for (const DRMapUnlock* card : cards->GetAllDataRows()) {
        int reachable = 0;
        for (const DRMapUnlock* other : cards->GetAllDataRows()) {
            // The strict comparison leaves out the card itself and cards that open at the same
            // star count. The id range keeps the index inside the three-map array.
            if (other->StarUnlock() < card->StarUnlock() && other->Id() >= 1 && other->Id() <= 3)
                reachable += moneyStars[static_cast<std::size_t>(other->Id() - 1)];
        }
        // A card at 0 stars is open from the start. With 4 money stars on each of two earlier
        // maps, a card asking for 8 passes and one asking for 9 is reported.
        if (card->StarUnlock() > 0 && reachable < card->StarUnlock()) {
            Problem("MapUnlock", "Id " + std::to_string(card->Id()) + ", StarUnlock",
                    std::to_string(card->StarUnlock()) + " stars, but the maps open before it give " +
                        std::to_string(reachable) + " for money");
        }
    }
}

void EconomyRules::CheckTaskOrder(const PacingModel& model)
{
    // Generic in rows because each task table has its own type. Besides reporting, it fills kinds
    // with the task types found, which the loop at the end needs.
    const auto walk = [&](std::string_view table, const auto* rows, int map, bool big, std::set<int>& kinds) {
        if (rows == nullptr) return;
        // Tracks the most stars the player has been asked for so far, so the result depends on the
        // order of the rows.
        int starsAsked = model.StartStars(map);
        for (const DRTaskRow* task : rows->GetAllDataRows()) {
            kinds.insert(task->TaskType());
            const std::string where = "Id " + std::to_string(task->Id());
            if (big) {
                if (task->TaskType() == BigExams && !model.ExamCanStart(map)) {
                    Problem(table, where, "asks for exams on a map where none can start");
                }
                // The remaining rules use the small task numbering and would misread a big task's
                // type.
                continue;
            }
            // The maximum keeps a later, smaller request from lowering the mark. After a task for
            // 2 stars, building something locked at 2 passes and at 3 is reported.
            if (task->TaskType() == SmallStars) starsAsked = std::max(starsAsked, task->Number());
            if (task->TaskType() == SmallBuild) {
                const DRBuilding* building = m_maps.Building(task->Target());
                if (building != nullptr && building->StarUnlock() > starsAsked) {
                    Problem(table, where,
                            "builds \"" + task->Target() + "\", locked below " + std::to_string(building->StarUnlock()) +
                                " stars, before a task asks for them");
                }
            }
            if (task->TaskType() == SmallStudents && task->Number() > StartingCapacity) {
                Problem(table, where,
                        "asks for " + std::to_string(task->Number()) + " students, more than the starting places (" +
                            std::to_string(StartingCapacity) + ")");
            }
            if (task->TaskType() == SmallGraduates && !model.ExamCanStart(map)) {
                Problem(table, where, "asks for graduates on a map where no exam can start");
            }
        }
    };
    const std::array<std::string_view, 3> smallTables = {"Map1Task", "Map2Task", "Map3Task"};
    // Task kinds seen, by map index. A table that isn't loaded leaves its set empty.
    std::array<std::set<int>, 3> small;
    std::array<std::set<int>, 3> big;
    walk("Map1Task", m_content.Table<DRMap1Task>(), 0, false, small[0]);
    walk("Map2Task", m_content.Table<DRMap2Task>(), 1, false, small[1]);
    walk("Map3Task", m_content.Table<DRMap3Task>(), 2, false, small[2]);
    walk("Map1BigTask", m_content.Table<DRMap1BigTask>(), 0, true, big[0]);
    walk("Map2BigTask", m_content.Table<DRMap2BigTask>(), 1, true, big[1]);
    walk("Map3BigTask", m_content.Table<DRMap3BigTask>(), 2, true, big[2]);
    for (std::size_t map = 0; map < 3; ++map) {
        for (int kind : ContentFacts::SmallTaskKinds) {
            // The empty test keeps a missing table from being reported once per kind.
            if (!small[map].empty() && !small[map].contains(kind))
                Problem(smallTables[map], "", "no small task of kind " + std::to_string(kind));
        }
        for (int kind : ContentFacts::BigTaskKinds) {
            // Inserting after the fourth character turns "Map1Task" into "Map1BigTask".
            if (!big[map].empty() && !big[map].contains(kind))
                Problem(std::string(smallTables[map]).insert(4, "Big"), "", "no big task of kind " + std::to_string(kind));
        }
    }
}

}  // namespace GF
