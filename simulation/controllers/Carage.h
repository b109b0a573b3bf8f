#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

namespace GF {
class Building;
}

// The garage of the first map. It serves no students; the mechanics and the breakdown rules
// read its building (level and pay) through Instance.
class Carage : public GF::MVC::ComponentEx {
public:
    // The garage of the current map; weak, so it reads empty once that garage is gone.
    static inline engine::Ref<Carage> Instance;

    engine::Ref<GF::Building> data;

protected:
    void start() override;
};
