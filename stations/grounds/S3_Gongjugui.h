#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace GF {
class Equipment;
}

// A tool cabinet of a map-3 ground: the post of the ground's coach, who walks the cabinet's
// way points while the ground's machines work.
class S3_Gongjugui : public GF::MVC::ComponentEx {
public:
    engine::Ref<GF::Equipment> data;
    // The coach's route, set on the scene object.
    std::vector<engine::Ref<engine::GameObject>> transMovePos;

    // A machine of the ground has started a lesson: the hired coach, if any, patrols.
    void Work();
    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
};
