/*
 * Pins the panel and layer enums to fixed numbers and, for panels, to fixed names. The expected
 * members stand in a list whose order is the numbering, and one loop compares each position with
 * the member's value and its looked-up name. Numbers just outside the range must give an empty
 * name.
 */
#include "framework/ui/EUILEVELTYPE.h"
#include "framework/ui/EUITYPE.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The member names are the template names in "uiprefab" and the values are stored and sent
// by number, so both must stay exactly as the game ships them.
TEST(EUITYPETest, MembersKeepTheirValuesAndTemplateNames)
{
    using enum EUITYPE;
    // A member's place here is its expected value: UIEquipmentLevelUp is 0, UIMain is 9 and UIShop
    // is 47. A row put in the middle would shift the expected value of each row after it, so a new
    // member belongs at the end.
    const std::vector<std::pair<EUITYPE, const char*>> members = {
        {UIEquipmentLevelUp, "UIEquipmentLevelUp"}, {UIScore, "UIScore"},
        {UIBuild, "UIBuild"},                       {UIStar, "UIStar"},
        {UIBuildStatistics, "UIBuildStatistics"},   {UISubjectUnlock, "UISubjectUnlock"},
        {UISetting, "UISetting"},                   {UIGoExam1, "UIGoExam1"},
        {UIGoExam2, "UIGoExam2"},                   {UIMain, "UIMain"},
        {UILoading, "UILoading"},                   {UIStudentInfo, "UIStudentInfo"},
        {UIChoseCar, "UIChoseCar"},                 {UIGamming, "UIGamming"},
        {UIReturn, "UIReturn"},                     {UILose, "UILose"},
        {UIFinish, "UIFinish"},                     {UITask, "UITask"},
        {UITest, "UITest"},                         {UIGo2MiniGame, "UIGo2MiniGame"},
        {UIStaffMarket, "UIStaffMarket"},           {UIGuide, "UIGuide"},
        {UIAds, "UIAds"},                           {UIGetMoney, "UIGetMoney"},
        {UIMiniGame, "UIMiniGame"},                 {UIBuyHp, "UIBuyHp"},
        {UIDaily, "UIDaily"},                       {UIOffline, "UIOffline"},
        {UIPickUp, "UIPickUp"},                     {UINpcEvent, "UINpcEvent"},
        {UIGGL, "UIGGL"},                           {UIMapGuide, "UIMapGuide"},
        {UISpeedUp, "UISpeedUp"},                   {UIRepair, "UIRepair"},
        {UICloud, "UICloud"},                       {UIAntiAddiction, "UIAntiAddiction"},
        {UIAntiShow, "UIAntiShow"},                 {UINetCheck, "UINetCheck"},
        {UITemporary, "UITemporary"},               {UIExamResult, "UIExamResult"},
        {UIRank, "UIRank"},                         {UITuiTuResult, "UITuiTuResult"},
        {UITuiTu, "UITuiTu"},                       {UIZendrel, "UIZendrel"},
        {UIGodMan, "UIGodMan"},                     {UISuperise, "UISuperise"},
        {UIAdsBox, "UIAdsBox"},                     {UIShop, "UIShop"},
    };
    // Both counts are checked before the loop, because a member added to the enum but not to this
    // list would otherwise go unnoticed.
    ASSERT_EQ(members.size(), 48u);
    ASSERT_EQ(EUITYPECount, 48);
    for (std::size_t value = 0; value < members.size(); ++value) {
        const auto& [member, name] = members[value];
        // The loop shares its two checks among the members, so the trace tells which one failed.
        SCOPED_TRACE(name);
        EXPECT_EQ(static_cast<int>(member), static_cast<int>(value));
        EXPECT_EQ(EUITYPEName(member), name);
    }
    // A number from a save or a template that names no member has no template either.
    EXPECT_EQ(EUITYPEName(static_cast<EUITYPE>(48)), "");
    // A negative number must be caught as well as one that is too large; a check against the count
    // alone would let a signed -1 through.
    EXPECT_EQ(EUITYPEName(static_cast<EUITYPE>(-1)), "");

    EXPECT_EQ(static_cast<int>(EUILEVELTYPE::Main), 0);
    EXPECT_EQ(static_cast<int>(EUILEVELTYPE::Middle), 1);
    EXPECT_EQ(static_cast<int>(EUILEVELTYPE::Tip), 2);
}
