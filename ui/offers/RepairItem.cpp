/*
 * Follows the cars under repair in a list and moves the button out and in with it. The game
 * manager's callbacks reach Show and Hide through relays that start adds and onDestroy removes.
 * Show appends a car and brings the button out for the first one; Hide removes cars and takes it
 * in after the last.
 */
#include "ui/offers/RepairItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "simulation/GameManager.h"
#include "ui/offers/SideBarRelay.h"

#include <algorithm>

namespace {

using Relay = SideBarRelay<RepairItem, engine::GameObject*>;

constexpr int kCameraSize = 30;

}  // namespace

void RepairItem::fields(engine::FieldVisitor& v)
{
    Behaviour::fields(v);
    v.field("transBg", transBg);
}

void RepairItem::start()
{
    m_slide.Bind(gameObject(), SideBarSlide::kEventDistance);
    if (GameManager* manager = GameManager::Instance.get()) {
        Relay::Subscribe(manager->DoRepair, *this, &RepairItem::Show);
        Relay::Subscribe(manager->Repaird, *this, &RepairItem::Hide);
    }
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->onClick().addListener(*this, [this] { OnClick(); });
    m_slide.SetHolderActive(false);
}

void RepairItem::onDestroy()
{
    if (GameManager* manager = GameManager::Instance.get()) {
        Relay::Unsubscribe(manager->DoRepair, *this);
        Relay::Unsubscribe(manager->Repaird, *this);
    }
}

void RepairItem::Show(engine::GameObject* car)
{
    if (!car) return;
    _objCars.emplace_back(car);
    // A further car joins the list while the button is out, without starting the slide or the
    // pulse again.
    if (isShow) return;
    isShow = true;
    m_slide.Show();
    if (engine::GameObject* part = transBg.get()) m_pulse.Start(*part);
}

void RepairItem::Hide(engine::GameObject* car)
{
    // A car gone from the map can no longer end its repair: it leaves the list as well.
    std::erase_if(_objCars, [car](const engine::Ref<engine::GameObject>& c) { return !c || c.get() == car; });
    // With cars A and B listed, the end of A leaves B and the button stays; the end of B empties
    // the list and takes it in.
    if (!_objCars.empty() || !isShow) return;
    isShow = false;
    m_pulse.Stop();
    m_slide.Hide();
}

void RepairItem::OnClick()
{
    // Cars destroyed since the last call are dropped first, so that front() is one that still
    // exists.
    std::erase_if(_objCars, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    if (_objCars.empty()) return;
    GF::MVC::Facade::getInstance()->SendNotification(
        GF::MVC::MSG::MoveCamera, std::vector<GF::MVC::NotificationValue>{_objCars.front().get(), kCameraSize});
}
