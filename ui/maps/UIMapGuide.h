#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class MapGuideChildOne;

// The map list: one card per map in the order map 1, map 3, map 2 and the map still to come,
// with the stars of all maps over the shown maximum. Opened by the main screen with the total
// stars, the maximum, the stars of each card, the map being played and the number of cards.
class UIMapGuide : public UIPopup {
public:
    // Where the list stands while the frame pops in or out.
    static constexpr float kListY = 432.5f;

    engine::Ref<engine::CanvasGroup> CG;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Text> titleStartText;
    // Its child 0 is the card template.
    engine::Ref<engine::RectTransform> mapParent;
    engine::Ref<engine::Button> btnClose;

    std::vector<engine::Ref<MapGuideChildOne>> coms;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;
    // Closes the list with its fade; acts only while the list has the focus.
    void OnClickClose();

    // The card of map-unlock row `rowId` for list position `index` (map 3 before map 2).
    static int RowIdAt(int index);
    // The list position of the card of the map with this index.
    static int RowOfMap(int sceneIndex);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }
    void update() override;

private:
    void Fill(int totalStars, int maxStars, const std::vector<int>& stars, int sceneIndex, int rows);

    engine::Tween _fade;
    std::uint64_t _closeListener = 0;
};
