/*
 * Ties the sign's visibility to the equipment's staff and level-up callbacks. The sign is looked
 * up afresh on every call, so a replaced model needs no bookkeeping here.
 */
#include "stations/grounds/EftContral.h"

#include "engine/core/GameObject.h"
#include "simulation/facility/Equipment.h"

engine::GameObject* EftContral::Sign() const
{
    const engine::GameObject* model = data ? data->ObjCur.get() : nullptr;
    return model ? model->child(1) : nullptr;
}

void EftContral::start()
{
    data = gameObject().getComponent<GF::Equipment>();
    // Staff loaded with the map came before this start: its call is made up for here.
    LevelUp();
    if (GF::Equipment* e = data.get()) {
        engine::Ref<EftContral> self(this);
        // The equipment holds these callbacks, so they carry a reference that turns null with this
        // object instead of a bare pointer.
        e->StaffAction.push_back([self] {
            if (EftContral* c = self.get()) c->ShowEft();
        });
        e->LevelUpCallback.push_back([self] {
            if (EftContral* c = self.get()) c->LevelUp();
        });
    }
}

void EftContral::ShowEft()
{
    if (engine::GameObject* sign = Sign()) sign->setActive(true);
}

void EftContral::LevelUp()
{
    engine::GameObject* sign = Sign();
    if (!sign) return;
    sign->setActive(false);
    if (data && data->Staff) sign->setActive(true);
}
