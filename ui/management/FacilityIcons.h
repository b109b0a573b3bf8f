#pragma once

#include <string>

namespace engine {
class Image;
}

// Pictures the management panels pick by name from an icon bundle. A missing bundle or picture
// keeps the template's own picture (and is logged once per name): a missing icon never stops a panel.
class FacilityIcons {
public:
    static void Show(engine::Image& image, const std::string& bundle, const std::string& name);
};
