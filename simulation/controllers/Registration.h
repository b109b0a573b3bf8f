#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class Registration_Chair;
class Registration_OfficeTable;

// The enrolment office: an admitted person gets a staffed free desk, else a seat on a waiting
// bench, else a queue place; with all of that full it becomes a passer-by again and gives its
// admission place back.
class Registration : public FacilityController {
public:
    static inline engine::Ref<Registration> Instance;

    std::vector<engine::Ref<Registration_OfficeTable>> _officeTables;
    std::vector<engine::Ref<Registration_Chair>> _chairs;

    bool DoRegistr(Student& s) { return Dispatch(s); }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void start() override;

    State GoingState() const override { return State::Go2Registr; }
    State QueueState() const override { return State::Registr_QueueUp; }
    bool IsWaiting(const Student& s) const override;
    float QueueYaw(const Student& s) const override;
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    bool IsEligible(Station& station, const Student& s) const override;
    void AfterUse(Student& s) override;
    bool TakeWaitingPlace(Student& s) override;
    void NothingFree(Student& s) override;
};
