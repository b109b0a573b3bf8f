/*
 * Holds twelve numbered floats under an Id and a Name, so that offers with different needs share
 * one record shape. What a number means is up to the code that reads it. Fields hands each member
 * to a visitor together with its JSON key.
 */
#pragma once

#include <string>

namespace GF {

// Parameters of one offer or feature, found by Id ("GameData/AdsParameter.json").
struct AdsParameter {
    int Id = 0;
    std::string Name;
    float Parameter1 = 0.f;
    float Parameter2 = 0.f;
    float Parameter3 = 0.f;
    float Parameter4 = 0.f;
    float Parameter5 = 0.f;
    float Parameter6 = 0.f;
    float Parameter7 = 0.f;
    float Parameter8 = 0.f;
    float Parameter9 = 0.f;
    float Parameter10 = 0.f;
    float Parameter11 = 0.f;
    float Parameter12 = 0.f;

    // Self can be const or not, so one list can serve both reading and writing. A key that differs
    // from the one in the file would no longer match its value.
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Id", self.Id);
        v("Name", self.Name);
        v("Parameter1", self.Parameter1);
        v("Parameter2", self.Parameter2);
        v("Parameter3", self.Parameter3);
        v("Parameter4", self.Parameter4);
        v("Parameter5", self.Parameter5);
        v("Parameter6", self.Parameter6);
        v("Parameter7", self.Parameter7);
        v("Parameter8", self.Parameter8);
        v("Parameter9", self.Parameter9);
        v("Parameter10", self.Parameter10);
        v("Parameter11", self.Parameter11);
        v("Parameter12", self.Parameter12);
    }
};

}  // namespace GF
