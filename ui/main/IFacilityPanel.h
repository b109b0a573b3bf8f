#pragma once

#include <functional>

namespace GF {
class Building;
class Equipment;
class TaskData;
}  // namespace GF

// What the main screen's task bar asks of the facility panel when it is open.
class IFacilityPanel {
public:
    virtual ~IFacilityPanel() = default;
    // The building the panel shows.
    virtual GF::Building* ShownBuilding() const = 0;
    // Selects the equipment a task asks to raise.
    virtual void ChoseItem(const GF::TaskData& task, GF::Equipment& equipment) = 0;
    // Selects the staff post of that equipment.
    virtual void ChoseStaff(GF::Equipment& equipment) = 0;
    virtual void Close(std::function<void()> whenGone) = 0;
};
