#include "simulation/controllers/FacilityController.h"

#include <algorithm>

namespace {

std::vector<engine::Ref<FacilityController>>& Registered()
{
    static std::vector<engine::Ref<FacilityController>> controllers;
    return controllers;
}

}  // namespace

void FacilityController::start()
{
    Registered().emplace_back(this);
}

void FacilityController::onDestroy()
{
    std::erase_if(Registered(), [this](const engine::Ref<FacilityController>& c) { return !c || c.get() == this; });
    ComponentEx::onDestroy();
}

FacilityController* FacilityController::ForGoingState(State going)
{
    // The newest controller of a kind is the current map's.
    auto& controllers = Registered();
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
        if (FacilityController* c = it->get(); c && c->GoingState() == going) return c;
    return nullptr;
}
