#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

namespace engine {
class Image;
}

// The task bar's look.
class TaskButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgBg;
    engine::AssetRef<engine::Sprite> spDoing;
    // An overlay kept invisible.
    engine::Ref<engine::Image> imgAnim;

    // The in-progress look.
    void Doing();

    void fields(engine::FieldVisitor& v) override;
};
