/*
 * Turns a placement value into its text by indexing a fixed table. The table must follow the enum
 * order; slot 0 is a filler because the members start at 1, so 13 gives "lottery".
 */
#include "framework/sdk/AdsType.h"

#include <array>

std::string_view AdsTypeName(AdsType type)
{
    static constexpr std::array<std::string_view, 27> names = {
        "",
        "getmoney",
        "staffrenew",
        "event_tuhao",
        "event_wanghong",
        "weixiugong_1",
        "offlinereward",
        "dailyreward",
        "pickevent",
        "examresults",
        "speedup",
        "fixcar",
        "curestudent",
        "lottery",
        "investorevent",
        "minigameheart",
        "minigamedoublereward",
        "taskdoublereward",
        "caishen",
        "xueyuan",
        "repair",
        "skiplevel",
        "npc_find",
        "npc_retry",
        "adsBox",
        "minigamedoublereward_fullAd",
        "luckmail",
    };
    const int value = static_cast<int>(type);
    // A cast can put a number outside the members into the enum, so the range is tested before
    // indexing; 0 and 27 are both rejected.
    if (value < 1 || value >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(value)];
}
