#pragma once

#include <string>

namespace engine {

// At `time` seconds into its clip, the player calls `function` on the object's behaviours,
// with the int parameter when hasInt is set, otherwise with the text parameter.
struct AnimationEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    std::string stringParameter;
    bool hasInt = false;
};

}  // namespace engine
