#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/bus/ComponentEx.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// The speed-up effect: while the game runs at double speed, arrows rise one every 0.5 s of game
// time, reused from a pool. The arrow template is the effect's first child.
class SpeedUpObj : public GF::MVC::ComponentEx {
public:
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<engine::Ref<engine::GameObject>> _upPool;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

private:
    engine::Routine Chain();
    engine::GameObject* TakeArrow();
};
