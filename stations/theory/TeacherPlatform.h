#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GF {
class Equipment;
class Staff;
}  // namespace GF

// The teacher's lectern of a classroom: it only holds the equipment whose hired staff member
// teaches the room; the room's controller sets that teacher working and idle.
class TeacherPlatform : public engine::Behaviour {
public:
    engine::Ref<GF::Equipment> data;

    // The hired teacher, or null.
    GF::Staff* Teacher() const;

protected:
    void start() override;
};
