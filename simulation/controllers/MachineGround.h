#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <string>
#include <vector>

class S3_Gongjugui;

// What the grounds of map 3 share: their tool cabinets, whose coaches patrol while a machine
// works and idle once none does; the queue facing and the queue state of the ground. The
// machine grounds take the dispatch as it is; the practical ground forms groups instead.
class MachineGround : public FacilityController {
public:
    std::vector<engine::Ref<S3_Gongjugui>> _gongjugui;

    // A machine (or car) of the ground has started a lesson: every cabinet's coach patrols.
    void StaffWork();

protected:
    void start() override;
    std::vector<GF::Staff*> Supervisors() const override;

    // Every behaviour of type T under the ground, inactive ones included, in scene order.
    template <class T>
    void Collect(std::vector<engine::Ref<T>>& out) const
    {
        out.clear();
        for (T* t : gameObject().getComponentsInChildren<T>(true)) out.emplace_back(t);
    }
    template <class T>
    static std::vector<Station*> AsStations(const std::vector<engine::Ref<T>>& machines)
    {
        std::vector<Station*> out;
        for (const auto& m : machines) out.push_back(m.get());
        return out;
    }
};
