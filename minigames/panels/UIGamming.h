#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIBase.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Toggle;
template <class T>
class OperationTable;
}  // namespace engine

// The HUD of a mini-game level: lives, the gear lever and the steering wheel of the driving
// course (objType1, hidden for the bulldozer), the hint that fades when play starts, and the
// button that leaves the level. Each level opens a new one.
class UIGamming : public UIBase {
public:
    static constexpr float kLeverY = 80.f;

    // The HUD open now.
    static inline engine::Ref<UIGamming> Instance;

    engine::Ref<engine::RectTransform> DRTrans;
    std::vector<engine::Ref<engine::Toggle>> bloodObj;
    int gameType = 1;
    engine::Ref<engine::GameObject> objType1;
    engine::Ref<engine::GameObject> objTips;

    // [game type]: 1 the driving course, 3 the bulldozer.
    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    // Lives: toggle i is on while i is below the driving controller's curBlood. The driving
    // code calls it after every hit (through UIGamming::Instance).
    void RefreshBlood();
    // The gear lever: forward and reverse in turn.
    void ChoseDorR();
    // Leaves the level: nothing is won and the heart spent stays spent.
    void Btn_Back();

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIGamming>& ops);

private:
    engine::Tween _lever;
};
