#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One card of the map list: the map's picture, texts, buildings and stars, and either its lock
// (the stars still needed), the marker of the map being played or the button that goes there.
class MapGuideChildOne : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    // Its child 0 is the template of a building picture.
    engine::Ref<engine::GameObject> iconLayout;
    std::vector<engine::Ref<engine::GameObject>> starts;
    engine::Ref<engine::GameObject> lockTip;
    engine::Ref<engine::Text> lockTipText;
    engine::Ref<engine::GameObject> currentLocation;
    engine::Ref<engine::GameObject> btnGo;
    engine::Ref<engine::Button> btnGoBtn;
    engine::Color lockTitleColor{};
    engine::Color lockContentColor{};
    engine::Color lockBgColor{};
    engine::Color unLockTitleColor{};
    engine::Color unLockContentColor{};
    engine::Color unLockBgColor{};

    int id = 0;

    // Fills the card of map-unlock row `rowId` for `totalStars` stars over all maps and
    // `mapStars` of this map.
    void Refresh(int rowId, int totalStars, int mapStars, bool isCurrent);
    // The row that cannot be played yet only says so; any other opens the cloud to its map.
    void OnClickGo();
    void Unwire();

    bool Locked() const { return _locked; }

    void fields(engine::FieldVisitor& v) override;

private:
    bool _locked = false;
    std::uint64_t _goListener = 0;
};
