/*
 * Runs the start-up screen: entering it prepares a first-run save, picks the loading line and
 * starts a routine that fills the bar once the client is ready. Before the panel closes, the bar's
 * tween has to end and the InitOver notification has to set isOver. These can come in either
 * order, so the notification handler and the routine each check whether to speed the bar up. The
 * age notice pauses the same tween, and m_ageShown holds the speed-up back until the notice has
 * closed.
 */
#include "ui/main/UILoading.h"

#include "data/StoredValue.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"

#include <cmath>
#include <utility>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Can be null, so each caller tests the result before sending.
GF::ThinkingSDK* Sdk() { return GF::ThinkingSDK::Instance.get(); }

}  // namespace

const std::vector<std::string>& UILoading::WipeKeeps()
{
    // The first two are the same strings this panel passes to SendOnceEvent, so the spellings
    // belong together.
    static const std::vector<std::string> keeps{"af_loading_start_first", "af_login_first", "af_ad_complete"};
    return keeps;
}

void UILoading::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("imgProgress", imgProgress);
    v.field("txtProgress", txtProgress);
    v.field("txtLoading", txtLoading);
    v.field("imgLogo", imgLogo);
    v.field("logos", logos);
    v.field("btnAge", btnAge);
    v.field("objAge", objAge);
    v.field("imgMask", imgMask);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("loadingTime", loadingTime);
}

std::vector<std::string> UILoading::ListNotificationInterests() { return {GF::MVC::MSG::InitOver}; }

void UILoading::HandleNotification(GF::MVC::INotification& n)
{
    if (n.Name() != GF::MVC::MSG::InitOver) return;
    isOver = true;
    // Before BarRoutine has made the tween there is no bar to speed up, and the routine repeats
    // this check itself. With 12 of 30 seconds run, the remaining 18 take 18 / 15 = 1.2 seconds.
    if (!m_ageShown) m_bar.setTimeScale(kSpeedUp);
}

void UILoading::OnEnter()
{
    UIBase::OnEnter();
    // A template entry's "type" names its behaviour, so an image's own type is set here.
    if (imgProgress) imgProgress->setType(engine::Image::Type::Filled);
    // Has to come before SendStartEvents, which stores today's start counter; in the other order
    // the wipe would erase that counter.
    if (!prefs().hasKey("GUIDE")) WipeFirstRun(prefs());
    ShowLanguage();
    startRoutine(BarRoutine(), "Bar");
    if (btnAge) m_ageListener = btnAge->onClick().addListener(*this, [this] { OnAgeClick(); });
    if (btnClose) m_closeListener = btnClose->onClick().addListener(*this, [this] { OnCloseClick(); });
    SendStartEvents();
}

void UILoading::start()
{
    if (GF::ThinkingSDK* sdk = Sdk()) sdk->SendFunnelEvent();
}

void UILoading::OnExit()
{
    UIBase::OnExit();
    if (GF::ThinkingSDK* sdk = Sdk()) sdk->SendFunnelEvent();
    if (btnAge) btnAge->onClick().removeListener(m_ageListener);
    if (btnClose) btnClose->onClick().removeListener(m_closeListener);
    if (GF::ThinkingSDK* sdk = Sdk()) {
        sdk->SendEvent("af_login", "", "");
        sdk->SendOnceEvent("af_login_first", "", "");
    }
}

void UILoading::onDestroy()
{
    // The tween's update callback holds a raw pointer to the bar image, so it must stop before the
    // image goes.
    m_bar.kill();
    ComponentEx::onDestroy();
}

void UILoading::WipeFirstRun(engine::Prefs& store)
{
    // Presence is noted before the wipe, since deleteAll leaves nothing to ask. With
    // af_login_first stored and the other two absent, the store ends up holding that one key.
    std::vector<std::string> present;
    for (const std::string& key : WipeKeeps())
        if (store.hasKey(key)) present.push_back(key);
    store.deleteAll();
    for (const std::string& key : present) store.setInt(key, 1);
}

void UILoading::ShowLanguage()
{
    // The client fixes its language only once the tables are in; the device is asked the
    // same way now, so the loading line already speaks it.
    MyClient* client = MyClient::Instance.get();
    if (client) client->InitLocalization();
    const SystemLanguage language = client ? client->language : SystemLanguage::English;
    // The third logo and the English line are the defaults, so they also serve a language not
    // matched below and a start without a client.
    std::size_t logo = 2;
    std::string line = "Heading to the Driving School...";
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified) {
        logo = 0;
        line = "前往驾校中...";
    } else if (language == SystemLanguage::ChineseTraditional) {
        logo = 1;
        line = "前往駕訓班中…";
    }
    if (txtLoading) txtLoading->setText(line);
    // A short list or an empty slot leaves the image as the template set it. The native size is
    // taken after the sprite is set, because it depends on the sprite.
    if (imgLogo && logo < logos.size() && logos[logo]) {
        imgLogo->setSprite(logos[logo]);
        imgLogo->setNativeSize();
    }
}

void UILoading::SendStartEvents()
{
    GF::ThinkingSDK* sdk = Sdk();
    if (sdk) {
        sdk->SendEvent("af_loading_start", "", "");
        sdk->SendOnceEvent("af_loading_start_first", "", "");
    }
    const std::string key = engine::Platform::current().clock().now().formatMDY() + "DailyLoginTimes";
    // The stored number belongs to the next start, not the last one: with no key the first start
    // reports 1 and stores 2, the second reports 2 and stores 3. The date in the key gives each
    // day its own count.
    const int times = GF::StoredValue::ReadCount(prefs(), key).value_or(1);
    if (sdk) sdk->SendEvent("logintime", "times", std::to_string(times));
    MyDebug::Log(key + ":" + std::to_string(times));
    prefs().setInt(key, times + 1);
}

engine::Routine UILoading::BarRoutine()
{
    // The loading time counts from the moment the client is ready, not from the opening of the
    // panel.
    co_await engine::Wait::until([] { return MyClient::IsReady; });
    if (imgProgress) {
        engine::Image* bar = imgProgress.get();
        engine::Ref<engine::Text> label = txtProgress;
        m_bar = engine::UiTweens::fillAmount(*bar, 1.f, loadingTime)
                    .setEase(engine::Ease::Linear)
                    .setClock(engine::TweenTime::FixedStep)
                    .onUpdate([bar, label] {
                        // The label follows the image's own fill, rounded to the nearest percent:
                        // 0.456 shows as 46%.
                        if (label) label->setText(std::to_string(std::lround(bar->fillAmount() * 100.f)) + "%");
                    });
        // The map can be set up before the client is ready (a slow network check): the
        // bar then has nothing left to wait for and runs fast from the start.
        if (isOver && !m_ageShown) m_bar.setTimeScale(kSpeedUp);
        // Polls the tween instead of waiting for loadingTime, because a pause or the speed-up
        // changes how long the bar takes.
        co_await engine::Wait::until([this] { return !m_bar.isActive(); });
    }
    // A full bar still stays on screen here until the map is set up.
    co_await engine::Wait::until([this] { return isOver; });
    // The steps after the close use the managers and the free prefs helper, not the panel's
    // members, so they do not depend on the panel staying alive.
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(engine::Ref<UIBase>(*this));
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayBGM();
    if (!prefs().hasKey("GUIDE"))
        if (GameManager* manager = GameManager::Instance.get()) manager->ShowGuide(1, nullptr);
}

void UILoading::OnAgeClick()
{
    m_bar.pause();
    m_ageShown = true;
    if (objAge) objAge->setActive(true);
    if (imgMask) engine::UiTweens::fade(*imgMask, 0.75f, 0.1f).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    if (transBg)
        engine::TransformTweens::scaleTo(transBg->gameObject(), 0.7f, 0.25f)
            .setEase(engine::Ease::OutBack)
            .setClock(engine::TweenTime::Real);
}

void UILoading::OnCloseClick()
{
    if (imgMask) engine::UiTweens::fade(*imgMask, 0.f, 0.1f).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    // The shrink may end after the panel is gone, so the callback holds a Ref and tests it instead
    // of capturing this.
    const engine::Ref<UILoading> self(*this);
    auto closed = [self] {
        UILoading* panel = self.get();
        if (!panel) return;
        if (panel->objAge) panel->objAge->setActive(false);
        panel->m_ageShown = false;
        // The bar resumes when the shrink ends, not at the click, so it stands still for that
        // quarter second too.
        panel->m_bar.play();
        // Makes up for an InitOver that arrived while the notice was open, when the handler left
        // the speed alone.
        if (panel->isOver) panel->m_bar.setTimeScale(kSpeedUp);
    };
    // Without a background there is no tween to wait for, so the closing steps run at once.
    if (!transBg) {
        closed();
        return;
    }
    engine::TransformTweens::scaleTo(transBg->gameObject(), 0.f, 0.25f)
        .setEase(engine::Ease::InBack)
        .setClock(engine::TweenTime::Real)
        .onComplete(std::move(closed));
}
