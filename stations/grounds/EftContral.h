#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace GF {
class Equipment;
}

// The sign of a staffed post on a map-3 ground: the second part of the equipment's current
// model shows while a staff member is hired, on every model the equipment levels up to.
class EftContral : public engine::Behaviour {
public:
    engine::Ref<GF::Equipment> data;

    // A staff member was placed: the sign shows.
    void ShowEft();
    // The new model's sign, hidden, then shown again when a staff member is hired.
    void LevelUp();

protected:
    void start() override;

private:
    engine::GameObject* Sign() const;
};
