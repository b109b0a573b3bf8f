#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class Student;

// A queue slot of a facility: where the waiting student stands, and who stands there. A slot
// whose occupant is gone from the scene is free.
struct QueueUp {
    engine::Ref<engine::GameObject> QueueUpPoint;
    engine::Ref<Student> student;

    bool IsFree() const { return !student; }
};
