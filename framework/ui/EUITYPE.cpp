/*
 * Gives a panel type's name by using the enum value as an index into a table. The names stand five
 * to a row in enum order, so value 27 is in the sixth row, third place: "UIOffline".
 */
#include "framework/ui/EUITYPE.h"

#include <array>

namespace {

// The size is fixed by EUITYPECount: too many names fail to compile, but too few leave empty names
// at the end. A new panel needs its enum member, the count and its name changed together.
constexpr std::array<std::string_view, EUITYPECount> kNames{
    "UIEquipmentLevelUp", "UIScore",       "UIBuild",       "UIStar",          "UIBuildStatistics",
    "UISubjectUnlock",    "UISetting",     "UIGoExam1",     "UIGoExam2",       "UIMain",
    "UILoading",          "UIStudentInfo", "UIChoseCar",    "UIGamming",       "UIReturn",
    "UILose",             "UIFinish",      "UITask",        "UITest",          "UIGo2MiniGame",
    "UIStaffMarket",      "UIGuide",       "UIAds",         "UIGetMoney",      "UIMiniGame",
    "UIBuyHp",            "UIDaily",       "UIOffline",     "UIPickUp",        "UINpcEvent",
    "UIGGL",              "UIMapGuide",    "UISpeedUp",     "UIRepair",        "UICloud",
    "UIAntiAddiction",    "UIAntiShow",    "UINetCheck",    "UITemporary",     "UIExamResult",
    "UIRank",             "UITuiTuResult", "UITuiTu",       "UIZendrel",       "UIGodMan",
    "UISuperise",         "UIAdsBox",      "UIShop",
};

}  // namespace

std::string_view EUITYPEName(EUITYPE type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= EUITYPECount) return {};
    return kNames[static_cast<std::size_t>(index)];
}
