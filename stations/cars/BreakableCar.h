#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "simulation/facility/IEquipmentBody.h"
#include "stations/Station.h"
#include "stations/cars/BreakInfo.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Maintainer;

// The two kinds of exam car, in the order a mechanic looks for work among them.
enum class CarKind { ClosedCourse = 0, RoadCourse = 1 };

// An exam car that can break down while it drives, stands broken in its parking spot calling
// for a mechanic, and is repaired by a countdown the player can shorten with taps. Both kinds
// of exam car derive from it; the drive itself belongs to the derived car, which only calls
// StartBreakCheck when it sets off and DriveEnded when it is parked again.
class BreakableCar : public Station, public GF::IEquipmentBody {
public:
    static constexpr const char* kBreakCheck = "DelayCheckIsBreak";

    // Serialised (a derived car's fields() calls BreakableCar::fields first).
    bool isWaitingRepair = false;
    bool isRepairing = false;
    engine::Ref<engine::GameObject> objBreakCar;  // broken-look models, child (level - 1) current
    engine::Ref<engine::GameObject> objEmoji;     // repair bubble: child 0 holds sign, ring, wrench, text
    engine::Ref<engine::GameObject> BreakEft;
    engine::Ref<engine::GameObject> RepairEft;
    engine::Ref<engine::GameObject> objMoney;     // template of a tap's floating money text
    float wudiTime = 0.f;
    float TotalTime = 0.f;
    float _curRepairTime = 0.f;

    // Memory only.
    engine::Ref<engine::GameObject> objBody;  // "cheshen" of the current level model
    BreakInfo breakInfo;
    engine::Tween breakTween;   // the repair call timer
    engine::Tween timeCDTween;  // the repair countdown
    engine::Ref<Maintainer> _maintrainer;
    engine::Sequence anim;      // squash of the latest tap

    void fields(engine::FieldVisitor& v) override;
    engine::GameObject* BodyObject() const override { return objBody.get(); }

    virtual CarKind Kind() const = 0;

    // Built, not busy and not broken: the controller may give it a student.
    bool CanTakeStudent() const;
    // What the controllers' GetBreakCar look for: broken, no mechanic on the way, a real kind,
    // not driving.
    bool NeedsMechanic() const;
    // The first car of the scene that NeedsMechanic, closed-course cars before road-course
    // ones, each kind in scene order; null when none.
    static BreakableCar* FindBreakCar(const engine::Scene& scene);

    // The drive's side: start the breakdown check by name when setting off; when parked again
    // after the drive, DriveEnded enters the broken state if the car broke on the way and stops
    // the check.
    void StartBreakCheck();
    void DriveEnded();

    // Breaks the car now (a chance during a drive, or the forced first breakdown).
    void ToBreak();
    // Shows the broken state and calls for a mechanic.
    void Break();
    // A mechanic has reached the car. The closed-course car waits for the repair tutorial the
    // first time.
    void Repairing(float duration, Maintainer* maintrainer);
    // One tap on the bubble of a car under repair.
    void OnRepairClick();
    // Ends a running repair at once (the reward offer).
    void RepairByAds();
    void SaveData() const;

    // True from the start of a repair countdown until it ends.
    bool IsCountingDown() const;
    // The key of this car's record in the key-value store.
    std::string RecordKey() const;

    // The repair bubble on the body (while the body stands) or on the car itself.
    void AttachBubbleToBody();
    void AttachBubbleToCar();

    // Level-up callbacks, subscribed on start; a derived car extends LevelUp (smoke) and
    // calls the base.
    virtual void LeveUpBefore();
    virtual void LevelUp();

protected:
    // Takes data, subscribes the level-up callbacks, finds the body, restores the record and
    // enters the broken state when it says broken. Derived cars call it first.
    void start() override;
    // Stops the countdown without ending the repair and the repair call; a car destroyed while
    // restoring keeps its repair. Derived cars call it.
    void onDestroy() override;

    engine::Routine DelayCheckIsBreak();
    engine::Routine Wait2Repairing(float duration);
    engine::Routine Repaired();

private:
    void FindBody();
    void LoadRecord();
    void ShowWaitingBubble();
    void StartRepair(float duration);
    void StartCountdown(float from);
    void EndOfRepair();
    void RestoreRecord();
    void CallForRepair();
    void ShowBreakModel(bool broken);
    void PayTap();
    void Count(bool broken);

    bool m_counted = false;    // this car's breakdown is in GameManager::BreakCarCount
    bool m_restoring = false;  // the countdown ended, Repaired not yet run
};
