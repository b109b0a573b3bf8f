/*
 * Fills and runs a two-tab popup over the current map's buildings. Init attaches the tab
 * listeners, lets InitData make the rows, and then lays out the tab asked for. Each building gets
 * a row in the first list, and a built one also gets a row in the second. A row's callbacks lead
 * back to OnBuildingBuyClick or Close, and the build panel opens from the close callback, after
 * this panel has gone. The opening and closing fades share m_fade, so one must be killed before
 * the other starts.
 */
#include "ui/management/UIBuildStatistics.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/management/BuildingItem.h"
#include "ui/management/StatisticItem.h"

#include <utility>

namespace {

// The selected tab stands 13 units above the other.
constexpr float kTabUp = 378.f;
constexpr float kTabDown = 365.f;
// Each tab keeps its own x whether selected or not; selection changes just the height and the
// label colour.
constexpr float kBuildTabX = -154.9f;
constexpr float kStatisticsTabX = 155.7f;
constexpr engine::Color kSelectedLabel{0.f, 81 / 255.f, 1.f, 1.f};
constexpr engine::Color kOtherLabel{21 / 255.f, 57 / 255.f, 116 / 255.f, 1.f};
// Statistics rows stand before the list's last two children.
constexpr std::size_t kTrailingChildren = 2;

// Moves a tab and recolours its label; a missing toggle or label is passed over, so a template
// with one tab still works.
void Place(engine::Toggle* toggle, float x, float y, engine::Color label)
{
    if (!toggle) return;
    toggle->gameObject().transform().setLocalPosition({x, y, 0.f});
    if (engine::Text* text = toggle->gameObject().getComponentInChildren<engine::Text>(true)) text->setColor(label);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void UIBuildStatistics::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("CG", CG);
    v.field("Bg", Bg);
    v.field("btnClose", btnClose);
    v.field("build", build);
    v.field("statistics", statistics);
    v.field("objBuildingPanel", objBuildingPanel);
    v.field("objStatisticsPanel", objStatisticsPanel);
    v.field("buildObjTemplate", buildObjTemplate);
    v.field("statisticsObjTemplate", statisticsObjTemplate);
    v.field("txtPay", txtPay);
    v.field("txtGain", txtGain);
}

void UIBuildStatistics::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    // Both tab listeners are attached before the toggle is switched below, because that switch is
    // what lays out the tab.
    if (build) build->onValueChanged().addListener(*this, [this](bool on) { OnBuildingClick(on); });
    if (statistics) statistics->onValueChanged().addListener(*this, [this](bool on) { OnStatisticClick(on); });
    InitData();
    // A missing parameter, or one that holds no int, counts as 0 and opens the buildings tab.
    const int* tab = param.empty() ? nullptr : param[0].tryGet<int>();
    const bool statisticsTab = tab && *tab != 0;
    engine::Toggle* shown = statisticsTab ? statistics.get() : build.get();
    if (!shown) return;
    // Already on in the template: switching it on again is not heard, so the tab is laid out here.
    const bool wasOn = shown->isOn();
    shown->setIsOn(true);
    if (wasOn) statisticsTab ? OnStatisticClick(true) : OnBuildingClick(true);
}

// Makes the rows of both lists in one pass over the map. Rows are added to BuildingRows and
// StatisticRows without clearing them, so it is meant to run once per panel, from Init.
void UIBuildStatistics::InitData()
{
    GF::Map* map = GF::Map::Instance.get();
    if (!map) return;
    // The total refreshes every built building's gain: taken first, so the rows show the gains
    // the total is made of, not the ones from before.
    const int total = map->GetTotalGain(0);
    engine::Scene& scene = gameObject().scene();
    for (const engine::Ref<GF::Building>& entry : map->Buildings) {
        GF::Building* building = entry.get();
        if (!building) continue;
        if (const engine::GameObject* original = buildObjTemplate.get()) {
            engine::GameObject& row = scene.instantiate(*original, original->parent());
            // The template is inactive and so is its copy, which has to be switched on before it
            // shows.
            row.setActive(true);
            if (BuildingItem* item = row.getComponent<BuildingItem>()) {
                // The callbacks hold a Ref instead of this and test it on each call, so a call
                // that comes after the panel has gone does nothing.
                const engine::Ref<UIBuildStatistics> self(*this);
                item->Init(
                    *building,
                    [self](GF::Building& b) {
                        if (UIBuildStatistics* panel = self.get()) panel->OnBuildingBuyClick(b);
                    },
                    [self](std::function<void()> whenGone) {
                        if (UIBuildStatistics* panel = self.get()) panel->Close(std::move(whenGone));
                    });
                BuildingRows.emplace_back(*item);
            }
        }
        // An unbuilt facility earns nothing yet, so it gets no row in the statistics list.
        if (building->Level <= 0) continue;
        if (const engine::GameObject* original = statisticsObjTemplate.get()) {
            engine::GameObject& row = scene.instantiate(*original, original->parent());
            row.setActive(true);
            if (StatisticItem* item = row.getComponent<StatisticItem>()) {
                item->Init(*building);
                StatisticRows.emplace_back(*item);
            }
            // A new row starts as the last child and moves up past the two trailing ones. With
            // five children already there it arrives at index 5 and goes to 3, leaving the old
            // last two behind it. The size test keeps the unsigned subtraction from wrapping in a
            // list with fewer children.
            if (const std::size_t at = row.siblingIndex(); at >= kTrailingChildren) row.setSiblingIndex(at - kTrailingChildren);
        }
    }
    if (txtGain) txtGain->setText(GF::GFUtil::Instance().FormatCurrency(static_cast<float>(total), 2) + "/min");
}

// The list content is the parent of the building row template; the result is null when the
// template, its parent or the RectTransform is missing.
engine::RectTransform* UIBuildStatistics::BuildingListContent() const
{
    const engine::GameObject* row = buildObjTemplate.get();
    const engine::GameObject* content = row ? row->parent() : nullptr;
    return content ? content->getComponent<engine::RectTransform>() : nullptr;
}

void UIBuildStatistics::OnEnter()
{
    UIPopup::OnEnter();
    if (engine::CanvasGroup* group = CG.get())
        m_fade = engine::UiTweens::fade(*group, 1.f, kMotionSeconds).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    // The list opens at its top, whatever the rows' layout did during the pop.
    const engine::Ref<UIBuildStatistics> self(*this);
    // The tweened number itself is ignored. The tween serves as a callback that puts the content
    // back at zero on each update for kMotionSeconds, so a layout change in that time cannot leave
    // the list scrolled.
    m_listTop = engine::TweenManager::current()
                    .fromTo<float>(this, [self](float) {
                        if (UIBuildStatistics* panel = self.get())
                            if (engine::RectTransform* content = panel->BuildingListContent())
                                content->setAnchoredPosition({0.f, 0.f});
                    }, 0.f, 1.f, kMotionSeconds)
                    .setClock(engine::TweenTime::Real);
    if (btnClose) m_closeListener = btnClose->onClick().addListener(*this, [this] { OnCloseClick(); });
}

// Both tweens are stopped here so that neither goes on updating a panel that is leaving.
void UIBuildStatistics::OnExit()
{
    UIPopup::OnExit();
    m_fade.kill();
    m_listTop.kill();
    if (btnClose) btnClose->onClick().removeListener(m_closeListener);
}

void UIBuildStatistics::OnCloseClick() { Close(); }

void UIBuildStatistics::Close(std::function<void()> whenGone)
{
    if (!handleAble()) return;
    // The opening fade may still be running; left alive, it would pull the alpha towards 1 while
    // the new fade pulls it to 0.
    m_fade.kill();
    if (engine::CanvasGroup* group = CG.get())
        m_fade = engine::UiTweens::fade(*group, 0.f, kMotionSeconds).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    ClosePopup(std::move(whenGone));
}

// The building is held as a Ref because the callback runs only after the closing motion; if the
// building has gone by then, no panel opens.
void UIBuildStatistics::OnBuildingBuyClick(GF::Building& building)
{
    const engine::Ref<GF::Building> target(building);
    Close([target] {
        if (GF::Building* b = target.get()) UIManager::TryOpenUI(EUITYPE::UIBuild, {GF::MVC::NotificationValue(b)});
    });
}

// Handles the look of the two tabs alone; the callers switch the content panels. Each x must be
// passed with its own toggle.
void UIBuildStatistics::Select(engine::Toggle* up, engine::Toggle* down, float upX, float downX)
{
    Place(up, upX, kTabUp, kSelectedLabel);
    Place(down, downX, kTabDown, kOtherLabel);
}

// A switch to off is ignored, since the handler of the tab that goes on sets both panels and both
// tabs.
void UIBuildStatistics::OnBuildingClick(bool on)
{
    if (!on) return;
    SetShown(objBuildingPanel, true);
    SetShown(objStatisticsPanel, false);
    Select(build.get(), statistics.get(), kBuildTabX, kStatisticsTabX);
}

void UIBuildStatistics::OnStatisticClick(bool on)
{
    if (!on) return;
    SetShown(objStatisticsPanel, true);
    SetShown(objBuildingPanel, false);
    Select(statistics.get(), build.get(), kStatisticsTabX, kBuildTabX);
}
