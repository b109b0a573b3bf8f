#pragma once

#include <string>
#include <string_view>

namespace engine {
class Image;
}

// What the map events' popups share: localized texts and item icons.
class EventPopupKit {
public:
    // The text of a localization id; empty without a client.
    static std::string Text(std::string_view id);
    // The sprite `name` of bundle "eventicon" on image; a missing one is logged and leaves it.
    static void SetIcon(engine::Image* image, const std::string& name);
};
