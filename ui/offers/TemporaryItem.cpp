#include "ui/offers/TemporaryItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "ui/offers/RepairItem.h"
#include "ui/offers/SideBarPulse.h"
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

engine::GameObject* TemporaryItem::Holder() const { return gameObject().parent(); }

void TemporaryItem::SetColumnSpacing(float y) const
{
    engine::GameObject* holder = Holder();
    engine::GameObject* column = holder ? holder->parent() : nullptr;
    if (auto* grid = column ? column->getComponent<engine::GridLayoutGroup>() : nullptr) grid->setSpacing({0.f, y});
}

void TemporaryItem::start()
{
    if (GameManager* manager = GameManager::Instance.get()) {
        Relay::Subscribe(manager->TemporaryOver, *this, &TemporaryItem::Show);
        Relay::Subscribe(manager->TemporaryHide, *this, &TemporaryItem::Hide);
    }
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->onClick().addListener(*this, [this] { OnClick(); });
    if (engine::GameObject* holder = Holder()) holder->setActive(false);
    if (prefs().getInt("ShowTemporary") == 1) Show();
}

void TemporaryItem::onDestroy()
{
    if (GameManager* manager = GameManager::Instance.get()) {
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
    if (engine::GameObject* holder = Holder()) holder->setActive(true);
    m_slide.complete();
    m_slide = engine::TransformTweens::localMoveBy(gameObject(), {kSlide, 0.f, 0.f}, 0.25f)
                  .setEase(engine::Ease::Linear)
                  .setClock(engine::TweenTime::Real);
    m_pulse = startRoutine(SideBarPulse::Run(transBg), "Pulse");
}

void TemporaryItem::Hide()
{
    if (!isShow) return;
    prefs().setInt("ShowTemporary", 0);
    isShow = false;
    stopRoutine(m_pulse);
    SideBarPulse::Reset(transBg.get());
    m_slide.complete();
    const engine::Ref<TemporaryItem> self(*this);
    m_slide = engine::TransformTweens::localMoveBy(gameObject(), {-kSlide, 0.f, 0.f}, 0.25f)
                  .setEase(engine::Ease::Linear)
                  .setClock(engine::TweenTime::Real)
                  .onComplete([self] {
                      TemporaryItem* item = self.get();
                      if (!item) return;
                      engine::GameObject* holder = item->Holder();
                      if (holder) holder->setActive(false);
                      engine::GameObject* column = holder ? holder->parent() : nullptr;
                      const RepairItem* repair = column ? column->getComponentInChildren<RepairItem>(true) : nullptr;
                      if (!repair || !repair->gameObject().activeInHierarchy()) item->SetColumnSpacing(25.f);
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
    Hide();
}
