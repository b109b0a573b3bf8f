#pragma once

#include <string>

namespace engine {

class GameObject;

// What an automated click did. `hit` is the raycast target under the widget's centre (an
// overlay when one covers it); `receiver` the object whose click handlers ran.
struct ClickResult {
    bool found = false;     // the path named an active object with a rect transform
    bool accepted = false;  // the widget itself took the click and was interactable
    GameObject* hit = nullptr;
    GameObject* receiver = nullptr;
    std::string detail;     // why not, for a failing test's message

    explicit operator bool() const { return accepted; }
};

}  // namespace engine
