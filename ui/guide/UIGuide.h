#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
template <class T>
class OperationTable;
struct Sprite;
}  // namespace engine

namespace GF {
class Building;
}

class StaffItem;
class StaffMarketItem;
class UISatffMarket;

// The tutorial overlay: a coach dialog and a pointing hand laid over the screen. One panel lives
// for one guide request; its type picks the step sequence and the step it starts from. A step
// ends waiting for a tap on the overlay (canNext), a tap on the hand, or a condition it polls.
class UIGuide : public UIBase {
public:
    // Typewriter speed in characters per second, and how much faster a tap makes the rest.
    static constexpr float kTypeSpeed = 15.f;
    static constexpr float kFastForward = 8.f;
    static constexpr float kMaskFade = 0.1f;
    static constexpr float kMarkerFade = 0.15f;
    // The camera fly-in: zoom, distance along z, duration.
    static constexpr float kFlySize = 75.f;
    static constexpr float kFlyBack = 125.f;
    static constexpr float kFlyTime = 2.f;
    // Orthographic sizes the tutorial frames buildings, the god of wealth and focused objects with.
    static constexpr int kBuildingSize = 50;
    static constexpr int kCloseSize = 30;
    // The turn some hands take to point from below.
    static constexpr float kHandTurn = 145.f;

    // Set on the template.
    engine::Ref<engine::CanvasGroup> Mask;
    engine::Ref<engine::Image> imgNext;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Button> btnGuide;
    engine::Ref<engine::Image> imgCocah;
    // [0] for a Chinese system language, [1] for any other.
    std::vector<engine::AssetRef<engine::Sprite>> spCocah;
    // The full-screen button beneath the hand; a tap on it is OnClick.
    engine::Ref<engine::Button> btnMask;

    engine::Tween txtTween;
    bool canNext = false;
    int id = 1;
    bool isRegistr = false;
    bool needReserCamera = true;
    int GuideType = 0;
    bool needCloseTopUI = true;
    // The object handed with the request (a broken car, the mail box); empty otherwise.
    engine::Ref<engine::GameObject> car;

    // True for the guide types the panel runs.
    static bool KnownType(int guideType);
    // The step a guide type starts from.
    static int StartStep(int guideType);

    using UIBase::Init;
    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

    // Empties txt and writes the localized text of msgId at kTypeSpeed; done runs when complete.
    void ShowText(const std::string& msgId, std::function<void()> done);
    // Puts the hand at that world position of the interface layer; a tap on it runs action
    // (then drops the hand's listeners when needRemove).
    void Show(std::function<void()> action, engine::Vector2 pos, bool needRemove);
    void OnClick();
    void ShowOutTips();

    // Starts the sequence of GuideType at step (what the overlay tap and the dispatch run).
    void RunSequence(int step);

    // The sequences: each runs the one step it is given.
    engine::Routine Do(int id);
    engine::Routine DoSubjectTwoGuide(int index);
    engine::Routine DoCarageGuide(int index);
    engine::Routine DoRepairGuide(int index);
    engine::Routine DoStarGuide(int index);
    engine::Routine DoNewMapGuide(int index);
    engine::Routine ShowNewMapGuide(int index);
    engine::Routine DoShowTestGuide(int index);
    engine::Routine DoSpeedUpGuide(int index);
    engine::Routine DoShowGodManGuide(int index);
    engine::Routine Do9tarGuide(int index);
    engine::Routine DoAdsBoxGuide(int index);
    engine::Routine DoFindEventGuide(int index);

    // helpers of the later guides
    // Runs then on this panel after that many seconds of real time, unless the guide has ended.
    void AfterRealSeconds(float seconds, std::function<void(UIGuide&)> then);
    // Moves the hand back to an offset from the panel, keeping what a tap on it does.
    void PlaceHandAtOffset(engine::Vector2 offset);
    // The screen position of a spot given in the reference canvas around the screen's centre
    // (where the focused object is framed), as ShowAtCanvas places the hand.
    static engine::Vector2 CanvasToScreen(engine::Vector2 canvasPos);
    // id = step, and that step of the sequence starts.
    void GoToStep(int step);
    // The continue marker faded in, as at the end of a text.
    void FadeMarkerIn();
    // Hand actions of the facility, star and map guides.
    void OpenCarageUI();
    engine::Routine BuyCarageStaff();
    void OpenGodManPanel();
    void OpenStaffPanel();
    void OpenUpStaffPanel(StaffItem* slot);
    void OpenNewMapPanel();
    void OpenNew9MapPanel();
    void OpenMapPanelRow(int row, bool sendGoEvent);
    // Arrival on a map: the camera fly-in while the text is written; canNext once both are done.
    engine::Routine FlyInStep(const std::string& textId);
    // The exam guide's pointer on the rank button.
    engine::Routine PointAtRank();

    // Hand actions of the first run.
    void OpenRegistrationUI();
    void OpenSubjectOneUI();
    void OnRefreshClick();
    void BuySubjectOneStaff();
    engine::Routine BuyStaff();

    // Shared step helpers. Clock: the first run waits on game time, the others on real time.
    enum class Clock { Game, Real };
    // Waits that many seconds on that clock.
    engine::Routine WaitFor(float seconds, Clock clock);
    // Mask to alpha in kMaskFade, linear, on game time.
    void FadeMask(float alpha);
    // The text step: prepare (canNext off, txt emptied, marker hidden unless keepMarker, Mask
    // in), wait 0.1 s, then the typewriter of textId; the marker and canNext follow its end.
    engine::Routine TextStep(const std::string& textId, Clock clock, bool keepMarker = false);
    // The typewriter of textId whose end shows the marker and sets canNext (extra runs first).
    void WriteText(const std::string& textId, std::function<void()> extra = {});
    // Mask out: Mask to 0, canNext off, wait 0.1 s, txt emptied and the marker at alpha 0.
    engine::Routine MaskOut(Clock clock);
    // Mask in and wait 0.1 s.
    engine::Routine MaskIn(Clock clock);
    // The marker's tweens killed, canNext off, marker at 0, txt emptied.
    void ClearText();
    // The hand on a widget's (any scene object's) world position; false, with the guide ended,
    // when the target is gone.
    bool ShowOn(std::function<void()> action, engine::GameObject* target);
    // The hand at an offset from the panel's own world position.
    void ShowAtOffset(std::function<void()> action, engine::Vector2 offset);
    // A fixed position in the reference canvas (1080 x 1920 around the centre), placed so that
    // it lands on the same spot of the picture at any screen size.
    void ShowAtCanvas(std::function<void()> action, engine::Vector2 canvasPos);
    void HideHand();
    void TurnHand();
    // The camera fly-in: size kFlySize at once, then from `from` to `to` in kFlyTime on game
    // time (CameraArrived() turns true at the end).
    void FlyCamera(engine::Vector3 from, engine::Vector3 to);
    bool CameraArrived() const { return m_cameraArrived; }
    void MoveCamera(engine::GameObject& target, int size);
    void FocusCamera(engine::GameObject& target);
    void ResetCamera();
    // The panel to the end of its siblings, drawn over the others.
    void BringToFront();
    // Ends the guide: closes this panel, then "MSG_ResetCamera" when resetCamera.
    void CloseGuide(bool resetCamera = true);
    bool Ended() const { return m_ended; }

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIGuide>& ops);

protected:
    void onDestroy() override;

private:
    // The first run's building lookups: the registration office, the subject-one building.
    GF::Building* FirstRunBuilding(bool registration) const;
    // The first staff slot of the open facility panel.
    StaffItem* FirstStaffSlot() const;
    UISatffMarket* StaffMarket() const;
    engine::Routine PointAtStaffChange(bool registration);
    engine::Routine OpenDaily();
    void SpawnGuideStudent();
    // Hires the card's candidate; when the card refuses (a short balance), without payment, so
    // the first run never waits for a receptionist that cannot come.
    void Hire(StaffMarketItem& card);
    // A first run whose target is gone still starts the school, then ends.
    void EndFirstRunEarly();
    void Funnel();
    // The overlay takes taps only while the dialog or the hand is shown; otherwise a panel the
    // tutorial opened (the daily sign-in) is tapped through it.
    void RefreshOverlay();

    bool m_cameraArrived = true;
    bool m_textOver = false;
    bool m_ended = false;
    bool m_maskShown = false;
    engine::Tween m_cameraTween;
    engine::Tween m_maskTween;
    engine::Tween m_markerTween;
};
