#pragma once

#include "engine/time/Tween.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Object;
}  // namespace engine

class CarControl;

// Lookups the course objects share: all stay inside the level they belong to, so a tagged
// object elsewhere in the scene is never taken for the car.
namespace DrivingLevel {

// The level's root: the ancestor placed under the controller's GameTrans, else the top one.
engine::GameObject& RootOf(engine::GameObject& object);
// The first object with that tag in the subtree, depth-first, inactive ones included.
engine::GameObject* FindTagged(engine::GameObject& root, std::string_view tag);
// The car a collision body belongs to, found up the tree from it.
CarControl* CarOf(engine::GameObject& body);
// Tags that act as the car's wheels for goals and sensors.
bool IsWheelTag(std::string_view tag);
// Sound by name through the audio manager, when there is one.
void PlaySound(const std::string& clip, bool loop = false);
void StopSound(const std::string& clip);
// A timer on game time held by `target`: killing the target's tweens cancels it.
engine::Tween Timer(engine::Object& target, float seconds, std::function<void()> action);
// Every particle system on the object and below it.
void PlayEffects(engine::GameObject* object);

}  // namespace DrivingLevel
