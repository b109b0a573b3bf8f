#pragma once

#include <string_view>

// Panel types. A member's name is also the name of the panel's template in "uiprefab",
// so the spelling and the values must stay as they are.
enum class EUITYPE {
    UIEquipmentLevelUp = 0,
    UIScore = 1,
    UIBuild = 2,
    UIStar = 3,
    UIBuildStatistics = 4,
    UISubjectUnlock = 5,
    UISetting = 6,
    UIGoExam1 = 7,
    UIGoExam2 = 8,
    UIMain = 9,
    UILoading = 10,
    UIStudentInfo = 11,
    UIChoseCar = 12,
    UIGamming = 13,
    UIReturn = 14,
    UILose = 15,
    UIFinish = 16,
    UITask = 17,
    UITest = 18,
    UIGo2MiniGame = 19,
    UIStaffMarket = 20,
    UIGuide = 21,
    UIAds = 22,
    UIGetMoney = 23,
    UIMiniGame = 24,
    UIBuyHp = 25,
    UIDaily = 26,
    UIOffline = 27,
    UIPickUp = 28,
    UINpcEvent = 29,
    UIGGL = 30,
    UIMapGuide = 31,
    UISpeedUp = 32,
    UIRepair = 33,
    UICloud = 34,
    UIAntiAddiction = 35,
    UIAntiShow = 36,
    UINetCheck = 37,
    UITemporary = 38,
    UIExamResult = 39,
    UIRank = 40,
    UITuiTuResult = 41,
    UITuiTu = 42,
    UIZendrel = 43,
    UIGodMan = 44,
    UISuperise = 45,
    UIAdsBox = 46,
    UIShop = 47,
};

inline constexpr int EUITYPECount = 48;

// The member's name ("UIMain" for 9); empty for a value outside the enumeration.
std::string_view EUITYPEName(EUITYPE type);
