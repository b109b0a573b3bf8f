#pragma once

#include "framework/procedures/IMapHost.h"

namespace GF {

// A map host that builds nothing: the chain runs to the main procedure with no map, as a
// headless start-up check or before the game manager exists.
class NullMapHost final : public IMapHost {
public:
    void SaveData() override {}
    void SetDefaultExp(int) override {}
    void Reload() override {}
};

}  // namespace GF
