#pragma once

#include "data/validation/ContentProblems.h"

#include <filesystem>
#include <string>
#include <vector>

namespace GF {

// Checks that every panel template of the "uiprefab" bundle names the widgets its panel
// binds. The panel is the behaviour on the template's root named like the template; the
// widgets it binds are the object references its type declares among its fields, so the
// check reads them from the code itself and cannot fall behind it. Each must be set, and
// must name an object called like the field (the name the panel's design gives it).
class PanelWidgetCheck {
public:
    static constexpr const char* kBundle = "uiprefab";

    PanelWidgetCheck(std::filesystem::path contentRoot, ContentProblems& problems);

    void CheckAll();

    // The object references a registered behaviour type declares, in declaration order;
    // empty for an unknown type.
    static std::vector<std::string> BoundWidgets(const std::string& type);

private:
    std::filesystem::path m_root;
    ContentProblems& m_problems;
};

}  // namespace GF
