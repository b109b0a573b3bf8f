#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class DiningHall_Counter;
class DiningHall_Table;

// The canteen: a student first reserves a table seat, then pays at the counter, then eats at
// its seat. A busy counter (every place in the food line taken) stops all seating.
class DiningHall : public FacilityController {
public:
    static inline engine::Ref<DiningHall> Instance;

    engine::Ref<DiningHall_Counter> counter;
    std::vector<engine::Ref<DiningHall_Table>> tables;

    bool DoDiningHall(Student& s) { return Dispatch(s); }
    bool Dispatch(Student& s) override;
    void ReCheck(Student& s) override;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void start() override;

    State GoingState() const override { return State::Go2DiningHall; }
    State QueueState() const override { return State::DiningHall_QueueUp; }
    float QueueYaw(const Student&) const override { return 180.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    std::vector<Station*> StationsFor(const Student&) const override { return {}; }

private:
    // A table seat, then the counter; false when the counter is busy or every seat is taken.
    bool SeatAndPay(Student& s);
    // The counter has finished with s: it goes to its reserved seat.
    void Paid(Student& s);
};
