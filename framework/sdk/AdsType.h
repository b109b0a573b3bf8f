#pragma once

#include <string_view>

// Reward-offer placements; the value is what callers pass. There is no member 0.
enum class AdsType {
    getmoney = 1,
    staffrenew = 2,
    event_tuhao = 3,
    event_wanghong = 4,
    weixiugong_1 = 5,
    offlinereward = 6,
    dailyreward = 7,
    pickevent = 8,
    examresults = 9,
    speedup = 10,
    fixcar = 11,
    curestudent = 12,
    lottery = 13,
    investorevent = 14,
    minigameheart = 15,
    minigamedoublereward = 16,
    taskdoublereward = 17,
    caishen = 18,
    xueyuan = 19,
    repair = 20,
    skiplevel = 21,
    npc_find = 22,
    npc_retry = 23,
    adsBox = 24,
    minigamedoublereward_fullAd = 25,
    luckmail = 26,
};

// The member's name ("getmoney"); empty for a value that names no member.
std::string_view AdsTypeName(AdsType type);
