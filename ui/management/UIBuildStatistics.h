#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine
namespace GF {
class Building;
}

class BuildingItem;
class StatisticItem;

// Two tabs over the current map: every facility with its price and a buy button while not
// built, and every built facility's income per minute under the school's total. Opened with
// [0] for the buildings tab, any other number for the statistics tab.
class UIBuildStatistics : public UIPopup {
public:
    engine::Ref<engine::CanvasGroup> CG;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Toggle> build;
    engine::Ref<engine::Toggle> statistics;
    engine::Ref<engine::GameObject> objBuildingPanel;
    engine::Ref<engine::GameObject> objStatisticsPanel;
    // Inactive row templates; rows are made under their parents, the list contents.
    engine::Ref<engine::GameObject> buildObjTemplate;
    engine::Ref<engine::GameObject> statisticsObjTemplate;
    // Left as the template sets it.
    engine::Ref<engine::Text> txtPay;
    engine::Ref<engine::Text> txtGain;

    // The rows made, in map order.
    std::vector<engine::Ref<BuildingItem>> BuildingRows;
    std::vector<engine::Ref<StatisticItem>> StatisticRows;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;

    void OnCloseClick();
    // Fade and pop out; whenGone runs once the panel is gone. Only the first close acts.
    void Close(std::function<void()> whenGone = {});
    // Closes this panel, then opens the build panel for the building.
    void OnBuildingBuyClick(GF::Building& building);
    void OnBuildingClick(bool on);
    void OnStatisticClick(bool on);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }

private:
    void InitData();
    engine::RectTransform* BuildingListContent() const;
    static void Select(engine::Toggle* up, engine::Toggle* down, float upX, float downX);

    engine::Tween m_fade;
    engine::Tween m_listTop;
    std::uint64_t m_closeListener = 0;
};
