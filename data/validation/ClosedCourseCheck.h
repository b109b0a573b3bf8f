#pragma once

#include "data/validation/ContentProblems.h"

#include <string>

namespace engine {
class AssetBundleManager;
}

namespace GF {

class MapTree;

// What a closed-course car finds in a map tree: every clip player under the car holds the
// course clips, and the course clips last what the drive waits for them, so a car is never
// seen driving one segment while it counts the time of another.
class ClosedCourseCheck {
public:
    ClosedCourseCheck(engine::AssetBundleManager& manager, ContentProblems& problems);

    // The tree of a map in `bundle`.
    void Check(const std::string& bundle, const MapTree& tree);

private:
    void CheckClip(const std::string& bundle, const std::string& file, const std::string& location,
                   const std::string& reference, float waits);

    engine::AssetBundleManager& m_manager;
    ContentProblems& m_problems;
};

}  // namespace GF
