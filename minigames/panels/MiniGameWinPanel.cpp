/*
 * Shows a won level's reward, records the win and takes the player back to the map. OnEnter puts
 * the reward in MyClient::Diamond and writes the progress keys that the hub's cards read. From
 * there Btn_Back pays the reward out and leaves after a short delay, while DoubledClick leaves
 * once a rewarded video is granted. Both end in Back, which lets the derived panel act and then
 * leaves through MiniGameRun. What differs between the two games comes from Rules.
 */
#include "minigames/panels/MiniGameWinPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "minigames/panels/MiniGameRun.h"
#include "simulation/GameManager.h"

#include <string>

const MiniGameWinRules& MiniGameWinRules::Driving()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const MiniGameWinRules rules{1, "", EventID::minigameK2_cmpLv};
    return rules;
}

const MiniGameWinRules& MiniGameWinRules::Bulldozer()
{
    static const MiniGameWinRules rules{3, "_3", EventID::minigameK3_cmpLv};
    return rules;
}

std::string MiniGameWinRules::Key(std::string_view name, int card) const
{
    // Has to build the same text as STItem does: for card 7, "ST7" when driving and "ST_37" for
    // the bulldozer.
    return std::string(name) + std::string(suffix) + std::to_string(card);
}

std::string MiniGameWinRules::MaxLevelKey() const { return "MaxLevel" + std::string(suffix); }

void MiniGameWinPanel::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("txtGain", txtGain);
    v.field("objDiamond", objDiamond);
    v.field("objMoney", objMoney);
    v.field("btnGet", btnGet);
    v.field("btnDoubledGet", btnDoubledGet);
}

void MiniGameWinPanel::OnEnter()
{
    UIPopup::OnEnter();
    // Comes before any reward, counter or key, so a panel opened too late records nothing.
    if (MiniGameRun::DismissOutOfPlay(*this)) return;
    const MiniGameWinRules& rules = Rules();
    GameManager* gm = GameManager::Instance.get();
    const int card = gm ? gm->MiniGameRealLevel : 0;
    if (gm) {
        // The counters rise before the task message goes out, so its receivers find this win
        // counted.
        ++gm->MiniGameTimes;
        ++gm->BigMiniGameTimes;
    }
    SendNotification(GF::MVC::MSG::UpdateTaskMsg);

    MyClient::Diamond = kReward;
    if (txtGain) txtGain->setText("+" + std::to_string(kReward));
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(rules.winEvent, "LevelId", std::to_string(card));
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound("victorysound", false);
    if (engine::Button* get = btnGet.get()) {
        get->gameObject().transform().setLocalScale({0.f, 0.f, 0.f});
        Delay2ShowButton(*get, kGetButtonDelay);
    }

    engine::Prefs& prefs = engine::Platform::current().prefs();
    // The key marks a card as won before. Its absence raises the reward to kFirstWinReward, and
    // writing it here makes a repeat win pay kReward.
    if (const std::string passed = rules.Key("PassMiniGame", card); !prefs.hasKey(passed)) {
        if (objDiamond) objDiamond->setActive(true);
        if (objMoney) objMoney->setActive(false);
        MyClient::Diamond = kFirstWinReward;
        prefs.setInt(passed, 1);
    }
    // The highest card only grows: winning card 3 again with 7 stored leaves 7.
    if (card > prefs.getInt(rules.MaxLevelKey(), 0)) prefs.setInt(rules.MaxLevelKey(), card);
    // This key also opens the following card: "ST4" is what card 5 looks for.
    prefs.setInt(rules.Key("ST", card), 1);

    if (engine::Button* twice = btnDoubledGet.get())
        if (engine::GameObject* marker = twice->gameObject().child(1)) marker->setActive(true);
}

void MiniGameWinPanel::Btn_Back()
{
    // The gate for both buttons: once one has begun the close, a second tap does nothing.
    if (!BeginClose()) return;
    if (MyClient::Diamond > 0) {
        const UIManager* ui = UIManager::Instance.get();
        if (ui && ui->UIRoot) {
            // The effect hangs under the UI root, not this panel, so it does not go away with the
            // panel.
            if (const auto effect = AssetManager::Instance().LoadAsset<engine::Template>("other", "diamond"))
                effect->instantiate(gameObject().scene(), &ui->UIRoot->gameObject());
        }
        if (GameManager* gm = GameManager::Instance.get())
            gm->SetDiamond(gm->Diamond() + static_cast<float>(MyClient::Diamond));
        // Cleared once paid, so the same amount cannot be added again.
        MyClient::Diamond = 0;
    }
    const engine::Ref<MiniGameWinPanel> self(*this);
    _backLater = GF::GFUtil::Instance().Delay2Do(kCollectSeconds, [self] {
        if (MiniGameWinPanel* panel = self.get()) panel->Back();
    });
}

void MiniGameWinPanel::DoubledClick()
{
    if (!BeginClose()) return;
    const engine::Ref<MiniGameWinPanel> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::minigamedoublereward, [self](bool granted) {
        MiniGameWinPanel* panel = self.get();
        if (!panel) return;
        if (!granted) {
            panel->_handleAble = true;  // nothing taken: the buttons work again
            return;
        }
        MyClient::InitType = 2;
        // Doubled before OnDoubled, so the derived panel sees the final amount there.
        MyClient::Diamond *= 2;
        panel->OnDoubled();
        panel->Back();
    });
}

void MiniGameWinPanel::Back()
{
    // Back can be reached from the delay or from the video, so a pending delay is dropped.
    _backLater.kill();
    if (!MiniGameRun::InPlay()) return;
    // OnBack runs while the level still counts as in play; Leave then ends it, returns to the map
    // and closes the panels.
    OnBack();
    MiniGameRun::Leave(MiniGameRun::Outcome::Won);
}
