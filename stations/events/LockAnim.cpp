/*
 * Switches a facility's marker between open and locked by comparing the current star count with
 * the StarUnlock values of the building table. The start method finds the lock and the building,
 * then locks the marker if a value is above the count; each StarUp message repeats the comparison
 * and can open it. Nothing is cached: stars and table rows are read anew each time.
 */
#include "stations/events/LockAnim.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/WorldText.h"
#include "framework/bus/MSG.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/SchoolTables.h"

namespace {

// Without a game manager the count is 0, so a row that asks for one star or more counts as locked.
int Stars()
{
    const GameManager* gm = GameManager::Instance.get();
    return gm ? gm->StarCount() : 0;
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool on)
{
    if (engine::GameObject* obj = o.get()) obj->setActive(on);
}

}  // namespace

std::vector<std::string> LockAnim::ListNotificationInterests() { return {GF::MVC::MSG::StarUp}; }

void LockAnim::start()
{
    // The child named "lock" replaces whatever objLock held. It is hidden first, so the marker
    // counts as open until a row below says otherwise.
    objLock = gameObject().findChild("lock");
    SetActive(objLock, false);
    using engine::TransformTweens;
    if (engine::GameObject* add = transAdd.get())
        _bob = TransformTweens::localMoveAxis(*add, engine::Axis::Y, 2.f, 1.f)
                   .setEase(engine::Ease::InOutQuad)
                   .setLoops(-1, engine::LoopType::Yoyo);
    if (engine::GameObject* shadow = transShadow.get())
        _breathe = TransformTweens::scaleTo(*shadow, 0.8f, 1.f)
                       .setEase(engine::Ease::InOutQuad)
                       .setLoops(-1, engine::LoopType::Yoyo);
    Building = gameObject().getComponentInParent<GF::Building>();
    for (int unlock : StarUnlocks()) {
        // With 5 stars, a row asking for 3 is skipped and a row asking for 8 locks the marker.
        if (unlock <= Stars()) continue;
        SetActive(objLock, true);
        // The label's own text is the pattern: the number takes the place of its X, so the
        // template text must contain one.
        if (engine::GameObject* lock = objLock.get())
            if (auto* text = lock->getComponentInChildren<engine::WorldText>(true))
                text->setText(GF::GFUtil::Replaced(text->text(), "X", std::to_string(unlock)));
        ShowMarker(false);
    }
}

void LockAnim::HandleNotification(GF::MVC::INotification&)
{
    // A single row asking for 8 stays locked at 7 stars and opens at 8. With no matching row
    // nothing changes.
    for (int unlock : StarUnlocks()) {
        if (unlock > Stars()) continue;
        SetActive(objLock, false);
        ShowMarker(true);
    }
}

std::vector<int> LockAnim::StarUnlocks() const
{
    std::vector<int> out;
    const GF::Building* building = Building.get();
    if (!building) return out;
    // Before the building has its data, the name of its game object serves as the key, so that
    // name must match the table.
    const std::string name = building->Data ? building->Data->Name() : building->gameObject().name();
    const auto* table = GF::SchoolTables::Table<GF::DRBuilding>();
    if (!table) return out;
    // Ids are tried from 1 to Count, and an id without a row is passed over.
    for (int id = 1; id <= table->Count(); ++id)
        if (const GF::DRBuilding* row = table->GetDataRow(id); row && row->Name() == name) out.push_back(row->StarUnlock());
    return out;
}

void LockAnim::ShowMarker(bool open)
{
    SetActive(transAdd, open);
    SetActive(transShadow, open);
}

void LockAnim::onDestroy()
{
    ComponentEx::onDestroy();
    // Both tweens loop without end, so they have to be stopped here.
    _bob.kill();
    _breathe.kill();
}

void LockAnim::fields(engine::FieldVisitor& v)
{
    v.field("transAdd", transAdd);
    v.field("transShadow", transShadow);
    v.field("objLock", objLock);
    v.field("Building", Building);
}
