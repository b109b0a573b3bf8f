/*
 * Counts a map's box down in real time and opens its panel on a tap once the count is out.
 * DoCdAction reads the saved seconds and starts a tween that feeds SetCd, which shows and stores
 * each new second; the tween's end calls Ready, and Replay starts the cycle over. Two preference
 * keys gate it: without "ExamGuide" the box does not start by itself, and without "AdsBoxGuide"
 * the count stays hidden and taps do nothing.
 */
#include "stations/events/AdsBoxItem.h"

#include "engine/camera/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/WorldText.h"
#include "data/StoredValue.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "stations/Emoji.h"
#include "stations/events/EventTapGate.h"

#include <algorithm>
#include <exception>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

void SetScale(const engine::Ref<engine::GameObject>& object, float scale)
{
    if (engine::GameObject* o = object.get()) o->transform().setLocalScale({scale, scale, scale});
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

std::string AdsBoxItem::CooldownKey(int mapIndex) { return "AdBoxCd" + std::to_string(mapIndex); }

void AdsBoxItem::fields(engine::FieldVisitor& v)
{
    v.field("objCd", objCd);
    v.field("objIcon", objIcon);
    v.field("txtCd", txtCd);
}

void AdsBoxItem::awake()
{
    m_mapIndex = MyClient::SceneIndex;
    SetActive(objCd, false);
    SetActive(objIcon, false);
    Instance = this;
    if (prefs().hasKey("ExamGuide")) DoCdAction();
}

void AdsBoxItem::DoCdAction()
{
    cdTweener.kill();
    m_started = true;
    m_ready = false;
    // Forces the first SetCd through even when the value equals cd. A saved 0 on a new box, whose
    // cd is also 0, would otherwise never reach the text.
    m_cdShown = false;
    SetActive(objCd, true);
    SetActive(objIcon, false);
    // A wrecked or negative saved count is no count we wrote: a fresh 300 s.
    const std::string key = CooldownKey(m_mapIndex);
    const int saved = GF::StoredValue::ReadCount(prefs(), key).value_or(kCooldownSeconds);
    // A saved 120 resumes at 120, while a saved 900 is cut to 300.
    SetCd(std::min(saved, kCooldownSeconds));
    const engine::Ref<AdsBoxItem> self(*this);
    // Running from cd to 0 in cd seconds at a linear pace takes off one per second. Real time
    // keeps it independent of the game clock.
    cdTweener = engine::TweenManager::current()
                    .to<int>(this, [self] { return self ? self->cd : 0; },
                             [self](int value) {
                                 if (AdsBoxItem* box = self.get()) box->SetCd(value);
                             },
                             0, static_cast<float>(cd))
                    .setEase(engine::Ease::Linear)
                    .setClock(engine::TweenTime::Real)
                    .onComplete([self] {
                        if (AdsBoxItem* box = self.get()) box->Ready();
                    });
    // Before the mail-box tutorial the countdown runs unseen.
    if (!prefs().hasKey("AdsBoxGuide")) SetActive(objCd, false);
}

void AdsBoxItem::SetCd(int seconds)
{
    // The tween sets every frame; only a new second is shown and saved.
    if (seconds == cd && m_cdShown) return;
    cd = seconds;
    m_cdShown = true;
    if (engine::WorldText* text = txtCd.get()) text->setText(Emoji::CountdownText(cd));
    // Saved as it changes, so a killed game resumes from here rather than from the last map exit.
    prefs().setInt(CooldownKey(m_mapIndex), cd);
}

void AdsBoxItem::Ready()
{
    m_ready = true;
    SetActive(objCd, false);
    SetActive(objIcon, true);
    if (prefs().hasKey("AdsBoxGuide")) return;
    if (GameManager* gm = GameManager::Instance.get()) gm->startRoutine(gm->Delay2ShowGuide(252, &gameObject()));
}

void AdsBoxItem::Replay()
{
    cd = kCooldownSeconds;
    // Must be stored before DoCdAction, which takes its start value from the preferences and would
    // otherwise resume from the old count.
    prefs().setInt(CooldownKey(m_mapIndex), kCooldownSeconds);
    DoCdAction();
}

void AdsBoxItem::update()
{
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !camera->orthographic()) return;
    // The scale follows the camera's view size so the box looks equally large at any zoom: at size
    // 40 the icon has scale 1 and the counter 1.6, at size 20 they have 0.5 and 0.8.
    const float size = camera->orthographicSize() / 40.f;
    SetScale(objCd, 1.6f * size);
    SetScale(objIcon, size);
}

void AdsBoxItem::onPointerClick(engine::PointerEventData&)
{
    if (!EventTapGate::MapHasFocus()) return;
    if (!prefs().hasKey("AdsBoxGuide") || !m_ready || cd > 0) return;
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    // A panel that fails to open is logged, and the exception does not leave the click handler.
    try {
        ui->OpenUI(EUITYPE::UIAdsBox);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("AdsBoxItem: the mail-box panel does not open: ") + e.what());
    }
}

void AdsBoxItem::onDestroy()
{
    // Stopped first, so the tween cannot change cd or the saved value after this point.
    cdTweener.kill();
    // A box that never counted has nothing to keep: 0 would make it ready at its first count.
    if (m_started) prefs().setInt(CooldownKey(m_mapIndex), cd);
    // Another box may have taken over Instance by now; only its own entry is cleared.
    if (Instance.get() == this) Instance = nullptr;
}
