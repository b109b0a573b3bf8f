#pragma once

#include "engine/core/Behaviour.h"
#include "engine/time/Tween.h"

// Water that flows: the texture of its renderer scrolls without end.
class Fountain : public engine::Behaviour {
public:
    float duration = 1.f;
    engine::Tween tweener;

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;
};
