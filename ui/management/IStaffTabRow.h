#pragma once

#include "simulation/facility/StaffData.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Toggle;
}

// What the facility panel's staff tab needs of a staff slot made from its row template: the
// slot behaviour on that template implements it.
class IStaffTabRow {
public:
    using Click = std::function<void(const std::optional<GF::StaffData>&, const std::string&, const std::string&)>;

    virtual ~IStaffTabRow() = default;
    // Fills the slot with the post's record (none: an empty post) and the selection callback.
    virtual void InitRow(const std::optional<GF::StaffData>& staff, const std::string& bid, const std::string& eid,
                         Click click) = 0;
    // The equipment identity of the post.
    virtual const std::string& RowEID() const = 0;
    // The empty face's toggle; switching it on selects the slot.
    virtual engine::Toggle* RowSelectToggle() const = 0;
};
