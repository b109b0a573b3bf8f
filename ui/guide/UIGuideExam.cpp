#include "ui/guide/UIGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "stations/events/AdsBoxItem.h"
#include "ui/exam/UIGoExam1.h"
#include "ui/main/UIMain.h"

#include <cmath>

namespace {

template <class P>
P* OpenPanel(EUITYPE type)
{
    const UIManager* ui = UIManager::Instance.get();
    return ui ? dynamic_cast<P*>(ui->GetUI(type)) : nullptr;
}

// Below this world scale the rank button is still too small to size the hand by.
constexpr float kVisibleScale = 0.01f;

}  // namespace

engine::Routine UIGuide::DoShowTestGuide(int index)
{
    // The text steps of the exam guides leave the marker as the previous step left it.
    switch (index) {
    case 1:
        canNext = false;
        if (txt) txt->setText("");
        co_await MaskIn(Clock::Real);
        if (UIManager* ui = UIManager::Instance.get()) ui->CloseTopUI(EUITYPE::UIGuide);
        WriteText("130003");
        break;
    case 2: {
        co_await MaskOut(Clock::Real);
        const UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain);
        ShowOn([this] {
            UIManager::TryOpenUI(EUITYPE::UIGoExam1, {0});
            BringToFront();
            HideHand();
            AfterRealSeconds(0.25f, [](UIGuide& guide) { guide.GoToStep(3); });
        }, main && main->btnExam ? &main->btnExam->gameObject() : nullptr);
        break;
    }
    case 3: co_await TextStep("130004", Clock::Real, true); break;
    case 4: {
        co_await MaskOut(Clock::Real);
        const UIGoExam1* exam = OpenPanel<UIGoExam1>(EUITYPE::UIGoExam1);
        ShowOn([this] {
            // Closed first: the dispatch panel below takes the player's input only once the
            // overlay is gone.
            CloseGuide(false);
            if (UIGoExam1* open = OpenPanel<UIGoExam1>(EUITYPE::UIGoExam1)) open->OnSubmitClick();
        }, exam && exam->btnConfirm ? &exam->btnConfirm->gameObject() : nullptr);
        break;
    }
    case 5: co_await TextStep("130005", Clock::Real, true); break;
    case 6: co_await TextStep("130006", Clock::Real, true); break;
    case 7: CloseGuide(false); break;
    case 8: co_await PointAtRank(); break;
    case 9:
        co_await WaitFor(0.25f, Clock::Real);
        co_await TextStep("130007", Clock::Real, true);
        break;
    case 10:
        CloseGuide(false);
        if (AdsBoxItem* box = AdsBoxItem::Instance.get()) box->Replay();
        break;
    default: break;
    }
}

// The rank button pops in and the hand lands on it at twice its size.
engine::Routine UIGuide::PointAtRank()
{
    canNext = false;
    // A frame in, so that a rank button gone ends the guide after the panel's opening, not
    // inside it.
    co_await engine::Wait::nextFrame();
    const UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain);
    engine::Button* rank = main ? main->btnRank.get() : nullptr;
    if (!rank) {
        CloseGuide(true);
        co_return;
    }
    engine::TransformTweens::scaleTo(rank->gameObject(), 1.f, 0.25f).setEase(engine::Ease::OutBack);
    if (!ShowOn([this] {
            UIManager::TryOpenUI(EUITYPE::UIRank);
            HideHand();
            GoToStep(9);
        }, &rank->gameObject()))
        co_return;
    engine::GameObject* hand = btnGuide ? &btnGuide->gameObject() : nullptr;
    engine::GameObject* home = hand ? hand->parent() : nullptr;
    if (!hand || !home) co_return;
    // A button still at scale 0 would give the hand no size to come back with.
    if (std::abs(rank->transform().lossyScale().x) < kVisibleScale) {
        hand->transform().setLocalScale({2.f, 2.f, 2.f});
        co_return;
    }
    const engine::Ref<engine::GameObject> handRef(*hand);
    const engine::Ref<engine::GameObject> homeRef(*home);
    hand->setParent(&rank->gameObject(), true);
    hand->transform().setLocalPosition({0.f, 0.f, 0.f});
    hand->transform().setLocalScale({2.f, 2.f, 2.f});
    co_await engine::Wait::nextFrame();
    engine::GameObject* back = homeRef.get();
    if (engine::GameObject* h = handRef.get(); h && back) h->setParent(back, true);
}
