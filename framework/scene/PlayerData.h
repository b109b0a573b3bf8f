/*
 * Gathers the store's key strings in one struct, so that code names a key through a constant the
 * compiler checks instead of a loose literal. The members are static, so no PlayerData object is
 * needed, and nothing here reads or writes the store. A changed string points at a different
 * entry, so a value saved under the old text would no longer be found.
 */
#pragma once

// The names of the game's store keys; each constant equals its own name.
struct PlayerData {
    // The constants are plain character pointers, so compare their text and not the pointers:
    // equal literals need not share an address.
    static constexpr const char* Map1Money = "Map1Money";
    static constexpr const char* Map1StarCount = "Map1StarCount";
    static constexpr const char* Map1CurStudentCount = "Map1CurStudentCount";
    static constexpr const char* Map1GraduateStudentCount = "Map1GraduateStudentCount";
    static constexpr const char* Map1TotalStudentCount = "Map1TotalStudentCount";
    static constexpr const char* Map1ExamCD = "Map1ExamCD";
    static constexpr const char* Map1MaxStudentCount = "Map1MaxStudentCount";
    static constexpr const char* Map1StudentData = "Map1StudentData";
    static constexpr const char* Map1TemporaryData = "Map1TemporaryData";
    // The same nine suffixes as the Map1 run, in the same order; the map number in the text keeps
    // the entries of the maps apart.
    static constexpr const char* Map2Money = "Map2Money";
    static constexpr const char* Map2StarCount = "Map2StarCount";
    static constexpr const char* Map2CurStudentCount = "Map2CurStudentCount";
    static constexpr const char* Map2GraduateStudentCount = "Map2GraduateStudentCount";
    static constexpr const char* Map2TotalStudentCount = "Map2TotalStudentCount";
    static constexpr const char* Map2ExamCD = "Map2ExamCD";
    static constexpr const char* Map2MaxStudentCount = "Map2MaxStudentCount";
    static constexpr const char* Map2StudentData = "Map2StudentData";
    static constexpr const char* Map2TemporaryData = "Map2TemporaryData";
    static constexpr const char* Map3Money = "Map3Money";
    static constexpr const char* Map3StarCount = "Map3StarCount";
    static constexpr const char* Map3CurStudentCount = "Map3CurStudentCount";
    static constexpr const char* Map3GraduateStudentCount = "Map3GraduateStudentCount";
    static constexpr const char* Map3TotalStudentCount = "Map3TotalStudentCount";
    static constexpr const char* Map3ExamCD = "Map3ExamCD";
    static constexpr const char* Map3MaxStudentCount = "Map3MaxStudentCount";
    static constexpr const char* Map3StudentData = "Map3StudentData";
    static constexpr const char* Map3TemporaryData = "Map3TemporaryData";
    // This key and the next three carry no map number, so each stands for one entry whatever the
    // map.
    static constexpr const char* Diamond = "Diamond";
    static constexpr const char* BGM = "BGM";
    static constexpr const char* SFX = "SFX";
    static constexpr const char* Vibrate = "Vibrate";
    // Numbered by map again: each map has a TaskData key and a separate BigTaskData key.
    static constexpr const char* Map1TaskData = "Map1TaskData";
    static constexpr const char* Map2TaskData = "Map2TaskData";
    static constexpr const char* Map3TaskData = "Map3TaskData";
    static constexpr const char* Map1BigTaskData = "Map1BigTaskData";
    static constexpr const char* Map2BigTaskData = "Map2BigTaskData";
    static constexpr const char* Map3BigTaskData = "Map3BigTaskData";
    static constexpr const char* OfflineTime = "OfflineTime";
    static constexpr const char* UITop = "UITop";
    static constexpr const char* AdBoxCd = "AdBoxCd";
};
