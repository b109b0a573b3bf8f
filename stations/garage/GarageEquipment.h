#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/facility/Equipment.h"

// A piece of garage equipment that only makes itself reachable: the one of the current map is
// Self::Instance (weak), with its equipment in data.
template <class Self>
class GarageEquipment : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<Self> Instance;

    engine::Ref<GF::Equipment> data;

protected:
    void start() override
    {
        Instance = static_cast<Self*>(this);
        data = this->gameObject().template getComponent<GF::Equipment>();
    }
};
