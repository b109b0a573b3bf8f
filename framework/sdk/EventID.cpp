/*
 * Maps an event to its name by position in a table of 35 entries. The order must match the enum
 * values 0 to 34: a name inserted in the middle would shift those after it and report events under
 * the wrong names.
 */
#include "framework/sdk/EventID.h"

#include <array>

std::string_view EventIDName(EventID id)
{
    static constexpr std::array<std::string_view, 35> names = {
        "exit_in1s",
        "exit_in5s",
        "exit_in20s",
        "exit_in60s",
        "taskCmpPlayer",
        "task_entryBtn",
        "minigame_entryBtn",
        "minigameK2_beginLv",
        "minigameK2_cmpLv",
        "minigameK2_failLv",
        "minigamek2_giveuplv",
        "minigamek2_skiplv",
        "minigameK3_beginLv",
        "minigameK3_cmpLv",
        "minigamek3_giveuplv",
        "minigameK3_quitLv",
        "exam_entryBtn",
        "exam_nextBtn",
        "exam_goexamBtn",
        "ads_show",
        "af_ad_click",
        "af_ad_reward",
        "af_ad_fail",
        "map2_go",
        "income",
        "openGM",
        "examtask",
        "af_ad_success",
        "af_ad_complete",
        "af_task",
        "af_complete_newbie",
        "af_login2day",
        "minigameK2_entryBtn",
        "minigameK3_entryBtn",
        "exam_showBtn",
    };
    const int value = static_cast<int>(id);
    // Here 0 is valid and gives "exit_in1s"; 35 is the first value rejected above. The empty
    // result makes ThinkingSDK::SendEvent return without sending.
    if (value < 0 || value >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(value)];
}
