#pragma once

#include "engine/time/Path.h"
#include "engine/time/TweenDriver.h"

namespace engine {

class GameObject;

// Moves an object's world position along a path, optionally turning it to face the way it
// goes (it looks a little ahead on the path). The tween's target is the object, so the
// driver only runs while it lives.
class PathDriver final : public TweenDriver {
public:
    static constexpr float kLookAhead = 0.01f;  // fraction of the path

    PathDriver(GameObject& object, Path path, bool faceAlong);

    void apply(float eased, long increments) override;
    float distance() const override { return m_path.length(); }

private:
    GameObject* m_object;
    Path m_path;
    bool m_faceAlong;
};

}  // namespace engine
