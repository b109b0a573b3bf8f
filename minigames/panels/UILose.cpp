/*
 * Shows the lost level and offers three ways on. OnEnter dismisses the panel if the run is no
 * longer in play; otherwise it stops play, reports the failure and starts the entrance. Going back
 * leaves with the outcome Lost, a replay reloads the map behind a newly spent heart, and a granted
 * skip marks the card and then takes the same way back as a loss.
 */
#include "minigames/panels/UILose.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "minigames/driving/GameControl.h"
#include "minigames/hub/UIMiniGame.h"
#include "minigames/panels/MiniGameRun.h"
#include "minigames/panels/MiniGameWinPanel.h"
#include "minigames/panels/PanelArt.h"
#include "simulation/GameManager.h"

#include <stdexcept>
#include <string>

namespace {

// The level as text for the events; without a controller it is "0".
std::string CurrentLevel()
{
    const GameControl* control = GameControl::Instance.get();
    return std::to_string(control ? control->curLevel : 0);
}

}  // namespace

void UILose::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("CG", CG);
    v.field("btnBack", btnBack);
    v.field("btnReplay", btnReplay);
    v.field("aniTitle", aniTitle);
    v.field("anims", anims);
}

void UILose::operations(engine::OperationTable<UILose>& ops)
{
    ops.add("Btn_Back", &UILose::Btn_Back);
    ops.add("RePlay", &UILose::RePlay);
    ops.add("Skip", &UILose::Skip);
}

void UILose::OnEnter()
{
    UIBase::OnEnter();
    if (MiniGameRun::DismissOutOfPlay(*this)) return;
    PanelArt::ShowTitle(aniTitle.get(), anims);
    SendNotification(GF::MVC::MSG::MiniGameState, false);
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get())
        sdk->SendEvent(EventID::minigameK2_failLv, "LevelId", CurrentLevel());
    if (GameControl* control = GameControl::Instance.get()) control->isCheckRay = false;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound("failsound", false);
    PanelArt::FadeIn(CG.get());
    // The buttons start a quarter of a second apart, back at 1 s and replay at 1.25 s, so they
    // appear one after the other.
    if (btnBack) PanelArt::PopIn(btnBack->gameObject(), 1.f);
    if (btnReplay) {
        PanelArt::PopIn(btnReplay->gameObject(), 1.25f);
        if (engine::GameObject* marker = btnReplay->gameObject().child(1)) marker->setActive(true);
    }
}

void UILose::Btn_Back() { MiniGameRun::Leave(MiniGameRun::Outcome::Lost); }

void UILose::RePlay()
{
    // _replayed is set only once a heart is there to spend, so after the heart panel has opened
    // the player can tap replay again.
    if (_replayed || !MiniGameRun::InPlay()) return;
    SendNotification(GF::MVC::MSG::MiniGameState, true);
    UIManager* ui = UIManager::Instance.get();
    UIMiniGame* hub = UIMiniGame::Instance.get();
    // A missing hub is handled like an empty heart count, which also lets the code below use hub
    // without another test.
    if (!hub || hub->hp <= 0) {
        if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get())
            sdk->SendEvent(EventID::minigamek2_giveuplv, "LevelId", CurrentLevel());
        if (!ui) return;
        try {
            ui->OpenUI(EUITYPE::UIBuyHp);
        } catch (const std::runtime_error& e) {
            MyDebug::LogError(std::string("lose panel: ") + e.what());
        }
        return;
    }
    // Set before the steps below, so a further tap while this panel is still closing cannot spend
    // a second heart.
    _replayed = true;
    if (ui) ui->CloseUI(EUITYPE::UIGamming);
    hub->UseHp();
    if (GameControl* control = GameControl::Instance.get()) control->LoadMap();
    // Comes last, since closing may end this panel's life and nothing here touches it afterwards.
    if (ui) ui->CloseUI(engine::Ref<UIBase>(*this));
}

void UILose::Skip()
{
    if (!MiniGameRun::InPlay()) return;
    // The ad's answer can arrive after the panel has gone, so the callback keeps a Ref and tests
    // it instead of relying on this.
    const engine::Ref<UILose> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::skiplevel, [self](bool granted) {
        if (!granted || !self) return;
        const GameManager* gm = GameManager::Instance.get();
        const int card = gm ? gm->MiniGameRealLevel : 0;
        // Uses the driving rules' own key builder, so the mark has the form of the other stored
        // progress keys: for card 3, "ST", the suffix, then 3.
        engine::Platform::current().prefs().setInt(MiniGameWinRules::Driving().Key("ST", card), 1);
        self->Btn_Back();
    });
}
