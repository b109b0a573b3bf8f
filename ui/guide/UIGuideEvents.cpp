/*
 * Runs the tutorial for the mail box and for the find-item event, with the step number choosing
 * the branch. Text steps leave canNext to be set when the text is complete and then wait for an
 * overlay tap; hand steps leave a lambda on the hand that opens a panel and moves on or closes the
 * guide. The event's state is read from the statics of NpcEventItem, which can change while a step
 * waits.
 */
#include "ui/guide/UIGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "stations/events/PickObj.h"
#include "ui/events/NpcEventItem.h"

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// The hand's place over the focused mail box or item.
constexpr engine::Vector2 kOverFocus{0.f, 250.f};

}  // namespace

// --- lucky mail box -------------------------------------------------------------------------

engine::Routine UIGuide::DoAdsBoxGuide(int index)
{
    switch (index) {
    case 1:
        needReserCamera = false;
        if (engine::GameObject* box = car.get()) FocusCamera(*box);
        co_await WaitFor(0.5f, Clock::Real);
        co_await TextStep("130022", Clock::Real);
        break;
    case 2:
        FadeMask(0.f);
        ClearText();
        // Step 3 is started before the panel is opened; the 0.25 s wait at its start gives its
        // lookup a panel to find.
        ShowAtCanvas([this] {
            GoToStep(3);
            HideHand();
            UIManager::TryOpenUI(EUITYPE::UIAdsBox);
            prefs().setInt("AdsBoxGuide", 1);
        }, kOverFocus);
        co_await WaitFor(0.51f, Clock::Real);
        // Only the position is set again, to the same spot; the tap action given to ShowAtCanvas
        // stays.
        PlaceHandAtOffset(kOverFocus);
        break;
    case 3: {
        canNext = false;
        HideHand();
        co_await WaitFor(0.25f, Clock::Game);
        const UIManager* ui = UIManager::Instance.get();
        const engine::Ref<UIBase> box = ui && ui->GetUI(EUITYPE::UIAdsBox) ? engine::Ref<UIBase>(*ui->GetUI(EUITYPE::UIAdsBox)) : engine::Ref<UIBase>{};
        // The Ref turns null once the panel is gone, which ends the wait. If no panel was found it
        // is null from the start, and the text follows at once.
        engine::Wait closed = engine::Wait::until([box] { return box.get() == nullptr; });
        co_await closed;
        co_await TextStep("130023", Clock::Real);
        break;
    }
    case 4: CloseGuide(true); break;
    default: break;
    }
}

// --- find-item event ------------------------------------------------------------------------

engine::Routine UIGuide::DoFindEventGuide(int index)
{
    switch (index) {
    case 1:
        needReserCamera = false;
        co_await TextStep("130018", Clock::Real);
        break;
    case 2: {
        FadeMask(0.f);
        ClearText();
        // With no event showing, or no button, the target is null and ShowOn ends the guide.
        const engine::Button* side = NpcEventItem::btn.get();
        ShowOn([this] {
            UIManager::TryOpenUI(EUITYPE::UINpcEvent, {NpcEventItem::_data, 0});
            // The guide ends with this tap, so steps 3 and 4 belong to a later request.
            CloseGuide(false);
        }, NpcEventItem::isShow && side ? &side->gameObject() : nullptr);
        break;
    }
    case 3: {
        canNext = false;
        // The item is placed once the offer is taken; the event may end before that.
        engine::Wait placed = engine::Wait::until([this] {
            return !NpcEventItem::isShow || gameObject().scene().findObjectOfType<PickObj>() != nullptr;
        });
        co_await placed;
        // The wait also ends when the event does, so the item is looked up again and may be null.
        PickObj* item = gameObject().scene().findObjectOfType<PickObj>();
        if (!item) {
            // Not closed inside the panel's opening, which would go on to show a closed panel.
            co_await engine::Wait::nextFrame();
            CloseGuide(true);
            co_return;
        }
        needReserCamera = false;
        FocusCamera(item->gameObject());
        co_await WaitFor(0.5f, Clock::Real);
        co_await TextStep("130019", Clock::Real);
        break;
    }
    case 4:
        FadeMask(0.f);
        ClearText();
        ShowAtCanvas([this] {
            // Fail ends the event; its record is what the pick-up pays.
            const GF::FindEventData found = NpcEventItem::_data;
            NpcEventItem::Fail();
            UIManager::TryOpenUI(EUITYPE::UIPickUp, {found});
            // The camera is reset here, so CloseGuide gets false and does not send the reset
            // message as well.
            ResetCamera();
            prefs().setInt("FindEventGuide", 1);
            HideHand();
            CloseGuide(false);
        }, kOverFocus);
        co_await WaitFor(0.51f, Clock::Real);
        PlaceHandAtOffset(kOverFocus);
        break;
    default: break;
    }
}
