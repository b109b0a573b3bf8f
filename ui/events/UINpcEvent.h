#pragma once

#include "data/FindEventData.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

// The find-item event's popup: the offer (state 0), the running search (1) or the failed search
// with its retry (2).
class UINpcEvent : public UIPopup {
public:
    int UIState = 0;
    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Image> imgBg;
    std::vector<engine::AssetRef<engine::Sprite>> spBgs;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> objFail;
    engine::Ref<engine::Button> btnGiveUp;
    engine::Ref<engine::Button> btnMore;
    engine::Ref<engine::GameObject> objClock;
    GF::FindEventData data;
    bool isMore = false;

    // [FindEventData, int state]
    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnGetClick();
    void OnMoreClick();
    void Close();

    // Text id with "XX" as the item's and "YY" as the building's localized name.
    static std::string EventText(const std::string& id, const GF::FindEventData& event);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
    void update() override;
};
