#pragma once

#include "engine/core/Math.h"
#include "simulation/facility/Staff.h"

#include <array>
#include <string>
#include <vector>

// The coach of one closed-course road. He stands at his post in "idle1" and acts out the
// exercises of the cars on his own road: a command when a car starts its second segment, a run
// onto the course at the third, a second command at the fourth and a run back at its end. The
// road's number (1 = A, 2 = B, 3 = C) is given by the road he is hired for.
class Cocah4Two : public GF::Staff {
public:
    int roadIndex = 0;
    engine::Vector3 bornPos;
    std::array<engine::Vector3, 3> path{};

    // Seconds a run takes, whatever its length.
    static constexpr float RunTime = 1.f;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void start() override;

private:
    void RunTo(engine::Vector3 target);
};
