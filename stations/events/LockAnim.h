#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"

#include <string>
#include <vector>

namespace GF {
class Building;
}

// The marker over a facility not built yet: a bobbing build marker, or a lock showing the
// stars the facility needs while the map has fewer. A star gained opens it.
class LockAnim : public GF::MVC::ComponentEx {
public:
    engine::Ref<engine::GameObject> transAdd;
    engine::Ref<engine::GameObject> transShadow;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<GF::Building> Building;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    // The building table's StarUnlock of every row named like the facility.
    std::vector<int> StarUnlocks() const;
    void ShowMarker(bool open);

    engine::Tween _bob;
    engine::Tween _breathe;
};
