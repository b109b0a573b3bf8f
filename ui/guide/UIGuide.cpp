/*
 * Runs the tutorial sequences as coroutines over a dark mask, a typed line of text and a hand
 * button. Init chooses the type and its first step, RunSequence starts the matching routine, and
 * OnClick raises id and runs the next step when canNext allows it. The helpers for text, hand,
 * mask and camera report back through shared flags: canNext after typing, m_cameraArrived after a
 * flight, m_maskShown for blocking taps. CloseGuide ends the guide once, and OnExit clears the
 * global guide flags.
 */
#include "ui/guide/UIGuide.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "ui/main/UIToast.h"

#include <utility>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

bool Chinese(SystemLanguage language)
{
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

// Canvas units the fixed hand positions are given in: the height of the reference canvas.
constexpr float kReferenceHeight = 1920.f;

}  // namespace

// Keep this list equal to the cases of RunSequence. A type missing here is refused by Init; one
// listed only here would open an overlay that runs no sequence.
bool UIGuide::KnownType(int guideType)
{
    switch (guideType) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
    case 50: case 59: case 60: case 101: case 252: case 253: case 254:
        return true;
    default:
        return false;
    }
}

// Types that share a routine enter it at different points: 3 and 4 both run DoCarageGuide, from
// step 1 and step 4.
int UIGuide::StartStep(int guideType)
{
    switch (guideType) {
    case 4: return 4;
    case 7: return 5;
    case 9: return 3;
    case 11: return 5;
    case 60: return 3;
    case 101: return 8;
    case 254: return 3;
    default: return 1;
    }
}

void UIGuide::fields(engine::FieldVisitor& v)
{
    UIBase::fields(v);
    v.field("Mask", Mask);
    v.field("imgNext", imgNext);
    v.field("txt", txt);
    v.field("btnGuide", btnGuide);
    v.field("imgCocah", imgCocah);
    v.field("spCocah", spCocah);
    v.field("btnMask", btnMask);
}

void UIGuide::operations(engine::OperationTable<UIGuide>& ops) { ops.add("OnClick", &UIGuide::OnClick); }

void UIGuide::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    MyClient::IsGuide = true;
    // Zero is not a known type, so a missing or non-int parameter starts nothing and a reused
    // panel does not repeat its last type.
    GuideType = 0;
    if (!param.empty())
        if (const int* type = param[0].tryGet<int>()) GuideType = *type;
    engine::GameObject* handed = param.size() > 1 ? param[1].tryGet<engine::GameObject>() : nullptr;
    if (!KnownType(GuideType)) return;

    switch (GuideType) {
    // Cleared when no object was handed over, so a car from an earlier run cannot linger.
    case 3: case 5: case 252: car = handed ? engine::Ref<engine::GameObject>(*handed) : engine::Ref<engine::GameObject>{}; break;
    case 6: prefs().setInt("StarGuide1", 1); break;
    case 59: prefs().setInt("StarGuide9", 1); break;
    case 60: prefs().setInt("StarGuide9", 2); break;
    default: break;
    }
    // OnClick counts on from this value: type 4 starts at step 4, and its next accepted tap runs
    // step 5.
    id = StartStep(GuideType);
    RunSequence(id);
    // Stored when the guide starts rather than when it ends, so leaving midway does not undo it.
    if (GuideType == 10) prefs().setInt("ExamGuide", 1);
    if (GuideType == 101) prefs().setInt("ExamGuide", 2);
    // Has to be set before OnEnter, which reads it to decide on closing the top panel.
    if (GuideType == 11) needCloseTopUI = false;
}

void UIGuide::OnEnter()
{
    UIBase::OnEnter();
    if (!KnownType(GuideType)) {
        // Nothing would ever close an overlay that runs no sequence.
        const engine::Ref<UIGuide> self(*this);
        // Delayed so that the panel is not closed from inside its own OnEnter; false leaves the
        // camera where it is.
        GF::GFUtil::Instance().Delay2Do(0.f, [self] {
            if (UIGuide* guide = self.get()) guide->CloseGuide(false);
        });
        return;
    }
    if (needReserCamera) SendNotification(GF::MVC::MSG::ResetCamera);
    if (needCloseTopUI)
        GF::GFUtil::Instance().Delay2Do(0.01f, [] {
            // Captures nothing, so it still works if the guide is gone when the delay ends.
            if (UIManager* ui = UIManager::Instance.get()) ui->CloseTopUI(EUITYPE::UIGuide);
        });
    const MyClient* client = MyClient::Instance.get();
    // Without a client the second picture is chosen, as for any language that is not Chinese. A
    // list too short for the index leaves the template's picture.
    const std::size_t picture = client && Chinese(client->language) ? 0 : 1;
    if (imgCocah && picture < spCocah.size() && spCocah[picture]) imgCocah->setSprite(spCocah[picture]);
}

void UIGuide::OnExit()
{
    UIBase::OnExit();
    // Also set here so that a CloseGuide call arriving after the exit returns at once.
    m_ended = true;
    MyClient::IsGuide = false;
    // The guide is over: a later mini-game exit must not take it for a guided one.
    if (GameManager* manager = GameManager::Instance.get()) manager->IsInGuide = false;
}

void UIGuide::onDestroy()
{
    // The tweens write to the text, the mask and the camera, so they stop before the base class
    // tears down.
    txtTween.kill();
    m_cameraTween.kill();
    m_maskTween.kill();
    m_markerTween.kill();
    UIBase::onDestroy();
}

std::vector<std::string> UIGuide::ListNotificationInterests() { return {GF::MVC::MSG::RegistrComplete}; }

void UIGuide::HandleNotification(GF::MVC::INotification& n)
{
    if (n.Name() == GF::MVC::MSG::RegistrComplete) isRegistr = true;
}

void UIGuide::RunSequence(int step)
{
    switch (GuideType) {
    case 1: startRoutine(Do(step)); break;
    case 2: startRoutine(DoSubjectTwoGuide(step)); break;
    case 3: case 4: startRoutine(DoCarageGuide(step)); break;
    case 5: startRoutine(DoRepairGuide(step)); break;
    case 6: case 7: startRoutine(DoStarGuide(step)); break;
    case 8: case 9: startRoutine(ShowNewMapGuide(step)); break;
    case 10: case 11: case 101: startRoutine(DoShowTestGuide(step)); break;
    case 12: startRoutine(DoSpeedUpGuide(step)); break;
    case 50: startRoutine(DoShowGodManGuide(step)); break;
    case 59: case 60: startRoutine(Do9tarGuide(step)); break;
    case 252: startRoutine(DoAdsBoxGuide(step)); break;
    case 253: case 254: startRoutine(DoFindEventGuide(step)); break;
    default: break;
    }
}

void UIGuide::OnClick()
{
    // The toast does not end the handling: the same tap can still speed up the text or advance the
    // guide.
    if (btnGuide && btnGuide->gameObject().activeSelf()) ShowOutTips();
    if (txtTween) txtTween.setTimeScale(kFastForward);
    if (!canNext) return;
    // The god-of-wealth guide moves on only through its hand.
    if (GuideType == 50) return;
    // canNext stays set here; TextStep, MaskOut and ClearText are what clear it for the following
    // step.
    id += 1;
    RunSequence(id);
}

void UIGuide::ShowOutTips()
{
    if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast("220001", 150.f, true);
}

void UIGuide::ShowText(const std::string& msgId, std::function<void()> done)
{
    if (!txt) {
        // Completion is reported even without a label, so a caller relying on it goes on.
        if (done) done();
        return;
    }
    txt->setText("");
    const MyClient* client = MyClient::Instance.get();
    std::string line = client ? client->GetLocalization(msgId) : msgId;
    // Two typewriters must not write to the same label. Without a client the message id itself is
    // typed.
    txtTween.kill();
    txtTween = engine::UiTweens::typewriter(*txt, std::move(line), kTypeSpeed)
                   .setEase(engine::Ease::Linear)
                   .setClock(engine::TweenTime::Game)
                   .onComplete(std::move(done));
}

void UIGuide::Show(std::function<void()> action, engine::Vector2 pos, bool needRemove)
{
    if (!btnGuide) return;
    engine::Button& hand = *btnGuide;
    // Only the newest action may answer the hand; an older one would otherwise run with it.
    hand.onClick().removeAllListeners();
    hand.gameObject().setActive(true);
    hand.transform().setPosition({pos.x, pos.y, 0.f});
    // Comes after the activation because it reads whether the hand is active.
    RefreshOverlay();
    engine::Ref<engine::Button> handRef = btnGuide;
    hand.onClick().addListener(*this, [action = std::move(action), handRef, needRemove] {
        // Dropped before the action runs, so a hand the action puts out again keeps its listener.
        if (needRemove)
            if (engine::Button* b = handRef.get()) b->onClick().removeAllListeners();
        if (action) action();
    });
}

bool UIGuide::ShowOn(std::function<void()> action, engine::GameObject* target)
{
    if (!target || !target->activeInHierarchy()) {
        // A hand cannot point at a missing or hidden target, so the whole guide ends. The false
        // result tells the caller that no action was attached.
        CloseGuide(true);
        return false;
    }
    const engine::Vector3 at = target->transform().position();
    Show(std::move(action), {at.x, at.y}, true);
    return true;
}

void UIGuide::ShowAtOffset(std::function<void()> action, engine::Vector2 offset)
{
    // The offset is added unscaled to the overlay's own position, unlike the height-scaled one of
    // ShowAtCanvas.
    const engine::Vector3 at = transform().position();
    Show(std::move(action), {at.x + offset.x, at.y + offset.y}, true);
}

void UIGuide::ShowAtCanvas(std::function<void()> action, engine::Vector2 canvasPos)
{
    // The interface's world is the screen in pixels. The map is framed by its height (an
    // orthographic size), so a spot of the picture keeps its place relative to the screen's
    // height: the reference position scales with it, from the screen's centre.
    const engine::Vector2 screen = engine::Canvas::screenSize();
    // On a 1080 by 2400 screen the scale is 1.25, so canvas position (100, -200) lands at (665,
    // 950).
    const float scale = screen.y / kReferenceHeight;
    Show(std::move(action), {screen.x * 0.5f + canvasPos.x * scale, screen.y * 0.5f + canvasPos.y * scale}, true);
}

void UIGuide::HideHand()
{
    if (btnGuide) btnGuide->gameObject().setActive(false);
    RefreshOverlay();
}

void UIGuide::TurnHand()
{
    // The turn stays for later hands too, since Show sets only the position.
    if (btnGuide) btnGuide->transform().setLocalEulerAngles({0.f, 0.f, kHandTurn});
}

engine::Routine UIGuide::WaitFor(float seconds, Clock clock)
{
    if (clock == Clock::Game)
        co_await engine::Wait::seconds(seconds);
    else
        co_await engine::Wait::realSeconds(seconds);
}

void UIGuide::RefreshOverlay()
{
    if (!btnMask) return;
    const bool handShown = btnGuide && btnGuide->gameObject().activeSelf();
    // Taps are caught while either the mask or the hand is up, and pass through once both are
    // gone.
    if (auto* picture = btnMask->gameObject().getComponent<engine::Image>()) picture->setRaycastTarget(m_maskShown || handShown);
}

void UIGuide::FadeMask(float alpha)
{
    // Switches at the start of the fade and before the Mask check, so blocking neither waits for
    // the fade nor needs the picture.
    m_maskShown = alpha > 0.f;
    RefreshOverlay();
    if (!Mask) return;
    m_maskTween.kill();
    m_maskTween = engine::UiTweens::fade(*Mask, alpha, kMaskFade).setEase(engine::Ease::Linear);
}

void UIGuide::ClearText()
{
    // A marker fade still running would raise the alpha again after it is set to zero.
    m_markerTween.kill();
    canNext = false;
    if (imgNext) imgNext->setAlpha(0.f);
    if (txt) txt->setText("");
}

void UIGuide::WriteText(const std::string& textId, std::function<void()> extra)
{
    const engine::Ref<UIGuide> self(*this);
    ShowText(textId, [self, extra = std::move(extra)] {
        UIGuide* guide = self.get();
        if (!guide) return;
        if (guide->imgNext) {
            guide->m_markerTween.kill();
            guide->m_markerTween =
                engine::UiTweens::fade(*guide->imgNext, 1.f, kMarkerFade).setEase(engine::Ease::Linear);
        }
        if (extra) extra();
        // Set after extra, so the step can be advanced even if extra cleared the flag.
        guide->canNext = true;
    });
}

engine::Routine UIGuide::TextStep(const std::string& textId, Clock clock, bool keepMarker)
{
    // Cleared before the wait, so a tap during that 0.1 s cannot skip the step. The routine
    // finishes when typing starts, not when the line is complete.
    canNext = false;
    if (txt) txt->setText("");
    if (!keepMarker && imgNext) {
        m_markerTween.kill();
        imgNext->setAlpha(0.f);
    }
    FadeMask(1.f);
    co_await WaitFor(0.1f, clock);
    WriteText(textId);
}

engine::Routine UIGuide::MaskOut(Clock clock)
{
    FadeMask(0.f);
    canNext = false;
    // The text stays for the first 0.1 s of the fade, but taps already no longer advance.
    co_await WaitFor(0.1f, clock);
    if (txt) txt->setText("");
    m_markerTween.kill();
    if (imgNext) imgNext->setAlpha(0.f);
}

engine::Routine UIGuide::MaskIn(Clock clock)
{
    FadeMask(1.f);
    co_await WaitFor(0.1f, clock);
}

void UIGuide::FlyCamera(engine::Vector3 from, engine::Vector3 to)
{
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Arrival is reported at once without a camera, so a sequence waiting for the flag does
        // not hang.
        m_cameraArrived = true;
        return;
    }
    m_cameraArrived = false;
    camera->setOrthographicSize(kFlySize);
    camera->transform().setPosition(from);
    const engine::Ref<UIGuide> self(*this);
    // An earlier flight left running would compete for the position, and its completion would
    // report arrival too soon.
    m_cameraTween.kill();
    m_cameraTween = engine::TransformTweens::path(camera->gameObject(), {from, to}, kFlyTime, engine::PathType::CatmullRom)
                        .setEase(engine::Ease::Linear)
                        .onComplete([self] {
                            if (UIGuide* guide = self.get()) guide->m_cameraArrived = true;
                        });
}

void UIGuide::MoveCamera(engine::GameObject& target, int size)
{
    SendNotification(GF::MVC::MSG::MoveCamera, std::vector<GF::MVC::NotificationValue>{GF::MVC::NotificationValue(&target), size});
}

void UIGuide::FocusCamera(engine::GameObject& target)
{
    SendNotification(GF::MVC::MSG::FocusObj, std::vector<GF::MVC::NotificationValue>{GF::MVC::NotificationValue(&target), kCloseSize});
}

void UIGuide::ResetCamera() { SendNotification(GF::MVC::MSG::ResetCamera); }

void UIGuide::BringToFront() { gameObject().setAsLastSibling(); }

void UIGuide::CloseGuide(bool resetCamera)
{
    // The first call wins, so the close and the camera reset happen at most once.
    if (m_ended) return;
    m_ended = true;
    HideHand();
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(engine::Ref<UIBase>(*this));
    if (resetCamera) ResetCamera();
}
