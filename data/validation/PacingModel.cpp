/*
 * Simulates a buyer who keeps taking the purchase with the most income per price on one map, and
 * turns the minutes it needs for each star into a text table and a list of problems. Play starts
 * from the map's default state, asks Candidates what can be bought, waits in 10 s ticks until the
 * money is there, then applies the step with Take. State is a plain value, so a purchase is scored
 * by changing a copy and comparing Income. Table plays each map with and without exams and reuses
 * those runs for the map cards. Apart from the guarded entry points, the methods need Ready to
 * hold.
 */
#include "data/validation/PacingModel.h"

#include "data/ContentFiles.h"
#include "data/DRExamResult.h"
#include "data/DRMapUnlock.h"
#include "data/DataTableExtension.h"
#include "data/validation/ContentFacts.h"
#include "simulation/ExamPassRate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace GF {

namespace {

constexpr int TicksPerMinute = 6;  // the running income pays every 10 s
// The cast drops any fraction of a tick. The result table prints the interval as fixed text, so
// that text has to follow a change of ExamEveryMinutes.
constexpr int ExamEveryTicks = static_cast<int>(PacingModel::ExamEveryMinutes * TicksPerMinute);
// Ends a run that cannot finish: 6000 minutes are 36000 ticks.
constexpr int MostMinutes = 6000;
constexpr int StartingCapacity = 40;
// Class 6 is the lowest and 1 the best, so class 4 gives 40 + 10 * 2 = 60 places and class 1 gives
// 90.
constexpr int CapacityPerClass = 10;
constexpr int LowestClass = 6;
constexpr int ExamParameterRow = 9;

// Buildings whose opening starts the exam countdown, and those the main screen finds the exam
// available by when it enters (map 2 goes by its stars instead).
const std::vector<std::string_view> kExamOpeners = {"M1kemu2",          "M2kemu1",           "M3yalujichangdi",
                                                    "M3wajuejichangdi", "M3zhuangzaijichangdi", "M3zhatuchechangdi"};
// Indexed by map index. The middle list is empty because ExamAvailable answers for map index 1
// from the stars before it looks here.
const std::array<std::vector<std::string_view>, 3> kExamGrounds = {
    std::vector<std::string_view>{"M1kemu2"}, std::vector<std::string_view>{},
    std::vector<std::string_view>{"M3yalujichangdi", "M3wajuejichangdi", "M3zhatuchechangdi", "M3zhuangzaijichangdi"}};

// Type 0 marks a price that is missing or unreadable. It matches neither currency, so Candidates
// drops such a step instead of offering it for nothing.
struct Price {
    int type = 0;  // 1 money, 2 diamonds
    int value = 0;
};

// The level is the one the equipment has now, so entry 0 is the price of going from level 0 to
// level 1. An entry such as "1!500" reads as 500 money.
Price PriceOf(const DREquipment& kind, int level)
{
    if (level < 0 || level >= static_cast<int>(kind.Cost().size())) return {};
    const std::vector<std::string_view> parts = DataTableExtension::Split(kind.Cost()[static_cast<std::size_t>(level)], '!');
    if (parts.size() != 2) return {};
    try {
        return {DataTableExtension::ParseInt(parts[0]), DataTableExtension::ParseInt(parts[1])};
    } catch (const std::invalid_argument&) {
        return {};
    }
}

// Levels count from 1 while the vector counts from 0, hence the level - 1 below. Level 0, a level
// past the end and an absent id all give 0, so callers can add the result without checking.
int PropertyAt(const DREquipment& kind, int level, int id)
{
    if (level < 1 || level > static_cast<int>(kind.LevelProperty().Propertys.size())) return 0;
    for (const PropertyLevelData& p : kind.LevelProperty().Propertys[static_cast<std::size_t>(level - 1)].LevelDatas) {
        if (p.Index == id) return p.Value;
    }
    return 0;
}

// A property counts towards a building's income when its id is listed in CountID; having a value
// in the level data is not enough.
bool Counts(const DREquipment& kind, int id)
{
    return std::find(kind.CountID().begin(), kind.CountID().end(), id) != kind.CountID().end();
}

// Rounds to whole units, and serves for percentages too. A star that was never reached prints as
// "-".
std::string Minutes(const std::optional<double>& minutes)
{
    if (!minutes) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", *minutes);
    return text;
}

}  // namespace

// The vectors run in parallel: buildings[b], built[b], levels[b] and kinds[b] belong together, and
// levels[b][e] and kinds[b][e] follow the order of the building's equipment entries. A kind can be
// null and has to be tested before use. The building and equipment pointers are borrowed from the
// content, which has to outlive the state.
struct PacingModel::State {
    int mapIndex = 0;
    std::vector<const DRBuilding*> buildings;
    std::vector<int> built;
    std::vector<std::vector<int>> levels;
    std::vector<std::vector<const DREquipment*>> kinds;
    long long money = ContentFacts::StartingMoney;
    int exp = 0;
    int totalExp = 0;
    int stars = 0;
    int capacity = StartingCapacity;
    int examScore = 0;
    int schoolClass = LowestClass;
    bool examCountdown = false;
};

// One purchase. With build set, the price covers the building plus its first equipment, if there
// is one; entry stays empty when the building is bought alone. The gain is in money per minute.
struct PacingModel::Step {
    std::size_t building = 0;
    bool build = false;
    std::optional<std::size_t> entry;
    Price price;
    double gain = 0.0;
};

// Share of the whole run spent between the fourth and the fifth star: 4 stars at minute 300 and 5
// at minute 400 give 0.25. It is empty when either star was not reached, or when the fifth was
// there from the start, which would divide by zero.
std::optional<double> PacingModel::Run::LastBandShare() const
{
    if (!starMinutes[3] || !starMinutes[4] || *starMinutes[4] <= 0.0) return std::nullopt;
    return (*starMinutes[4] - *starMinutes[3]) / *starMinutes[4];
}

PacingModel::PacingModel(const LoadedContent& content, const SchoolMaps& maps) : m_content(content), m_maps(maps) {}

bool PacingModel::Ready() const
{
    return m_content.config && m_content.Table<DRBuilding>() && m_content.Table<DREquipment>();
}

// The first four stars come from the map's thresholds, but the fifth needs the full total. With
// thresholds 10, 20, 30, 40 and a total of 60, an exp of 40 to 59 gives 4 stars and 60 gives 5.
// Fewer than four thresholds give no stars at all.
int PacingModel::Stars(int mapIndex, int exp, int totalExp) const
{
    const Config& config = *m_content.config;
    const std::vector<float>& t = mapIndex == 0 ? config.Map1Exp : mapIndex == 1 ? config.Map2Exp : config.Map3Exp;
    if (t.size() < 4) return 0;
    const float e = static_cast<float>(exp);
    if (e < t[0]) return 0;
    if (e < t[1]) return 1;
    if (e < t[2]) return 2;
    if (e < t[3]) return 3;
    return e < static_cast<float>(totalExp) ? 4 : 5;
}

// Exp counts one point per equipment level and ExpPerBuilding per building, the same amounts that
// Take adds later. If the two drift apart, exp no longer meets totalExp when all is bought, and
// the fifth star moves or vanishes.
PacingModel::State PacingModel::Start(int mapIndex) const
{
    State state;
    state.mapIndex = mapIndex;
    int current = 0;
    int total = 0;
    for (const DRBuilding* building : m_maps.Get(mapIndex).buildings) {
        state.buildings.push_back(building);
        state.built.push_back(building->DefaultLevel());
        std::vector<int> levels;
        std::vector<const DREquipment*> kinds;
        for (const DefaultEquipmentData& entry : building->Equipment().Equipments) {
            levels.push_back(entry.Level);
            kinds.push_back(m_maps.EquipmentKind(entry.Id));
            current += entry.Level;
            total += m_maps.MaxLevel(entry.Id);
        }
        current += ContentFacts::ExpPerBuilding * building->DefaultLevel();
        total += ContentFacts::ExpPerBuilding;
        state.levels.push_back(std::move(levels));
        state.kinds.push_back(std::move(kinds));
    }
    const int defaultExp = ContentFacts::DefaultExp[static_cast<std::size_t>(mapIndex)];
    // The same default is taken off both sides, so the distance left to the total is unchanged.
    state.exp = current - defaultExp;
    state.totalExp = total - defaultExp;
    state.stars = Stars(mapIndex, state.exp, state.totalExp);
    // Has to come after the stars are set, because ExamAvailable reads them for map index 1.
    state.examCountdown = ExamAvailable(state);
    return state;
}

// Adds up property 5, averages property 8 over the equipment that has it, and scales the result by
// capacity and stars. Gains of 10 and 20 with times of 20 and 40 give 30 * (60 / 30) = 60; a
// capacity of 40 makes that 240, and 2 stars make it about 312. Because the time is a mean, a new
// slow equipment can lower the income.
double PacingModel::BuildingGain(const State& state, std::size_t b) const
{
    // The facility's income rule in single precision, with no staff buffs.
    float gain = 0.f;
    float time = 0.f;
    int timed = 0;
    for (std::size_t e = 0; e < state.levels[b].size(); ++e) {
        const DREquipment* kind = state.kinds[b][e];
        const int level = state.levels[b][e];
        if (kind == nullptr || level < 1) continue;
        if (Counts(*kind, 5)) gain += static_cast<float>(PropertyAt(*kind, level, 5));
        const int t = Counts(*kind, 8) ? PropertyAt(*kind, level, 8) : 0;
        if (t > 0) {
            time += static_cast<float>(t);
            ++timed;
        }
    }
    // Without a timed equipment there is no mean to divide by, so the building earns nothing even
    // if it has a gain.
    if (timed == 0) return 0.0;
    const float mean = time / static_cast<float>(timed);
    const float base = gain * (60.f / mean);
    return static_cast<double>(base * (static_cast<float>(state.capacity) / 10.f) *
                               (static_cast<float>(state.stars) * 0.15f + 1.f));
}

double PacingModel::Income(const State& state) const
{
    long long total = 0;
    for (std::size_t b = 0; b < state.buildings.size(); ++b) {
        // Each building is cut to whole money before the sum: 100.9 and 50.9 give 150, not 151.
        if (state.built[b] > 0) total += static_cast<long long>(BuildingGain(state, b));
    }
    return static_cast<double>(total);
}

bool PacingModel::ExamAvailable(const State& state) const
{
    if (state.mapIndex == 1) return state.stars >= 1;
    for (std::string_view ground : kExamGrounds[static_cast<std::size_t>(state.mapIndex)]) {
        for (std::size_t b = 0; b < state.buildings.size(); ++b) {
            if (state.buildings[b]->Name() == ground && state.built[b] > 0) return true;
        }
    }
    return false;
}

// Asks whether an exam is running from the start or some unbuilt building could start one. It does
// not test whether that building can be afforded or unlocked. Content that is not ready answers
// true, so missing tables do not show up as a map without exams.
bool PacingModel::ExamCanStart(int mapIndex) const
{
    if (!Ready()) return true;
    const State state = Start(mapIndex);
    if (state.examCountdown) return true;
    for (std::size_t b = 0; b < state.buildings.size(); ++b) {
        const std::string& name = state.buildings[b]->Name();
        if (state.built[b] == 0 &&
            std::find(kExamOpeners.begin(), kExamOpeners.end(), name) != kExamOpeners.end()) {
            return true;
        }
    }
    return false;
}

int PacingModel::StartStars(int mapIndex) const
{
    return Ready() ? Start(mapIndex).stars : 0;
}

// Holds one exam and returns the money it pays. It also changes the state: the score adds up over
// exams, and a better class raises the capacity. Callers therefore have to work out the income
// again afterwards.
int PacingModel::ExamMoney(State& state, double income) const
{
    const auto& subjects = ExamPassRate::Subjects(state.mapIndex);
    std::array<int, ExamPassRate::kSubjects> passed{};
    for (std::size_t s = 0; s < subjects.size(); ++s) {
        // A property id of 0 means the subject has nothing to add up, and its passed count stays
        // 0.
        if (subjects[s].propertyId == 0) continue;
        int property = 0;
        for (std::size_t b = 0; b < state.buildings.size(); ++b) {
            if (state.built[b] == 0) continue;
            for (std::size_t e = 0; e < state.levels[b].size(); ++e) {
                if (state.kinds[b][e] != nullptr)
                    property += PropertyAt(*state.kinds[b][e], state.levels[b][e], subjects[s].propertyId);
            }
        }
        passed[s] = static_cast<int>(ExamPassRate::Fraction(property, 0.f) * static_cast<float>(state.capacity));
    }
    // Without the parameter row the weights stay 0 and the exam pays nothing, though the score
    // still grows.
    float weights[4] = {0.f, 0.f, 0.f, 0.f};
    if (m_content.adsParameters) {
        for (const AdsParameter& row : *m_content.adsParameters) {
            if (row.Id == ExamParameterRow) {
                weights[0] = row.Parameter1;
                weights[1] = row.Parameter2;
                weights[2] = row.Parameter3;
                weights[3] = row.Parameter4;
            }
        }
    }
    float weighted = 0.f;
    for (std::size_t s = 0; s < 4; ++s) weighted += weights[s] * static_cast<float>(passed[s]);
    const std::vector<int>& points = m_content.config->ExamScore;
    for (std::size_t s = 0; s < 4 && s < points.size(); ++s) state.examScore += passed[s] * points[s];
    if (const auto* results = m_content.Table<DRExamResult>()) {
        // The lowest and highest score of each class, gathered over all its rows. The separate
        // order list keeps the classes as the table first names them, so where ranges overlap the
        // later class wins.
        std::map<int, std::pair<int, int>> ranges;
        std::vector<int> order;
        for (const DRExamResult* row : results->GetAllDataRows()) {
            auto [it, fresh] = ranges.try_emplace(row->Type(), row->Score(), row->Score());
            if (fresh) order.push_back(row->Type());
            it->second.first = std::min(it->second.first, row->Score());
            it->second.second = std::max(it->second.second, row->Score());
        }
        int found = LowestClass;
        // A score at or past every upper end counts as class 1. With class 6 at 0 to 100 and class
        // 5 at 101 to 200, a score of 150 finds class 5 and 250 finds class 1. A score in a gap
        // finds the lowest class and changes nothing.
        bool aboveAll = !ranges.empty();
        for (int type : order) {
            const auto [low, high] = ranges[type];
            if (low <= state.examScore && state.examScore <= high) found = type;
            if (state.examScore < high) aboveAll = false;
        }
        if (aboveAll) found = 1;
        // The class can only improve, since a smaller number is better; a worse result leaves
        // class and capacity alone.
        if (found < state.schoolClass) {
            state.schoolClass = found;
            state.capacity = StartingCapacity + CapacityPerClass * (LowestClass - found);
        }
    }
    return static_cast<int>(weighted / static_cast<float>(std::max(1, state.capacity)) * static_cast<float>(income));
}

// Lists what can be bought now in one currency: the next level of each equipment in standing
// buildings and, for money, one step per unlocked new building. Each step touches a different
// equipment entry or building, which lets Play take a whole list of diamond steps in a row.
std::vector<PacingModel::Step> PacingModel::Candidates(const State& state, bool diamonds) const
{
    std::vector<Step> steps;
    const double before = Income(state);
    // A dependency names another equipment in the same slot of the same building, which must have
    // reached level 1. If that slot has no such entry, nothing can block the purchase and it
    // counts as met.
    const auto dependencyMet = [&](const State& s, std::size_t b, std::size_t e) {
        const DREquipment* kind = s.kinds[b][e];
        if (kind->Dependency().empty()) return true;
        const int slot = s.buildings[b]->Equipment().Equipments[e].Index;
        const auto& entries = s.buildings[b]->Equipment().Equipments;
        for (std::size_t other = 0; other < entries.size(); ++other) {
            if (entries[other].Id == kind->Dependency() && entries[other].Index == slot) return s.levels[b][other] >= 1;
        }
        return true;
    };
    const auto stepFor = [&](std::size_t b, std::size_t e, bool build) -> std::optional<Step> {
        const DREquipment* kind = state.kinds[b][e];
        if (kind == nullptr) return std::nullopt;
        const int level = state.levels[b][e];
        if (level >= m_maps.MaxLevel(kind->Name())) return std::nullopt;
        const Price price = PriceOf(*kind, level);
        if (price.type != (diamonds ? 2 : 1)) return std::nullopt;
        // The copy marks the building as built first, so the gain of a new building includes what
        // its default equipment earns. The stars in the copy stay as they are, so the gain leaves
        // out any star bonus the step would bring.
        State after = state;
        after.built[b] = 1;
        if (!dependencyMet(after, b, e)) return std::nullopt;
        after.levels[b][e] = level + 1;
        Step step{b, build, e, price, Income(after) - before};
        if (build) step.price.value += state.buildings[b]->Cost();
        return step;
    };
    for (std::size_t b = 0; b < state.buildings.size(); ++b) {
        const DRBuilding* building = state.buildings[b];
        if (state.built[b] > 0) {
            for (std::size_t e = 0; e < state.levels[b].size(); ++e) {
                if (auto step = stepFor(b, e, false)) steps.push_back(*step);
            }
            continue;
        }
        // Buildings are paid in money, so the diamond pass leaves unbuilt ones out.
        if (diamonds || building->StarUnlock() > state.stars) continue;
        // A new building is scored with its best first equipment.
        std::optional<Step> best;
        for (std::size_t e = 0; e < state.levels[b].size(); ++e) {
            auto step = stepFor(b, e, true);
            // Compares gain per price by cross-multiplying, which avoids dividing by a price of 0.
            // A gain of 30 for 100 beats 50 for 200, as 30 * 200 = 6000 is more than 50 * 100 =
            // 5000. On a tie the earlier entry stays.
            if (step && (!best || step->gain * best->price.value > best->gain * step->price.value)) best = step;
        }
        // With no first equipment to be had for money, for example when it costs diamonds, the
        // building is offered alone. Otherwise it would never be built and its exp would be
        // missing from the total.
        if (!best) {
            State after = state;
            after.built[b] = 1;
            best = Step{b, true, std::nullopt, {1, building->Cost()}, Income(after) - before};
        }
        steps.push_back(*best);
    }
    return steps;
}

// Applies a step without checking it or taking the money; the caller pays. The stars come last
// because they depend on the exp added above.
void PacingModel::Take(State& state, const Step& step) const
{
    if (step.build) {
        state.built[step.building] = 1;
        state.exp += ContentFacts::ExpPerBuilding;
        const std::string& name = state.buildings[step.building]->Name();
        if (std::find(kExamOpeners.begin(), kExamOpeners.end(), name) != kExamOpeners.end()) state.examCountdown = true;
    }
    if (step.entry) {
        ++state.levels[step.building][*step.entry];
        ++state.exp;
    }
    state.stars = Stars(state.mapIndex, state.exp, state.totalExp);
}

// Buying takes no time; the clock moves only while the buyer saves. Every round takes at least one
// step or leaves the loop, so the run ends once all is bought, nothing more is on offer, or the
// time is up.
PacingModel::Run PacingModel::Play(int mapIndex, bool exams) const
{
    Run run;
    run.mapIndex = mapIndex;
    run.exams = exams;
    if (!Ready()) return run;
    State state = Start(mapIndex);
    for (int star = 0; star < state.stars; ++star) run.starMinutes[static_cast<std::size_t>(star)] = 0.0;
    long long tick = 0;
    long long lastPurchase = 0;
    long long examClock = 0;
    const long long lastTick = static_cast<long long>(MostMinutes) * TicksPerMinute;
    while (tick < lastTick) {
        std::vector<Step> steps = Candidates(state, false);
        if (steps.empty()) {
            // Nothing left for money: the diamond steps, then whatever they unlock.
            const std::vector<Step> diamondSteps = Candidates(state, true);
            if (diamondSteps.empty()) break;
            // Diamond steps cost neither time nor money here and are just counted. They can meet
            // dependencies or add stars, so the next round looks for money steps again.
            for (const Step& step : diamondSteps) {
                Take(state, step);
                ++run.diamondSteps;
            }
        } else {
            // Orders the better step first, which is why min_element picks the best one. When the
            // gains per price are equal, as when no step earns anything, the cheaper one wins.
            const auto better = [](const Step& a, const Step& b) {
                const double left = a.gain * b.price.value;
                const double right = b.gain * a.price.value;
                if (left != right) return left > right;
                return a.price.value < b.price.value;
            };
            const Step best = *std::min_element(steps.begin(), steps.end(), better);
            double income = Income(state);
            // The choice stands until it is paid for, even if an exam changes the income
            // meanwhile.
            while (state.money < best.price.value && tick < lastTick) {
                ++tick;
                // Whole division per tick: an income of 100 pays 16 each tick, so 96 a minute, and
                // an income below 6 pays nothing.
                state.money += static_cast<long long>(income) / TicksPerMinute;
                // The exam clock advances only in runs with exams and after the countdown has
                // begun, because the increment stands last in the condition.
                if (exams && state.examCountdown && ++examClock % ExamEveryTicks == 0) {
                    run.examsRan = true;
                    state.money += ExamMoney(state, income);
                    income = Income(state);
                }
            }
            // The time ran out before the price was saved, so the stars still missing stay empty.
            if (state.money < best.price.value) break;
            state.money -= best.price.value;
            Take(state, best);
            // Measured from the last money purchase, so it must be read before lastPurchase moves
            // on. Diamond steps do not break up a wait.
            const double wait = static_cast<double>(tick - lastPurchase) / TicksPerMinute;
            if (wait > run.longestWait) {
                run.longestWait = wait;
                run.longestWaitAt = static_cast<double>(tick) / TicksPerMinute;
            }
            lastPurchase = tick;
        }
        // One step can pass several stars at once; each of them gets the same minute, and a minute
        // already set is kept.
        for (int star = 0; star < state.stars; ++star) {
            auto& at = run.starMinutes[static_cast<std::size_t>(star)];
            if (!at) at = static_cast<double>(tick) / TicksPerMinute;
        }
    }
    return run;
}

// Returns the report as text and, when a problem list is given, also adds a problem for each
// budget that a run breaks. Without a list the text is the same.
std::string PacingModel::Table(ContentProblems* problems) const
{
    if (!Ready()) return "pacing: the tables or the configuration do not load\n";
    std::map<std::pair<int, bool>, Run> runs;
    // Maps in the order the map list opens them.
    const std::array<int, 3> order = {0, 2, 1};
    std::string text =
        "| map | exams | 1 star | 2 stars | 3 stars | 4 stars | 5 stars | 4 to 5 stars | longest wait | diamond steps |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    for (bool exams : {false, true}) {
        for (int map : order) {
            const Run run = Play(map, exams);
            // Kept for the map cards below, which look up each map's star minutes by map and exam
            // setting.
            runs[{map, exams}] = run;
            text += "| " + std::to_string(map + 1) + " | " + (exams ? (run.examsRan ? "every 6.5 min" : "none start") : "no");
            for (const auto& minutes : run.starMinutes) text += " | " + Minutes(minutes);
            const auto share = run.LastBandShare();
            text += " | " + (share ? Minutes(*share * 100.0) + " %" : std::string("-"));
            text += " | " + Minutes(run.longestWait) + " | " + std::to_string(run.diamondSteps) + " |\n";
            if (problems == nullptr) continue;
            const std::string where = "map " + std::to_string(map + 1) + (exams ? ", with exams" : ", without exams");
            const std::string file = ContentFiles::TableAsset("Equipment");
            if (!run.starMinutes[4]) {
                problems->Add(file, where, "the greedy buyer does not finish the map within " +
                                               std::to_string(MostMinutes) + " minutes");
            } else if (share && *share > LastBandBudget) {
                problems->Add(file, where,
                              "4 to 5 stars takes " + Minutes(*share * 100.0) + " % of the map's " +
                                  Minutes(run.starMinutes[4]) + " minutes, more than " +
                                  Minutes(LastBandBudget * 100.0) + " %");
            }
            if (run.longestWait > LongestWaitBudget) {
                problems->Add(file, where,
                              "the greedy buyer saves " + Minutes(run.longestWait) + " minutes for one purchase (at minute " +
                                  Minutes(run.longestWaitAt) + "), more than " + Minutes(LongestWaitBudget));
            }
        }
    }
    // Minutes of play to each card: the quickest split of its stars over the maps open before it.
    if (const auto* cards = m_content.Table<DRMapUnlock>()) {
        std::vector<std::pair<int, int>> opening;  // stars, card id
        for (const DRMapUnlock* card : cards->GetAllDataRows()) opening.emplace_back(card->StarUnlock(), card->Id());
        std::sort(opening.begin(), opening.end());
        for (bool exams : {false, true}) {
            text += exams ? "\nmap cards, with exams:" : "\nmap cards, without exams:";
            for (const auto& card : opening) {
                // Named copies: the split below is a lambda, which clang does not let capture bindings.
                const int stars = card.first;
                const int id = card.second;
                if (stars == 0) continue;
                std::vector<int> open;
                // Card ids 1 to 3 stand for the maps with index 0 to 2. Only maps whose card needs
                // fewer stars can supply stars for this one.
                for (const auto& [other, otherId] : opening) {
                    if (other < stars && otherId >= 1 && otherId <= 3) open.push_back(otherId - 1);
                }
                std::optional<double> best;
                // Tries 0 to 5 stars from each open map and adds up the minutes, as if the maps
                // were played one after another. For 6 stars, 3 at minute 40 plus 3 at minute 60
                // cost 100 and beat 5 at minute 120 plus 1 at minute 30. It is a std::function so
                // that it can call itself.
                std::function<void(std::size_t, int, double)> split = [&](std::size_t i, int have, double minutes) {
                    if (have >= stars) {
                        if (!best || minutes < *best) best = minutes;
                        return;
                    }
                    if (i == open.size()) return;
                    const Run& run = runs[{open[i], exams}];
                    split(i + 1, have, minutes);
                    for (int s = 1; s <= 5; ++s) {
                        const auto& at = run.starMinutes[static_cast<std::size_t>(s - 1)];
                        // Stars the run did not reach cannot be part of a split. If no split has
                        // enough, the card is printed as "never".
                        if (at) split(i + 1, have + s, minutes + *at);
                    }
                };
                split(0, 0, 0.0);
                text += " card " + std::to_string(id) + " (" + std::to_string(stars) + " stars) " +
                        (best ? Minutes(best) + " min;" : std::string("never;"));
            }
        }
        text += "\n";
    }
    return text;
}

}  // namespace GF
