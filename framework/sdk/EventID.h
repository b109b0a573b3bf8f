#pragma once

#include <string_view>

// Analytics events; the member's name is the event name sent.
enum class EventID {
    exit_in1s = 0,
    exit_in5s = 1,
    exit_in20s = 2,
    exit_in60s = 3,
    taskCmpPlayer = 4,
    task_entryBtn = 5,
    minigame_entryBtn = 6,
    minigameK2_beginLv = 7,
    minigameK2_cmpLv = 8,
    minigameK2_failLv = 9,
    minigamek2_giveuplv = 10,
    minigamek2_skiplv = 11,
    minigameK3_beginLv = 12,
    minigameK3_cmpLv = 13,
    minigamek3_giveuplv = 14,
    minigameK3_quitLv = 15,
    exam_entryBtn = 16,
    exam_nextBtn = 17,
    exam_goexamBtn = 18,
    ads_show = 19,
    af_ad_click = 20,
    af_ad_reward = 21,
    af_ad_fail = 22,
    map2_go = 23,
    income = 24,
    openGM = 25,
    examtask = 26,
    af_ad_success = 27,
    af_ad_complete = 28,
    af_task = 29,
    af_complete_newbie = 30,
    af_login2day = 31,
    minigameK2_entryBtn = 32,
    minigameK3_entryBtn = 33,
    exam_showBtn = 34,
};

// The member's name ("openGM"); empty for a value that names no member.
std::string_view EventIDName(EventID id);
