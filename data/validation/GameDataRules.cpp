/*
 * Checks the settings and event data outside the tables: config, ad parameters, events, toasts,
 * sign-in days, find events, names, mail box rewards and notifications. CheckAll runs one method
 * per data set, and each does nothing when its data is absent, so one missing set doesn't stop the
 * others. Findings go to the shared problem list through Problem, while text ids are handed to the
 * TextIdCheck. Some checks also compare the data with the building tables, and do so only when
 * those are loaded.
 */
#include "data/validation/GameDataRules.h"

#include "data/ContentFiles.h"
#include "data/validation/ContentFacts.h"

#include <algorithm>
#include <set>

namespace GF {

namespace {

// Builds the location of a list entry, counted from 0: "Msg" and 2 give "Msg[2]".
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

// Formats a number for a message without the padding of std::to_string: 0.500000 becomes "0.5" and
// 90.000000 becomes "90".
template <class T>
std::string Number(T value)
{
    std::string text = std::to_string(value);
    // Only floating-point text is trimmed; on integers the same step would turn 100 into 1.
    if constexpr (std::is_floating_point_v<T>) {
        text.erase(text.find_last_not_of('0') + 1);
        // A whole number has lost all its decimals by now and keeps a bare point, as in "90.".
        if (text.ends_with('.')) {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace

GameDataRules::GameDataRules(const LoadedContent& content, const SchoolMaps& maps, const TextIdCheck& texts,
                             ContentProblems& problems)
    : m_content(content), m_maps(maps), m_texts(texts), m_problems(problems)
{
}

// Takes the asset's file name as it is; there is no table name to translate here.
void GameDataRules::Problem(std::string_view file, std::string location, std::string message)
{
    m_problems.Add(std::string(file), std::move(location), std::move(message));
}

void GameDataRules::CheckAll()
{
    CheckConfig();
    CheckAdsParameters();
    CheckNormalEvents();
    CheckToasts();
    CheckDaily();
    CheckFindEvents();
    CheckDicName();
    CheckAdsBox();
    CheckLocalNotifications();
}

void GameDataRules::CheckConfig()
{
    if (!m_content.config) {
        return;
    }
    const Config& config = *m_content.config;
    const std::string_view file = ContentFiles::Config;
    if (config.MiniGameLevelID.empty()) {
        Problem(file, "MiniGameLevelID", "empty; the mini-game panel would show no level");
    }
    if (config.ExamScore.size() != 4) {
        Problem(file, "ExamScore", "holds " + Number(config.ExamScore.size()) + " numbers, needs 4 (subjects one to four)");
    }
    if (config.DelayAdsParam.size() < 4) {
        Problem(file, "DelayAdsParam", "holds " + Number(config.DelayAdsParam.size()) + " numbers, needs at least 4");
    }
    const std::vector<float>* thresholds[] = {&config.Map1Exp, &config.Map2Exp, &config.Map3Exp};
    // The full experience of a map comes from the buildings and their equipment, so without both
    // tables it can't be compared with a threshold.
    const bool haveTables = m_content.Table<DRBuilding>() && m_content.Table<DREquipment>();
    for (int map = 0; map < 3; ++map) {
        const std::vector<float>& exp = *thresholds[map];
        const std::string field = "Map" + std::to_string(map + 1) + "Exp";
        if (exp.size() != 4) {
            Problem(file, field, "holds " + Number(exp.size()) + " thresholds, needs 4");
            // The tests below index the first and the fourth threshold, so they need exactly four.
            continue;
        }
        // A first threshold of 0 gives the map its first star from the start.
        bool rising = exp[0] >= 0.f;
        // The rise must be strict: 0, 10, 20, 30 passes, while 0, 10, 10, 30 fails on the repeated
        // 10.
        for (std::size_t i = 1; i < exp.size(); ++i) rising = rising && exp[i - 1] < exp[i];
        if (!rising) {
            Problem(file, field, "the four thresholds must rise from 0 or above");
        }
        // The experience bar counts from the default experience up to the fully built map.
        const int total = m_maps.Get(map).fullExp - ContentFacts::DefaultExp[static_cast<std::size_t>(map)];
        // Equality is a problem too. With a full experience of 500 and a default of 20 the total
        // is 480, so a last threshold of 480 is reported and 479 passes.
        if (haveTables && exp[3] >= static_cast<float>(total)) {
            Problem(file, field,
                    "the last threshold " + Number(exp[3]) + " is not below the map's total experience " +
                        Number(total) + "; its last stars could never be earned");
        }
    }
}

// Works in three steps: duplicate ids, missing rows, then the value rules for single rows.
void GameDataRules::CheckAdsParameters()
{
    if (!m_content.adsParameters) {
        return;
    }
    const std::string_view file = ContentFiles::AdsParameter;
    const auto& rows = *m_content.adsParameters;
    // Returns the first row with the id, or null. Values of a later duplicate are therefore not
    // checked, in line with the message for duplicates.
    const auto find = [&rows](int id) -> const AdsParameter* {
        const auto it = std::find_if(rows.begin(), rows.end(), [id](const AdsParameter& p) { return p.Id == id; });
        return it == rows.end() ? nullptr : &*it;
    };
    std::set<int> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!seen.insert(rows[i].Id).second) {
            Problem(file, Indexed("Data", i), "Id " + Number(rows[i].Id) + " appears twice; the first one is read");
        }
    }
    for (int id : ContentFacts::AdsParameterRows) {
        if (find(id) == nullptr) {
            Problem(file, "Id " + Number(id), "missing; the game reads this row");
        }
    }
    // Reports a broken value only when the row exists. A missing row has already been reported,
    // and its value here is just a default.
    const auto require = [&](int id, std::string_view field, float value, bool ok, std::string_view rule) {
        if (find(id) != nullptr && !ok) {
            Problem(file, "Id " + Number(id) + ", " + std::string(field), Number(value) + " " + std::string(rule));
        }
    };
    // Stands in for missing rows so the references below can always be bound; require then ignores
    // what it holds.
    const AdsParameter none;
    const AdsParameter& p8 = find(8) ? *find(8) : none;
    const AdsParameter& p10 = find(10) ? *find(10) : none;
    const AdsParameter& p13 = find(13) ? *find(13) : none;
    const AdsParameter& p15 = find(15) ? *find(15) : none;
    require(10, "Parameter3", p10.Parameter3, p10.Parameter3 < 1.f, "must be below 1 (a chance)");
    require(15, "Parameter1", p15.Parameter1, p15.Parameter1 > 0.f, "must be above 0 (seconds per heart)");
    // The limit itself is allowed: 90 passes and 89.5 is reported.
    require(8, "Parameter4", p8.Parameter4, p8.Parameter4 >= 90.f, "must be at least 90 (pick-up lifetime)");
    require(13, "Parameter12", p13.Parameter12, p13.Parameter12 == 0.f, "must be 0 (the scratch card has no behaviour)");
}

// First looks for the events that must exist, then checks each row present, including rows whose
// id is not among the required ones.
void GameDataRules::CheckNormalEvents()
{
    if (!m_content.normalEvents) {
        return;
    }
    const std::string_view file = ContentFiles::NormalEvent;
    const auto& events = *m_content.normalEvents;
    for (std::string_view id : ContentFacts::NormalEventIds) {
        if (std::none_of(events.begin(), events.end(), [id](const NormalEventData& e) { return e.EventId == id; })) {
            Problem(file, "EventId " + Quoted(id), "missing; the game reads this event");
        }
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const NormalEventData& e = events[i];
        const std::string where = Indexed("Data", i) + " (EventId " + Quoted(e.EventId) + ")";
        // Title and Des may be left empty; only a filled one has to be a valid text id.
        if (!e.Title.empty()) {
            m_texts.Require(file, where + ", Title", e.Title);
        }
        if (!e.Des.empty()) {
            m_texts.Require(file, where + ", Des", e.Des);
        }
        if (e.RewardType < 0 || e.RewardType > 2) {
            Problem(file, where + ", RewardType", Number(e.RewardType) + " is not 0, 1 or 2");
        }
        // Both ends are allowed, so an event may be impossible at 0 or certain at 1.
        if (e.Probability < 0.f || e.Probability > 1.f) {
            Problem(file, where + ", Probability", Number(e.Probability) + " is not a chance 0 to 1");
        }
    }
}

void GameDataRules::CheckToasts()
{
    if (!m_content.toasts) {
        return;
    }
    const std::string_view file = ContentFiles::ToastData;
    const auto& toasts = *m_content.toasts;
    // States run from 0 to ToastStates - 1, and each needs at least one row.
    for (int state = 0; state < ContentFacts::ToastStates; ++state) {
        if (std::none_of(toasts.begin(), toasts.end(), [state](const ToastData& t) { return t.Id == state; })) {
            Problem(file, "Id " + Number(state), "missing; every student state has a bubble row");
        }
    }
    for (std::size_t i = 0; i < toasts.size(); ++i) {
        const ToastData& t = toasts[i];
        const std::string where = Indexed("Data", i) + " (Id " + Number(t.Id) + ")";
        if (t.Probability < 0.f || t.Probability > 1.f) {
            Problem(file, where + ", Probability", Number(t.Probability) + " is not a chance 0 to 1");
        }
        // A row with probability 0 may have no messages. Above 0 the bubble can come up and would
        // have nothing to say.
        if (t.Probability > 0.f && t.Msg.empty()) {
            Problem(file, where + ", Msg", "empty, but the bubble may show");
        }
        for (std::size_t m = 0; m < t.Msg.size(); ++m) {
            m_texts.Require(file, where + ", " + Indexed("Msg", m), t.Msg[m]);
        }
    }
}

void GameDataRules::CheckDaily()
{
    // The null test comes first because the size is read through the same optional data.
    if (m_content.daily && m_content.daily->size() != ContentFacts::DailyEntries) {
        Problem(ContentFiles::Daily, "Data",
                "holds " + Number(m_content.daily->size()) + " days; the sign-in has exactly 7");
    }
}

// Checks the per-map event lists, then the items, then the scripted events, which point into both
// by index.
void GameDataRules::CheckFindEvents()
{
    if (!m_content.findEvent) {
        return;
    }
    const std::string_view file = ContentFiles::FindEvent;
    const MapFindEventData& data = *m_content.findEvent;
    // The last two are crossed: map index 1 reads Map2 and index 2 reads Map1. FindEventListOfMap
    // must keep the same order, or the messages would name the wrong list.
    const std::vector<FindEvent>* lists[] = {&data.Map0, &data.Map2, &data.Map1};  // by map index
    // Without the building table no id could be looked up, and each event would be reported for
    // it.
    const bool haveBuildings = m_content.Table<DRBuilding>() != nullptr;
    for (int map = 0; map < 3; ++map) {
        const std::string name(ContentFacts::FindEventListOfMap[static_cast<std::size_t>(map)]);
        const std::vector<FindEvent>& list = *lists[map];
        if (list.empty()) {
            Problem(file, name, "empty; map " + std::to_string(map + 1) + " reads this list");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const FindEvent& e = list[i];
            const std::string where = Indexed(name, i);
            // The id must belong to this map by MapOfBuilding and also exist in the table; passing
            // one test alone is not enough.
            if (haveBuildings &&
                (SchoolMaps::MapOfBuilding(e.BuildingId) != map || m_maps.Building(e.BuildingId) == nullptr)) {
                Problem(file, where + ", BuildingId",
                        Quoted(e.BuildingId) + " is no building of map " + std::to_string(map + 1) +
                            ", which reads this list");
            }
            m_texts.Require(file, where + ", BuildingName", e.BuildingName);
            if (e.EventPos.empty()) {
                Problem(file, where + ", EventPos", "empty; the item needs a place");
            }
        }
    }
    if (data.Items.empty()) {
        Problem(file, "Items", "empty");
    }
    for (std::size_t i = 0; i < data.Items.size(); ++i) {
        const FindItemData& item = data.Items[i];
        const std::string where = Indexed("Items", i);
        if (item.ResName.empty()) {
            Problem(file, where + ", ResName", "empty; the item needs a template");
        }
        if (item.IconName.empty()) {
            Problem(file, where + ", IconName", "empty; the item needs an icon");
        }
        m_texts.Require(file, where + ", ItemName", item.ItemName);
    }
    // The scripted events are handed out on whichever map the player is on.
    for (std::size_t i = 0; i < data.Defaults.size(); ++i) {
        const DefaultFindEvent& d = data.Defaults[i];
        const std::string where = Indexed("Defaults", i);
        // ItemId is an index from 0: with 5 items, 0 to 4 are valid and 5 is reported.
        if (d.ItemId < 0 || d.ItemId >= static_cast<int>(data.Items.size())) {
            Problem(file, where + ", ItemId", Number(d.ItemId) + " is outside Items");
        }
        // Each scripted event has to fit all three lists, so a single bad index can be reported up
        // to three times, once per map.
        for (int map = 0; map < 3; ++map) {
            const std::vector<FindEvent>& list = *lists[map];
            const std::string name(ContentFacts::FindEventListOfMap[static_cast<std::size_t>(map)]);
            // EventId is tested before PosId because the PosId test uses it to index the list. In
            // a list of 3 events, EventId 3 is reported and its PosId is not looked at.
            if (d.EventId < 0 || d.EventId >= static_cast<int>(list.size())) {
                Problem(file, where + ", EventId", Number(d.EventId) + " is outside " + name);
            } else if (d.PosId < 0 ||
                       d.PosId >= static_cast<int>(list[static_cast<std::size_t>(d.EventId)].EventPos.size())) {
                Problem(file, where + ", PosId",
                        Number(d.PosId) + " is outside the places of " + Indexed(name, static_cast<std::size_t>(d.EventId)));
            }
        }
    }
}

void GameDataRules::CheckDicName()
{
    if (!m_content.dicName) {
        return;
    }
    const std::string_view file = ContentFiles::DicName;
    const DicName& names = *m_content.dicName;
    // Pairs each field's name, used as the location in messages, with its list.
    const std::pair<std::string_view, const std::vector<LocalizationName>*> lists[] = {
        {"FirstName", &names.FirstName}, {"MaleName", &names.MaleName}, {"FamaleName", &names.FamaleName}};
    for (const auto& [field, list] : lists) {
        for (int language : ContentFacts::NameLanguages) {
            // Finds the first entry for the language; if that one has no names, a later entry for
            // the same language doesn't make up for it.
            const auto it = std::find_if(list->begin(), list->end(),
                                         [language](const LocalizationName& n) { return n.language == language; });
            // The end test must come first, since the iterator can't be dereferenced when the
            // language is absent.
            if (it == list->end() || it->Name.empty()) {
                Problem(file, std::string(field), "no names for language " + Number(language));
            }
        }
    }
}

void GameDataRules::CheckAdsBox()
{
    if (!m_content.adsBox) {
        return;
    }
    const std::string_view file = ContentFiles::AdsBox;
    const auto& groups = m_content.adsBox->Group;
    // The loop below simply doesn't run for an empty list, so this case needs its own report.
    if (groups.empty()) {
        Problem(file, "Group", "empty; the mail box draws one of them");
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& rewards = groups[g].Rewards;
        const std::string where = Indexed("Group", g);
        if (rewards.empty()) {
            Problem(file, where + ", Rewards", "empty");
        }
        // Weights are cumulative thresholds of one draw, so they rise from above 0.
        int previous = 0;
        for (std::size_t r = 0; r < rewards.size(); ++r) {
            const std::string at = where + ", " + Indexed("Rewards", r);
            // Thresholds 10, 30, 100 pass. Equal neighbours fail, as the second reward would have
            // no share of the draw, and so does a first weight of 0.
            if (rewards[r].Weight <= previous) {
                Problem(file, at + ", Weight", Number(rewards[r].Weight) + " does not rise above " + Number(previous));
            }
            // Moves on even after a report, so each weight is compared with its direct neighbour:
            // for 10, 5, 8 only the 5 is reported.
            previous = rewards[r].Weight;
            if (rewards[r].Type < 0 || rewards[r].Type > 2) {
                Problem(file, at + ", Type", Number(rewards[r].Type) + " is not 0, 1 or 2");
            }
        }
    }
}

void GameDataRules::CheckLocalNotifications()
{
    // Fewer entries, or none, are accepted; only a surplus is reported.
    if (m_content.localNotifications && m_content.localNotifications->size() > ContentFacts::MaxLocalNotifications) {
        Problem(ContentFiles::LocalNotificationData, "Data",
                "holds " + Number(m_content.localNotifications->size()) + " notifications; at most 2 are used");
    }
}

}  // namespace GF
