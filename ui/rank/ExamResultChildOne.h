#pragma once

#include <string>

// One school in a class's ranking list.
struct ExamResultChildOne {
    int score = 0;
    std::string name;
    // Picture in bundle "headicon"; the own school's is "1".
    std::string head;
    bool isSelf = false;
    // 0 = top of the list; set when the list lays its rows out.
    int rank = 0;
};
