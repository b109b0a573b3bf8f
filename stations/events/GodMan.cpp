/*
 * Runs a figure that alternates between a countdown and a money offer. The tween built by DoCd
 * lowers Cd to 0 and saves it on the way; OnClick lets a tap through only at 0, and the panel's
 * answer reaches OnOffer. Both answers lead through PlayWalk, the one place that pays, then save a
 * full cooldown and call DoCd again. The save must come first, because DoCd starts from the stored
 * value. Callbacks that touch the figure hold a Ref to it and do nothing once it is gone.
 */
#include "stations/events/GodMan.h"

#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/ObjectCopier.h"
#include "engine/core/Scene.h"
#include "engine/media/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "engine/ui/WorldText.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Map.h"
#include "stations/Emoji.h"
#include "stations/events/MapTapGuard.h"
#include "ui/offers/UIGetMoney.h"

#include <exception>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

constexpr const char* kEventId = "3";
const engine::Vector3 kTextRotation{45.f, 135.f, 0.f};

}  // namespace

// Index 2 gives "GodManCd2". A changed prefix would no longer find the cooldowns already saved,
// and DoCd would fall back to the full 180 s.
std::string GodMan::CdKey(int sceneIndex) { return "GodManCd" + std::to_string(sceneIndex); }

std::vector<std::string> GodMan::ListNotificationInterests() { return {GF::MVC::MSG::ClickGodMan}; }

void GodMan::HandleNotification(GF::MVC::INotification&)
{
    // One paying throw per message, whatever the state and the cooldown.
    startRoutine(PlayWalk(), "PlayWalk");
}

void GodMan::awake()
{
    ComponentEx::awake();
    _sceneIndex = MyClient::SceneIndex;
}

void GodMan::start()
{
    if (auto* agent = gameObject().getComponent<engine::NavAgent>()) {
        if (const MapPoint* points = MapPoint::Instance.get(); points && points->GodManPos)
            agent->setDestination(points->GodManPos->transform().position());
        agent->setEnabled(false);
    }
    ChangeObj();
    if (const GF::NormalEventData* record = GF::DataManager::Instance().GetNormalEventData(kEventId)) data = *record;
    else MyDebug::LogError("GodMan: no normal event \"3\"");
    // HandleNotification can pay before an offer has been opened, so the reward needs a value from
    // the start; OnClick computes it again for each offer.
    _money = Reward();
    _state = State::Idle;
    if (!_text) _text = gameObject().getComponentInChildren<engine::WorldText>(true);
    Play("caishenwalk");
    startRoutine(PlayIdle(), "PlayIdle");
    gameObject().transform().setLocalEulerAngles({});
    if (engine::GameObject* tips = objTips.get()) {
        tips->setActive(true);
        _tipsBob = engine::TransformTweens::localMoveAxis(*tips, engine::Axis::Y, 7.f, 1.f)
                       .setEase(engine::Ease::InOutQuad)
                       .setLoops(-1, engine::LoopType::Yoyo);
    }
    // Last, because it decides what is visible: the tips switched on above go off again until the
    // countdown ends.
    DoCd();
}

void GodMan::ChangeObj()
{
    const MyClient* client = MyClient::Instance.get();
    if (!client) return;
    const bool english = client->language == SystemLanguage::English;
    const bool chinese = client->language == SystemLanguage::Chinese ||
                         client->language == SystemLanguage::ChineseSimplified ||
                         client->language == SystemLanguage::ChineseTraditional;
    // A language other than English or the Chinese variants leaves both objects as they were.
    if (!english && !chinese) return;
    if (engine::GameObject* en = objEN.get()) en->setActive(english);
    if (engine::GameObject* cn = objCN.get()) cn->setActive(chinese);
}

// A RewardNumber of 2 with a gain of 1500 gives 3000. Without a map the reward is 0.
float GodMan::Reward() const
{
    GF::Map* map = GF::Map::Instance.get();
    return data.RewardNumber * static_cast<float>(map ? map->GetTotalGain(1) : 0);
}

void GodMan::SaveCd(int seconds)
{
    // The countdown can report the same second many times in a row; only a change reaches the
    // preferences.
    if (seconds == _savedCd) return;
    _savedCd = seconds;
    prefs().setInt(CdKey(_sceneIndex), seconds);
}

void GodMan::DoCd()
{
    auto show = [](const engine::Ref<engine::GameObject>& o, bool on) {
        if (engine::GameObject* obj = o.get()) obj->setActive(on);
    };
    show(objCd, true);
    show(objCloud, false);
    show(objTips, false);
    // The old tween must stop before a new one starts, or both would write Cd and the saved value.
    cdTweener.kill();
    // With nothing saved the full 180 s apply. _savedCd takes the value just read, so step(Cd)
    // below sets the label without writing the same number back.
    Cd = prefs().getInt(CdKey(_sceneIndex), kCooldown);
    _savedCd = Cd;
    const engine::Ref<GodMan> self(this);
    auto step = [self](int value) {
        GodMan* god = self.get();
        if (!god) return;
        god->Cd = value;
        god->SaveCd(value);
        if (engine::GameObject* label = god->objCd.get())
            if (auto* text = label->getComponentInChildren<engine::WorldText>(true))
                text->setText(Emoji::CountdownText(value));
    };
    step(Cd);
    // The tween lasts as many seconds as it counts: a saved 42 runs down to 0 in 42 s of real
    // time. The max keeps a negative stored value from giving a negative length.
    cdTweener = engine::TweenManager::current()
                    .fromTo<int>(this, step, Cd, 0, static_cast<float>(std::max(Cd, 0)))
                    .setEase(engine::Ease::Linear)
                    .setClock(engine::TweenTime::Real)
                    .onComplete([self, show] {
                        GodMan* god = self.get();
                        if (!god) return;
                        show(god->objCd, false);
                        show(god->objCloud, true);
                        show(god->objTips, true);
                    });
    // Until the first offer has opened and set this key, the countdown runs without its label.
    if (!prefs().hasKey("GodManGuide")) show(objCd, false);
}

// Zero is also set and saved by hand, so OnClick's test passes and the next visit starts ready
// even if no tween was running.
void GodMan::OnFree()
{
    cdTweener.complete();
    Cd = 0;
    SaveCd(0);
}

// A panel of another type is logged and gets no record; the answer is then dropped and the figure
// stays idle.
void GodMan::InitOffer(UIBase& panel, const GF::NormalEventData& record, std::function<void(bool)> answer)
{
    if (auto* offer = dynamic_cast<UIGetMoney*>(&panel)) offer->InitData(record, std::move(answer));
    else MyDebug::LogError("GodMan: the offer panel is not a UIGetMoney");
}

void GodMan::onPointerClick(engine::PointerEventData&)
{
    if (MapTapGuard::Refused()) return;
    OnClick();
}

void GodMan::OnClick()
{
    // The state blocks taps while a taken offer is being thrown, Cd blocks them during the
    // countdown, and _declinePending covers the gap after a decline, when the state is still Idle
    // and Cd still 0.
    if (_state != State::Idle || Cd > 0 || _declinePending) return;
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    // DoAction counts this field down to 0, so without the reset a second taken offer would throw
    // nothing.
    duration = 15.f;
    const engine::Ref<GodMan> self(this);
    try {
        ui->OpenUI(EUITYPE::UIGetMoney, [self](UIBase& panel) {
            GodMan* god = self.get();
            if (!god) return;
            prefs().setInt("GodManGuide", 1);
            // The map's gain can have changed since start, so the offer and the throws that follow
            // use a fresh amount.
            god->_money = god->Reward();
            if (engine::GameObject* tips = god->objTips.get()) tips->setActive(false);
            initOffer(panel, god->data, [self](bool taken) {
                if (GodMan* g = self.get()) g->OnOffer(taken);
            });
        });
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("GodMan: the offer does not open: ") + e.what());
    }
}

void GodMan::OnOffer(bool taken)
{
    if (taken) {
        startRoutine(DoAction(), "DoAction");
        return;
    }
    // The throw comes after 1 s and PlayWalk waits 0.7 s before its walk clip, so the cooldown,
    // set for 1.7 s, begins as the throw ends.
    _declinePending = true;
    const engine::Ref<GodMan> self(this);
    _declineThrow = GF::GFUtil::Instance().Delay2Do(kDeclineThrow, [self] {
        GodMan* god = self.get();
        if (!god) return;
        god->Play("caishenthrowmoney");
        god->startRoutine(god->PlayWalk(), "PlayWalk");
    });
    _declineEnd = GF::GFUtil::Instance().Delay2Do(kDeclineCooldown, [self] {
        GodMan* god = self.get();
        if (!god) return;
        god->SaveCd(kCooldown);
        god->_state = State::Idle;
        god->_declinePending = false;
        god->DoCd();
    });
}

// With duration 15 and delay 1.5 the loop makes ten throws, each paying a tenth of _money: a
// reward of 3000 arrives as ten times 300. The delay must stay above 0, or the loop would never
// end.
engine::Routine GodMan::DoAction()
{
    // PlayIdle has no end of its own and would switch clips in the middle of the throws.
    stopRoutine("PlayIdle");
    _state = State::Do;
    while (duration > 0.f) {
        co_await engine::Wait::seconds(delay);
        Play("caishenthrowmoney");
        duration -= delay;
        startRoutine(PlayWalk(), "PlayWalk");
    }
    SaveCd(kCooldown);
    _state = State::Idle;
    DoCd();
}

// In spite of its name this is the payment: sound, a burst of money, a tenth of _money to the
// balance, and the walk clip 0.7 s later. The share is fixed, so a decline, with its single throw,
// pays 300 of 3000.
engine::Routine GodMan::PlayWalk()
{
    engine::GameObject& self = gameObject();
    if (AudioManager* audio = AudioManager::Instance.get()) audio->Play3DSound(self, "getMoney", false);
    if (const engine::GameObject* burst = psMoney.get()) {
        engine::Scene& scene = self.scene();
        engine::GameObject& copy = engine::ObjectCopier::copy(scene, *burst, self.parent());
        copy.transform().setPosition(self.transform().position());
        copy.setActive(true);
        // Each throw makes its own copy of the burst, so each copy needs its own removal; psMoney
        // stays as the source.
        scene.destroy(copy, 5.f);
    }
    const float amount = _money / 10.f;
    AddMoney(amount);
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->EarnMonry += amount;
        gm->SetMoney(gm->Money() + amount);
    }
    // The money is booked before this wait, so a routine stopped here loses only the walk clip.
    co_await engine::Wait::seconds(0.7f);
    Play("caishenwalk");
}

engine::Routine GodMan::PlayIdle()
{
    for (;;) {
        Play("caishenidle1");
        co_await engine::Wait::seconds(engine::Platform::current().random().range(5.f, 10.f));
        Play("caishenidle2");
        co_await engine::Wait::seconds(2.5f);
    }
}

// Shows the amount only; the balance is changed in PlayWalk. A copy of the label rises from 6.5 to
// 10 in 1 s, fades in the second half of that time and is destroyed when the fade ends, so each
// throw has its own text.
void GodMan::AddMoney(float money)
{
    engine::WorldText* label = _text.get();
    if (!label) return;
    engine::GameObject& original = label->gameObject();
    engine::Scene& scene = original.scene();
    engine::GameObject& copy = engine::ObjectCopier::copy(scene, original, original.parent());
    copy.setActive(true);
    copy.transform().setRotation(engine::Quaternion::identity());
    copy.transform().setLocalPosition({0.f, 6.5f, 0.f});
    auto* text = copy.getComponent<engine::WorldText>();
    text->setAlpha(1.f);
    text->setText("+" + GF::GFUtil::Instance().FormatCurrency(money, 2));
    engine::TweenManager& tweens = engine::TweenManager::current();
    // lateUpdate turns only the original label, so the copy has to set its own world rotation
    // during the rise.
    engine::TransformTweens::localMoveAxis(copy, engine::Axis::Y, 10.f, 1.f)
        .setEase(engine::Ease::Linear)
        .onUpdate([t = engine::Ref<engine::GameObject>(&copy)] {
            if (engine::GameObject* o = t.get()) o->transform().setEulerAngles(kTextRotation);
        });
    const engine::Ref<engine::GameObject> target(&copy);
    tweens.to<float>(text, [text] { return text->alpha(); }, [text](float a) { text->setAlpha(a); }, 0.f, 0.5f)
        .setEase(engine::Ease::Linear)
        .setDelay(0.5f)
        .onComplete([target] {
            if (engine::GameObject* o = target.get()) o->scene().destroy(*o);
        });
}

void GodMan::Play(const char* clip)
{
    if (engine::ClipPlayer* anim = _anim.get()) anim->play(clip);
}

void GodMan::update()
{
    // The scale follows the orthographic size, 1 at 40 and 0.5 at 20, so the countdown keeps its
    // size on the screen while the camera zooms.
    if (engine::GameObject* label = objCd.get())
        if (const engine::Camera* camera = engine::Camera::main())
            label->transform().setLocalScale(engine::Vector3::one() * (camera->orthographicSize() / 40.f));
}

void GodMan::lateUpdate()
{
    // World angles, set after the frame's updates, keep the text at one angle when the figure
    // turns.
    if (engine::WorldText* label = _text.get()) label->gameObject().transform().setEulerAngles(kTextRotation);
}

void GodMan::onDestroy()
{
    ComponentEx::onDestroy();
    _tipsBob.kill();
    _declineThrow.kill();
    _declineEnd.kill();
    // Every change is saved already. An answered offer whose cooldown was still to start (the
    // rain or the decline's throw running) has had its reward: the next visit waits the cooldown.
    SaveCd(_declinePending || _state == State::Do ? kCooldown : Cd);
}

// Two of these values are replaced at run time: Cd by the saved cooldown in DoCd, duration by 15
// in OnClick.
void GodMan::fields(engine::FieldVisitor& v)
{
    v.field("duration", duration);
    v.field("delay", delay);
    v.field("objTips", objTips);
    v.field("psMoney", psMoney);
    v.field("_anim", _anim);
    v.field("_text", _text);
    v.field("objCd", objCd);
    v.field("Cd", Cd);
    v.field("objCloud", objCloud);
    v.field("objCN", objCN);
    v.field("objEN", objEN);
}
