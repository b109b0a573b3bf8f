/*
 * Runs the popup that sells one unbuilt facility. Init takes the building from the first
 * parameter, fills the widgets from its data row and sends the camera to it. OnEnter and OnExit
 * attach and detach the two button listeners. A buy tap goes through the checks and the payment,
 * unlocks the building and closes the panel; AfterBuild then runs from the close callback and
 * starts the tutorial that belongs to the building, if it has one. Every close passes through
 * Close, which also gives the camera back.
 */
#include "ui/management/UIBuild.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "ui/kit/MoneyShortfall.h"
#include "ui/kit/PriceButton.h"
#include "ui/main/UIMain.h"

#include <exception>
#include <utility>

namespace {

constexpr float kGuideDelay = 0.5f;

// Prefers the button's target graphic when that is an Image and falls back to an Image on the
// button's own object. The result can be null.
engine::Image* PictureOf(const engine::Button& button)
{
    if (auto* image = dynamic_cast<engine::Image*>(button.targetGraphic())) return image;
    return button.gameObject().getComponent<engine::Image>();
}

}  // namespace

void UIBuild::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("Bg", Bg);
    v.field("btnClose", btnClose);
    v.field("btnBuild", btnBuild);
    v.field("buildImg", buildImg);
    v.field("buildName", buildName);
    v.field("buildDes", buildDes);
    v.field("buildCost", buildCost);
    v.field("spGray", spGray);
    v.field("spNormal", spNormal);
    v.field("objLock", objLock);
}

std::string UIBuild::Localized(const std::string& id)
{
    return MyClient::Localized(id);
}

// A missing sprite and a thrown std::exception end the same way, as a log line and a null result,
// so a caller tests the result and keeps the picture it has.
std::shared_ptr<const engine::Sprite> UIBuild::Picture(std::string_view bundle, std::string_view name)
{
    try {
        if (auto sprite = AssetManager::Instance().LoadAsset<engine::Sprite>(bundle, name)) return sprite;
        MyDebug::LogError("no picture '" + std::string(name) + "' in bundle '" + std::string(bundle) + "'");
    } catch (const std::exception& e) {
        MyDebug::LogError(e.what());
    }
    return nullptr;
}

// The match is on the whole name, so a building renamed in the data falls through to 0 and starts
// no tutorial.
int UIBuild::GuideAfterBuild(std::string_view buildingName)
{
    if (buildingName == "M1kemu2") return 2;
    if (buildingName == "M1weixiuchang") return 4;
    return 0;
}

// The comparison is strict: with 12 stars required, 11 lock the building and 12 open it. Without a
// building, its row or the game manager the answer is false.
bool UIBuild::Locked() const
{
    const GF::Building* building = _building.get();
    const GameManager* gm = GameManager::Instance.get();
    return building && building->Data && gm && gm->GetStarCount() < building->Data->StarUnlock();
}

void UIBuild::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    _building = param.empty() ? nullptr : param[0].tryGet<GF::Building>();
    // Taken from the button before PriceButton receives its pictures further down, so the normal
    // look is the one the template gave the button.
    if (btnBuild)
        if (const engine::Image* picture = PictureOf(*btnBuild)) spNormal = picture->sprite();
    GF::Building* building = _building.get();
    if (!building || !building->Data) {
        MyDebug::LogError("UIBuild: opened without a building");
        return;
    }
    const GF::DRBuilding& row = *building->Data;
    // The lock swaps the button for the star text but does not end the set-up: name, picture and
    // price are still filled in below.
    if (Locked()) {
        if (btnBuild) btnBuild->gameObject().setActive(false);
        if (engine::GameObject* lock = objLock.get()) {
            lock->setActive(true);
            if (engine::Text* label = lock->getComponentInChildren<engine::Text>(true))
                label->setText(GF::GFUtil::Replaced(Localized("290001"), "XX", std::to_string(row.StarUnlock())));
        }
    }
    SendNotification(GF::MVC::MSG::FocusObj,
                     std::vector<GF::MVC::NotificationValue>{&building->gameObject(), kFocusSize});
    if (buildImg)
        if (auto picture = Picture("buildingicon", row.Name())) buildImg->setSprite(std::move(picture));
    const std::vector<std::string>& des = row.Des();
    // The first entry of Des is the name and the second the description; a shorter list leaves the
    // template's text standing.
    if (buildName && !des.empty()) buildName->setText(Localized(des[0]));
    if (buildDes && des.size() > 1) buildDes->setText(Localized(des[1]));
    if (buildCost) buildCost->setText(GF::GFUtil::Instance().FormatCurrency(static_cast<float>(row.Cost()), 2));
    if (btnBuild) {
        PriceButton& price = PriceButton::On(*btnBuild);
        price.SetPictures(spNormal.shared(), spGray.shared());
        price.SetPrice(PriceButton::Currency::Money, static_cast<float>(row.Cost()));
    }
}

void UIBuild::OnEnter()
{
    UIPopup::OnEnter();
    if (btnClose) m_closeListener = btnClose->onClick().addListener(*this, [this] { OnCloseClick(); });
    if (btnBuild) m_buildListener = btnBuild->onClick().addListener(*this, [this] { OnBuyClick(); });
}

void UIBuild::OnExit()
{
    UIPopup::OnExit();
    if (btnClose) btnClose->onClick().removeListener(m_closeListener);
    if (btnBuild) btnBuild->onClick().removeListener(m_buildListener);
}

void UIBuild::OnCloseClick() { Close(); }

void UIBuild::OnBuyClick()
{
    GF::Building* building = _building.get();
    // A tap during the closing pop, or on a building already built, must not build and pay again.
    if (!handleAble() || !building || !building->Data || building->Level > 0 || Locked()) return;
    // A false result ends the purchase before Unlock, so the building stays unbuilt and the panel
    // stays open.
    if (!MoneyShortfall::CoverMoney(static_cast<float>(building->Data->Cost()))) return;
    building->Unlock();
    // The name is copied into the callback because it runs once the panel is gone; AfterBuild is
    // static and needs nothing from the panel.
    Close([name = building->Data->Name()] { AfterBuild(name); });
}

void UIBuild::Close(std::function<void()> whenGone)
{
    // Tested before the camera is released, so a repeated close neither sends ResetCamera again
    // nor replaces the first callback.
    if (!handleAble()) return;
    SendNotification(GF::MVC::MSG::ResetCamera);
    ClosePopup(std::move(whenGone));
}

// Guide 2 first pops in the mini-game button and follows after kGuideDelay; another nonzero guide
// starts at once.
void UIBuild::AfterBuild(const std::string& buildingName)
{
    const int guide = GuideAfterBuild(buildingName);
    if (guide == 2) {
        PopInMiniGameButton();
        GF::GFUtil::Instance().Delay2Do(kGuideDelay, [] {
            // The manager is looked up when the delay ends rather than captured, as it may have
            // gone by then.
            if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(2, nullptr);
        });
    } else if (guide != 0) {
        if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(guide, nullptr);
    }
}

void UIBuild::PopInMiniGameButton()
{
    UIManager* ui = UIManager::Instance.get();
    UIMain* main = ui ? dynamic_cast<UIMain*>(ui->GetUI(EUITYPE::UIMain)) : nullptr;
    if (!main || !main->btnMiniGame) return;
    // The scale runs from whatever the button has now to 1, and the OutBack ease overshoots 1
    // briefly before it settles.
    engine::TransformTweens::scaleTo(main->btnMiniGame->gameObject(), 1.f, kMotionSeconds)
        .setEase(engine::Ease::OutBack)
        .setClock(engine::TweenTime::Real);
}
