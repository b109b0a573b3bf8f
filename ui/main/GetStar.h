#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class UIMain;

// The star burst: for each point of experience gained a little star flies out of the effect
// into the main screen's star counter. Stars are pooled and reused.
class GetStar : public GF::MVC::ComponentEx {
public:
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::GameObject> objStar;
    std::vector<engine::Ref<engine::GameObject>> StarPool;
    engine::Ref<UIMain> ui;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void LoadStar();

    void fields(engine::FieldVisitor& v) override;
};
