#pragma once

#include <string>
#include <string_view>

// The saved record of one person on the map: passer-by, enrolled or temporary student.
// Plain data; the agent that walks it around writes its state into it.
struct StudentData {
    std::string Id;
    int Sex = 0;
    std::string Name;
    float SubjectOneSpeed = 0.f;
    float SubjectTwoSpeed = 0.f;
    float SubjectThreeSpeed = 0.f;
    float SubjectFourSpeed = 0.f;
    float Period = 0.f;
    float Repletion = 50.f;
    bool IsPassSubjectOne = false;
    bool IsPassSubjectTwo = false;
    bool IsPassSubjectThree = false;
    bool IsPassSubjectFour = false;
    bool HasPayOne = false;
    bool HasPayTwo = false;
    bool HasPayThree = false;
    bool HasPayFour = false;
    bool IsTemporary = false;
    float NeedGain = 0.f;
    float Gain = 0.f;
    std::string Password;
    int curState = 0;
    bool hasLilun = false;

    // For the JSON reader: a record as the file gives it.
    StudentData() = default;
    // A new person made from a character model ("xueyuannan1_1").
    explicit StudentData(std::string id);

    // The person becomes a passer-by again: skills, fullness and flags cleared.
    void ResetData();

    // The number between the first and second "_" of a model name; -1 when the name has no
    // such number (the shipped models always have one).
    static int SexOf(std::string_view modelName);

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Id", self.Id);
        v("Sex", self.Sex);
        v("Name", self.Name);
        v("SubjectOneSpeed", self.SubjectOneSpeed);
        v("SubjectTwoSpeed", self.SubjectTwoSpeed);
        v("SubjectThreeSpeed", self.SubjectThreeSpeed);
        v("SubjectFourSpeed", self.SubjectFourSpeed);
        v("Period", self.Period);
        v("Repletion", self.Repletion);
        v("IsPassSubjectOne", self.IsPassSubjectOne);
        v("IsPassSubjectTwo", self.IsPassSubjectTwo);
        v("IsPassSubjectThree", self.IsPassSubjectThree);
        v("IsPassSubjectFour", self.IsPassSubjectFour);
        v("HasPayOne", self.HasPayOne);
        v("HasPayTwo", self.HasPayTwo);
        v("HasPayThree", self.HasPayThree);
        v("HasPayFour", self.HasPayFour);
        v("IsTemporary", self.IsTemporary);
        v("NeedGain", self.NeedGain);
        v("Gain", self.Gain);
        v("Password", self.Password);
        v("curState", self.curState);
        v("hasLilun", self.hasLilun);
    }
};
