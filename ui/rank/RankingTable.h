#pragma once

#include "ui/rank/ExamResultChildOne.h"
#include "ui/rank/LevelRang.h"

#include <map>
#include <string>
#include <vector>

// The rival schools grouped by class (1 best .. 6 lowest), in table order, with each class's
// score range. The ranking board and the exam result both place the school through it.
class RankingTable {
public:
    static constexpr int kBestClass = 1;
    static constexpr int kLowestClass = 6;

    struct Rival {
        int type = 0;
        int score = 0;
        std::string name;
        std::string head;
    };

    explicit RankingTable(const std::vector<Rival>& rivals);
    // The "ExamResult" table of the running game, names localized.
    static RankingTable FromContent();

    // Rows of a class in table order; empty for a class without rivals.
    std::vector<ExamResultChildOne> Rows(int type) const;
    const std::map<int, LevelRang>& Ranges() const { return m_ranges; }
    // The class a cumulative score earns: the last class (in the order of first appearance)
    // whose range holds it, 1 at or above every class's top, else 6. No rivals: 6.
    int ClassOf(int score) const;

    // A stored class brought into 1..6, so a damaged save cannot index past the pictures.
    static int ClampClass(int type);
    // Localization id of a class title ("310010" class 1 .. "310005" class 6); "" outside 1..6.
    static std::string TitleId(int type);
    // The own row with this score put into rows (a previous own row removed), sorted by
    // score ascending; it stands above rivals of an equal score. Returns the inserted row.
    static ExamResultChildOne InsertSelf(std::vector<ExamResultChildOne>& rows, int score, const std::string& name);
    // The own school's shown name (localized "110000").
    static std::string SelfName();

private:
    std::vector<int> m_order;
    std::map<int, std::vector<ExamResultChildOne>> m_rows;
    std::map<int, LevelRang> m_ranges;
};
