#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace GF {

// What the game's code takes for granted about its content: names it looks for, ids it asks
// for, amounts its rules are tuned to.
class ContentFacts {
public:
    // The building objects of each map; the Building table holds one row per name.
    static const std::array<std::vector<std::string_view>, 3>& MapBuildings()
    {
        static const std::array<std::vector<std::string_view>, 3> buildings = {
            std::vector<std::string_view>{"M1baomingchu", "M1kemu1", "M1kemu2", "M1kemu3", "M1kemu4",
                                          "M1weishengjian", "M1canting", "M1weixiuchang"},
            std::vector<std::string_view>{"M2baomingchu", "M2kemu1", "M2kemu2", "M2yiwushi", "M2canting",
                                          "M2shangdian", "M2weishengjian"},
            std::vector<std::string_view>{"M3baomingchu", "M3lilunkejiaoshi", "M3yalujichangdi",
                                          "M3wajuejichangdi", "M3zhuangzaijichangdi", "M3zhatuchechangdi",
                                          "M3shicaochangdi", "M3weishengjian", "M3canting"}};
        return buildings;
    }

    // Experience of a fresh map; the default levels must add up to it so play starts at 0.
    static constexpr auto DefaultExp = std::to_array<int>({72, 68, 70});
    static constexpr int ExpPerBuilding = 20;

    // The staff market asks for these Staff rows by building.
    static const std::vector<std::pair<std::string_view, int>>& StaffRowOfBuilding()
    {
        static const std::vector<std::pair<std::string_view, int>> rows = {
            {"M1kemu1", 1},           {"M1kemu2", 2},           {"M1kemu3", 3},
            {"M1kemu4", 4},           {"M1weixiuchang", 5},     {"M1canting", 6},
            {"M1baomingchu", 7},      {"M2kemu1", 9},           {"M2kemu2", 10},
            {"M2yiwushi", 11},        {"M2canting", 12},        {"M2baomingchu", 13},
            {"M2shangdian", 14},      {"M3lilunkejiaoshi", 15}, {"M3wajuejichangdi", 16},
            {"M3zhuangzaijichangdi", 17}, {"M3zhatuchechangdi", 18}, {"M3yalujichangdi", 19},
            {"M3shicaochangdi", 20},  {"M3baomingchu", 21},     {"M3canting", 22}};
        return rows;
    }
    static constexpr int StaffRowCount = 22;
    // Its models are the students and passers-by.
    static constexpr int StudentModelStaffRow = 8;

    // Coach types the exam panels compare by name.
    static constexpr auto CoachTypes = std::to_array<std::string_view>({
        "keyijiaolian",   "keerjiaolian",   "kesanjiaolian", "kesijiaolian",  "M2keyijiaolian",
        "M2keerjiaolian", "M3YLJjiaolian", "M3WJJjiaolian", "M3ZTCjiaolian", "M3ZZJjiaolian"});

    // Buff ids stations, buildings and panels ask a staff member for.
    static constexpr auto AskedBuffIds = std::to_array<int>({
        1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25,
        26, 27, 28, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 53, 56, 57});

    // The first tutorial hire: the receptionist row, its tutorial buff and the starting money.
    static constexpr int TutorialStaffRow = 7;
    static constexpr int TutorialBuffId = 18;
    static constexpr int StartingMoney = 1000;

    // The map guide's cards: map 3 opens at five stars, map 2 at nine over all maps.
    static constexpr int MapUnlockRows = 4;
    static constexpr int Map3UnlockStarsAtMost = 5;
    static constexpr int Map2UnlockStarsAtMost = 9;

    static constexpr int SchoolClasses = 6;
    static constexpr int Map1SmallTasksAtLeast = 20;
    static constexpr auto SmallTaskKinds = std::to_array<int>({-1, 0, 1, 2, 3, 4, 5});
    static constexpr auto BigTaskKinds = std::to_array<int>({1, 2, 3, 4, 5, 6, 7});

    // Fixed keys of the key-value store a task label must not collide with.
    static constexpr auto StoredKeys = std::to_array<std::string_view>({
        "AdBoxCd",       "AdsBoxGuide",     "BGM",            "BigMiniGameTimes", "BigTask",
        "CanBreak",      "CarGuide",        "Daily",          "Daily1",           "DailyGuide",
        "DailyOver",     "Diamond",         "DicName",        "ExamGuide",        "ExamScore",
        "FindEventGuide", "FindEventId",    "FirstBuyCarage", "FirstMiniGame",    "GUIDE",
        "GameDay",       "GameTime",        "GodManCd",       "GodManGuide",      "GuideRepair",
        "GuideSpeedUp",  "HasGo2MiniGame",  "LevelId",        "Login",            "LoginTime_First",
        "LoginTimes",    "MGHP",            "Map1ExamCD",     "Map1MaxStudentCount", "Map1StarCount",
        "Map2Guide",     "NewVersion",      "OfflineTime",    "PassMiniGame_3",   "SFX",
        "SceneId",       "SchoolLevel",     "SpeedUpGuide",   "StaffMarketMode",  "StarGuide1",
        "StarGuide2",    "StarGuide9",      "SuperStaff",     "Superise01",       "Superise01PassTime",
        "TemporaryMoney", "TryMiniGame",    "UITop",          "UnlockMap3",       "Vibrate",
        "Guide4New",     "FirstEnterGame"});

    // Clips the student states and the stations play on every student and passer-by model.
    static constexpr auto StudentClips = std::to_array<std::string_view>({
        "walk",  "run",    "limpwalk", "idle1",       "idle2",         "lineup",        "checkout",
        "sitidle1", "usepc1", "urinal", "squattoilet", "europeantoilet", "wash",       "lie",
        "siteat", "walkandfood", "lineupandfood", "walkandbasket", "buyandchoise", "drivemotuo"});

    // GameData rows the game reads by id.
    static constexpr auto AdsParameterRows = std::to_array<int>({1, 5, 6, 8, 9, 10, 13, 15});
    static constexpr auto NormalEventIds = std::to_array<std::string_view>({"1", "2", "3", "4"});
    static constexpr int ToastStates = 73;  // student states 0 .. 72
    static constexpr int DailyEntries = 7;
    static constexpr int MaxLocalNotifications = 2;
    static constexpr auto NameLanguages = std::to_array<int>({40, 41, 10});
    // FindEvent lists by map index: map 2 reads Map2, map 3 reads Map1.
    static constexpr auto FindEventListOfMap = std::to_array<std::string_view>({"Map0", "Map2", "Map1"});
};

}  // namespace GF
