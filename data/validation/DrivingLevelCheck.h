#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"

#include <cstddef>
#include <string>

namespace GF {

// The driving course's level templates (bundle "minigamelv", "lv" + id for every id of
// Config::MiniGameLevelID), read as written, before a player meets them:
// - exactly one object tagged "Player", the car's body: the car (CarControl, Body) has it as its
//   first child with a box, the car clips on the body's first child, front wheels ("F_Wheel", the
//   ones CarControl.wheels names) and back wheels ("B_Wheel") with boxes, and two RayScript
//   sensors tagged "Forward" or "Back";
// - an end: a goal (CollisionCheck isNormoal with a trigger) or a parking spot (CheWei) whose
//   targets, after the spot's re-tagging, answer the tag of each sensor, with a trigger the
//   wheels cross to switch the sensors on;
// - the end reachable from the car's start: a search over a grid of the course, every cell the
//   car's half width clear of the solid course obstacles (barrier arms and pedestrians move
//   away, so they do not block);
// - every trigger other than a traffic light's stop line lies below the car's body (its top at
//   or under the body's bottom) and reaches above the wheels' bottom: a wheel enters it, the
//   body never does (a body entering one costs a life);
// - pedestrians walk at most 1 unit/s (0.02 units a physics step against an arrival window of
//   0.01) and face their end point, so they arrive and never step over it.
class DrivingLevelCheck {
public:
    DrivingLevelCheck(const LoadedContent& content, ContentProblems& problems)
        : m_content(content), m_problems(problems)
    {
    }

    // The number of levels without a problem.
    std::size_t CheckAll();
    // One level template's text; false when it has a problem (reported under `file`).
    bool CheckLevel(const std::string& file, const std::string& text);

private:
    bool CheckLevelTree(const std::string& file, const std::string& text);

    const LoadedContent& m_content;
    ContentProblems& m_problems;
};

}  // namespace GF
