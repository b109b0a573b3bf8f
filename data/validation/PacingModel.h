#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/SchoolMaps.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace GF {

// A player on paper: from a map's first entry, always the money step with the best income gain
// per price (a new building scored with its best first equipment), paid by the running income
// every 10 s and, when asked, an exam every 6.5 minutes paid at x1. Diamond steps are taken as
// soon as nothing bought with money is left, since the big tasks pay for them. The minutes it
// takes to each star show where the tables make a player wait.
class PacingModel {
public:
    static constexpr double LastBandBudget = 0.40;  // share of a map's time from 4 to 5 stars
    static constexpr double LongestWaitBudget = 60.0;  // minutes of saving for one purchase
    static constexpr double ExamEveryMinutes = 6.5;

    struct Run {
        int mapIndex = 0;
        bool exams = false;
        std::array<std::optional<double>, 5> starMinutes;  // minutes to star 1..5
        double longestWait = 0.0;  // minutes between two purchases
        double longestWaitAt = 0.0;
        int diamondSteps = 0;
        bool examsRan = false;
        std::optional<double> LastBandShare() const;
    };

    PacingModel(const LoadedContent& content, const SchoolMaps& maps);

    Run Play(int mapIndex, bool exams) const;
    // Whether an exam can start on the map's first visit: the exam is offered when the main
    // screen enters with it available, or a building whose opening starts the countdown can be
    // built.
    bool ExamCanStart(int mapIndex) const;
    // The stars the map shows on its first entry.
    int StartStars(int mapIndex) const;
    // The table per map and the minutes of play to each map card; adds a problem for a last band
    // over its budget and for a purchase saved for too long.
    std::string Table(ContentProblems* problems) const;

private:
    struct State;
    struct Step;

    bool Ready() const;
    State Start(int mapIndex) const;
    int Stars(int mapIndex, int exp, int totalExp) const;
    double Income(const State& state) const;
    double BuildingGain(const State& state, std::size_t building) const;
    bool ExamAvailable(const State& state) const;
    // Pays the exam at x1 and moves the school's score, class and places with it.
    int ExamMoney(State& state, double income) const;
    std::vector<Step> Candidates(const State& state, bool diamonds) const;
    void Take(State& state, const Step& step) const;

    const LoadedContent& m_content;
    const SchoolMaps& m_maps;
};

}  // namespace GF
