#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/RawImage.h"

// Scrolls the texture of its raw image upward without end, `speed` texture heights a second
// on real time.
class UVMove : public engine::Behaviour {
public:
    float speed = 0.f;

    void fields(engine::FieldVisitor& visitor) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Ref<engine::RawImage> m_image;
    engine::Tween m_tween;
};
