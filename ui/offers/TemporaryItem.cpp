/*
 * Moves the button out and in on two signals of the game manager, which reach Show and Hide
 * through relays added in start and removed in onDestroy. Both methods return at once if the
 * button is already in the wanted state, and otherwise store the new state. The button shares a
 * layout column with the repair button, so it also sets the column's spacing: 0 when it comes out,
 * and 25 after it has gone in unless the repair button is active.
 */
#include "ui/offers/TemporaryItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "ui/offers/RepairItem.h"
#include "ui/offers/SideBarRelay.h"

#include <exception>

namespace {

using Relay = SideBarRelay<TemporaryItem>;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

}  // namespace

void TemporaryItem::fields(engine::FieldVisitor& v)
{
    Behaviour::fields(v);
    v.field("transBg", transBg);
}

void TemporaryItem::SetColumnSpacing(float y) const
{
    // The grid sits on the parent of the slide's holder; if the holder, parent or grid is missing,
    // the spacing stays as it is.
    engine::GameObject* holder = m_slide.holder();
    engine::GameObject* column = holder ? holder->parent() : nullptr;
    if (auto* grid = column ? column->getComponent<engine::GridLayoutGroup>() : nullptr) grid->setSpacing({0.f, y});
}

void TemporaryItem::start()
{
    m_slide.Bind(gameObject(), SideBarSlide::kEventDistance);
    if (GameManager* manager = GameManager::Instance.get()) {
        Relay::Subscribe(manager->TemporaryOver, *this, &TemporaryItem::Show);
        Relay::Subscribe(manager->TemporaryHide, *this, &TemporaryItem::Hide);
    }
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->onClick().addListener(*this, [this] { OnClick(); });
    m_slide.SetHolderActive(false);
    // This has to follow SetHolderActive(false), which would otherwise hide the button that Show
    // has just brought out.
    if (prefs().getInt("ShowTemporary") == 1) Show();
}

void TemporaryItem::onDestroy()
{
    if (GameManager* manager = GameManager::Instance.get()) {
        // The stored state is left alone here, so a button that is out at this point comes back at
        // the next start.
        Relay::Unsubscribe(manager->TemporaryOver, *this);
        Relay::Unsubscribe(manager->TemporaryHide, *this);
    }
}

void TemporaryItem::Show()
{
    if (isShow) return;
    prefs().setInt("ShowTemporary", 1);
    isShow = true;
    SetColumnSpacing(0.f);
    m_slide.Show();
    if (engine::GameObject* part = transBg.get()) m_pulse.Start(*part);
}

void TemporaryItem::Hide()
{
    if (!isShow) return;
    prefs().setInt("ShowTemporary", 0);
    isShow = false;
    m_pulse.Stop();
    const engine::Ref<TemporaryItem> self(*this);
    m_slide.Hide([self] {
        const TemporaryItem* item = self.get();
        const engine::GameObject* holder = item ? item->m_slide.holder() : nullptr;
        const engine::GameObject* column = holder ? holder->parent() : nullptr;
        const RepairItem* repair = column ? column->getComponentInChildren<RepairItem>(true) : nullptr;
        // This waits for the end of the slide. A repair button that is still out keeps the spacing
        // at 0.
        if (item && (!repair || !repair->gameObject().activeInHierarchy())) item->SetColumnSpacing(25.f);
    });
}

void TemporaryItem::OnClick()
{
    if (UIManager* ui = UIManager::Instance.get()) {
        try {
            ui->OpenUI(EUITYPE::UITemporary);
        } catch (const std::exception& e) {
            MyDebug::LogError(std::string("TemporaryItem: ") + e.what());
        }
    }
    // The button goes in even when the popup could not be opened; that error is just logged.
    Hide();
}
