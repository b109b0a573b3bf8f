/*
 * Gives senders and listeners one shared spelling for each notification, so a mistyped constant
 * fails to compile where a mistyped string would just reach no one. The groups record what each
 * notification carries, and both sides must agree on it, since the compiler does not check a body
 * against its name. Compare a constant with a std::string such as Name(); using == on two of these
 * pointers compares addresses, not text.
 */
#pragma once

namespace GF::MVC {

// The notification names, one constant per name; the constant is the name without its
// "MSG_" prefix. Compared by exact, case-sensitive equality.
struct MSG {
    // No body.
    static constexpr const char* InitOver = "InitOver";
    // Those without a body are handled on arrival alone; there is no value for the handler to
    // read.
    static constexpr const char* ChangeData = "MSG_ChangeData";
    static constexpr const char* ReCheckMoney = "MSG_ReCheckMoney";
    static constexpr const char* EnableExam = "MSG_EnableExam";
    static constexpr const char* StarUp = "MSG_StarUp";
    static constexpr const char* UpdateTaskMsg = "MSG_UpdateTaskMsg";
    static constexpr const char* ResetTaskPos = "MSG_ResetTaskPos";
    static constexpr const char* ExamBack = "MSG_ExamBack";
    static constexpr const char* StopExamTask = "MSG_StopExamTask";
    static constexpr const char* EnterMiniGame2 = "MSG_EnterMiniGame2";
    // Spelled with a capital S, as is ReSetGetMoney, while ResetTaskPos and ResetCamera have a
    // small one; the strings differ in the same way.
    static constexpr const char* ReSetMiniGame = "MSG_ReSetMiniGame";
    static constexpr const char* ChangeUITop = "MSG_ChangeUITop";
    static constexpr const char* ReSetGetMoney = "MSG_ReSetGetMoney";
    static constexpr const char* BuyHp = "MSG_BuyHp";
    static constexpr const char* StopMiniAudio = "MSG_StopMiniAudio";
    static constexpr const char* ClickGodMan = "MSG_ClickGodMan";
    static constexpr const char* BuildEquipment = "MSG_BuildEquipment";
    static constexpr const char* HasRoad = "MSG_HasRoad";
    // The twelve names from here to C14 are matched separately, so a listener that wants several
    // has to list each one.
    static constexpr const char* A11 = "MSG_A11";
    static constexpr const char* A12 = "MSG_A12";
    static constexpr const char* A13 = "MSG_A13";
    static constexpr const char* A14 = "MSG_A14";
    static constexpr const char* B11 = "MSG_B11";
    static constexpr const char* B12 = "MSG_B12";
    static constexpr const char* B13 = "MSG_B13";
    static constexpr const char* B14 = "MSG_B14";
    static constexpr const char* C11 = "MSG_C11";
    static constexpr const char* C12 = "MSG_C12";
    static constexpr const char* C13 = "MSG_C13";
    static constexpr const char* C14 = "MSG_C14";
    static constexpr const char* CarBreak = "MSG_CarBreak";
    static constexpr const char* CarRepair = "MSG_CarRepair";
    static constexpr const char* SaveData = "MSG_SaveData";
    // Not the same message as RefreshData further down, which has its own string.
    static constexpr const char* RefreshEquipmentData = "MSG_RefreshEquipmentData";

    // No body or a boxed int (the view size).
    static constexpr const char* ResetCamera = "MSG_ResetCamera";

    // Boxed bool.
    static constexpr const char* ShieldCamera = "MSG_ShieldCamera";
    // For this group the arrival does not tell the state: one name serves for true and false, so
    // the handler reads the body.
    static constexpr const char* MiniGame = "MSG_MiniGame";
    static constexpr const char* MiniGameState = "MSG_MiniGameState";
    static constexpr const char* GetMiniGameKey = "MSG_GetMiniGameKey";
    static constexpr const char* ShowLevelUpPanel = "MSG_ShowLevelUpPanel";
    static constexpr const char* SpeedUp = "MSG_SpeedUp";

    // Boxed int.
    static constexpr const char* AddExp = "MSG_AddExp";
    // NotificationValue keeps int and float as separate kinds, so send 3 here, not 3.0f;
    // ChangeVolume below is the reverse.
    static constexpr const char* ShowStar = "MSG_ShowStar";

    // Boxed float.
    static constexpr const char* ChangeVolume = "MSG_ChangeVolume";

    // The student a station served.
    static constexpr const char* RegistrComplete = "MSG_RegistrComplete";
    // Unlike ReCheckMoney, this carries a body. Names match as a whole and not by prefix, so a
    // listener for one does not hear the other.
    static constexpr const char* ReCheck = "MSG_ReCheck";
    static constexpr const char* SubjectOneComplete = "MSG_SubjectOneComplete";
    static constexpr const char* SubjectTwoComplete = "MSG_SubjectTwoComplete";
    static constexpr const char* SubjectThreeComplete = "MSG_SubjectThreeComplete";
    static constexpr const char* SubjectFourComplete = "MSG_SubjectFourComplete";
    static constexpr const char* ToiletWashing = "MSG_ToiletWashing";
    static constexpr const char* DiningHallPay = "MSG_DiningHallPay";
    // The small h is in the string too, unlike DiningHallPay, so a hand-typed
    // "MSG_DiningHallComplete" would not match.
    static constexpr const char* DininghallComplete = "MSG_DininghallComplete";
    static constexpr const char* ShopOver = "MSG_ShopOver";
    static constexpr const char* ShopComplete = "MSG_ShopComplete";
    static constexpr const char* MedicalComplete = "MedicalComplete";  // no prefix, as the game has always sent it
    static constexpr const char* YLJComplete = "MSG_YLJComplete";
    static constexpr const char* WJJComplete = "MSG_WJJComplete";
    static constexpr const char* ZTCComplete = "MSG_ZTCComplete";
    static constexpr const char* ZZJComplete = "MSG_ZZJComplete";
    static constexpr const char* SCComplete = "MSG_SCComplete";

    // An equipment id.
    static constexpr const char* RecruitStaff = "MSG_RecruitStaff";
    // The body identifies the equipment, not a member of staff.
    static constexpr const char* ChangeStaff = "MSG_ChangeStaff";
    static constexpr const char* FireStaff = "MSG_FireStaff";

    // A vehicle behaviour.
    static constexpr const char* FollowObj = "MSG_FollowObj";

    // Parameter arrays: [game object, boxed int view size]; [equipment id, staff record or "1"].
    static constexpr const char* FocusObj = "MSG_FocusObj";
    // Sent with the vector overload of SendNotification, so the handler takes the values from
    // Param() by position and Body() stays empty. The order of the slots is part of the contract.
    static constexpr const char* MoveCamera = "MSG_MoveCamera";
    static constexpr const char* UpdateStaffInfo = "MSG_UpdateStaffInfo";

    // Heard by some listener, sent by nobody.
    static constexpr const char* UpdateMinGain = "MSG_UpdateMinGain";
    // A handler for one of these stays idle until some code sends the name.
    static constexpr const char* Graduate = "MSG_Graduate";
    static constexpr const char* ToiletComplete = "MSG_ToiletComplete";
    static constexpr const char* PlayAds = "MSG_PlayAds";
    static constexpr const char* ShowAddMoneyEffect = "MSG_ShowAddMoneyEffect";
    static constexpr const char* NpcEventFail = "MSG_NpcEventFail";
    static constexpr const char* OpenStaffMarket = "MSG_OpenStaffMarket";

    // Unused by the game.
    static constexpr const char* RefreshData = "MSG_RefreshData";
    static constexpr const char* LilunComplete = "MSG_LilunComplete";
    static constexpr const char* LevelUp = "MSG_LevelUp";
    static constexpr const char* OpenAdsBox = "MSG_OpenAdsBox";
};

}  // namespace GF::MVC
