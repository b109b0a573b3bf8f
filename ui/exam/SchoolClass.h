#pragma once

#include <string>
#include <vector>

namespace GF {
class DRExamResult;
}

// The school classes of the "ExamResult" table: 1 best .. 6 lowest, each spanning the scores
// of its rival schools. A stored class outside 1..6 is read as 6, never as an index.
class SchoolClass {
public:
    static constexpr int kBest = 1;
    static constexpr int kLowest = 6;

    struct Range {
        int type = 0;
        int max = 0;
        int min = 99999999;
    };

    // The ranges in the order of each class's first row.
    static std::vector<Range> Ranges(const std::vector<const GF::DRExamResult*>& rows);
    // The class a cumulative score reaches: the last range holding it, 1 at or above every
    // range's top, else 6.
    static int OfScore(const std::vector<Range>& ranges, int score);
    static int Clamp(int type);
    // The class title's localization id ("310010" for class 1 .. "310005" for 6).
    static std::string TitleId(int type);
    // The no-change marker's rank: index of the last row scoring below the score, or the count.
    static int RankOf(const std::vector<const GF::DRExamResult*>& rows, int score);

    // The table's rows in table order (empty when it is not loaded).
    static std::vector<const GF::DRExamResult*> TableRows();
    // The stored class and score of map index sceneIndex.
    static int StoredClass(int sceneIndex);
    static int StoredScore(int sceneIndex);
};
