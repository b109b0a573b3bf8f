#pragma once

#include "data/NormalEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerClickHandler.h"
#include "framework/bus/ComponentEx.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class WorldText;
}  // namespace engine
class UIBase;

// The god of wealth on his spot of the map. When his real-time cooldown has run out a tap offers
// a money reward: taken, he throws money ten times over 15 s of game time; declined, once. Then
// the 180 s cooldown starts again. The cooldown is saved per map every second it changes, so a
// killed game resumes it where it was.
class GodMan : public GF::MVC::ComponentEx, public engine::PointerClickHandler {
public:
    enum class State { Move = 0, Idle = 1, Do = 2, Back = 3 };

    static constexpr int kCooldown = 180;
    static constexpr float kDeclineThrow = 1.f;
    static constexpr float kDeclineCooldown = 1.7f;

    float duration = 15.f;
    float delay = 1.5f;
    engine::Ref<engine::GameObject> objTips;
    GF::NormalEventData data;
    engine::Ref<engine::GameObject> psMoney;
    engine::Ref<engine::ClipPlayer> _anim;
    State _state = State::Idle;
    engine::Ref<engine::WorldText> _text;
    engine::Ref<engine::GameObject> objCd;
    int Cd = 0;
    engine::Ref<engine::GameObject> objCloud;
    float _money = 0.f;
    engine::Tween cdTweener;
    engine::Ref<engine::GameObject> objCN;
    engine::Ref<engine::GameObject> objEN;

    // The tap: offers the reward when idle and ready, else nothing.
    void OnClick();
    // Ends the cooldown at once (the tutorial's free offer).
    void OnFree();

    // Hands the opened offer popup its record and the answer to call; a test stands in here
    // for the popup.
    using OfferInit = std::function<void(UIBase& panel, const GF::NormalEventData&, std::function<void(bool)>)>;
    static void InitOffer(UIBase& panel, const GF::NormalEventData& record, std::function<void(bool)> answer);
    static inline OfferInit initOffer = &GodMan::InitOffer;

    // The saved cooldown of map index i.
    static std::string CdKey(int sceneIndex);

    void onPointerClick(engine::PointerEventData& event) override;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void ChangeObj();
    void DoCd();
    void OnOffer(bool taken);
    void SaveCd(int seconds);
    float Reward() const;
    engine::Routine DoAction();
    engine::Routine PlayWalk();
    engine::Routine PlayIdle();
    void AddMoney(float money);
    void Play(const char* clip);

    // The map the figure stands on, fixed when it wakes: a map change may move the client's
    // index before this tree is gone, and the cooldown must land under its own map.
    int _sceneIndex = 0;
    // From a decline until its cooldown starts: the one throw is still to come, so a tap that
    // opened the offer again would pay a second one.
    bool _declinePending = false;
    int _savedCd = -1;
    engine::Tween _tipsBob;
    engine::Tween _declineThrow;
    engine::Tween _declineEnd;
};
