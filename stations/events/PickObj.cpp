/*
 * Places a lost item on the map, gives it a limited lifetime and turns a tap on it into the
 * pick-up panel. InitData must run before a tap, since the panel receives the event data stored
 * there.
 */
#include "stations/events/PickObj.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "stations/events/EventTapGate.h"

#include <exception>
#include <utility>

namespace {

constexpr int kPickUpLifetimeRow = 8;

}  // namespace

void PickObj::InitData(GF::FindEventData eventData)
{
    data = std::move(eventData);
    // The parent is the event object, so moving or destroying it takes the whole event along; an
    // item without a parent stands for itself.
    engine::GameObject* item = gameObject().parent();
    if (!item) item = &gameObject();
    // Reads data, because the move above has left eventData without a dependable value.
    item->transform().setPosition(data.Pos);
    const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(kPickUpLifetimeRow);
    if (!row) {
        MyDebug::LogError("PickObj: no parameter row 8, the item stays until the event ends");
        return;
    }
    const engine::Ref<engine::GameObject> lost(item);
    // The Ref makes the callback harmless when the event object has already been destroyed.
    invoke("Lifetime", row->Parameter4, [lost] {
        if (engine::GameObject* o = lost.get()) o->scene().destroy(*o);
    });
}

void PickObj::onPointerClick(engine::PointerEventData&)
{
    if (!EventTapGate::MapHasFocus()) return;
    if (!engine::Platform::current().prefs().hasKey("FindEventGuide")) return;
    // Copied first: ending the event destroys this item.
    const GF::FindEventData found = data;
    // Calling an empty std::function would throw, and EndEvent is empty until someone sets it.
    if (EndEvent) EndEvent();
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    try {
        ui->OpenUI(EUITYPE::UIPickUp, {found});
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("PickObj: the pick-up panel does not open: ") + e.what());
    }
}
