#pragma once

namespace engine {
class GameObject;
}

namespace GF {

// A station whose equipment has a body model (the cars, the motorbike, the machines): the
// level-up smoke rises from it.
class IEquipmentBody {
public:
    virtual ~IEquipmentBody() = default;
    virtual engine::GameObject* BodyObject() const = 0;
};

}  // namespace GF
