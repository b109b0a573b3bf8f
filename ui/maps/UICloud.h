#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/ui/UIBase.h"

namespace engine {
class SkeletonAnimation;
}

// The cloud that covers a change of map: it closes the map list, rolls in, has the main screen
// closed and the other map loaded, and rolls out over the new map once it is set up ("InitOver").
// Opened with the map-unlock row of the target map.
class UICloud : public UIBase {
public:
    // Game seconds of each part of the cloud's motion.
    static constexpr float kListCloseSeconds = 0.25f;
    static constexpr float kCoverSeconds = 1.5f;
    static constexpr float kUncoverSeconds = 1.5f;

    engine::Ref<engine::SkeletonAnimation> spCloud;
    // "InitOver" has come since the change was asked for.
    bool isOver = false;

    // The scene row a map-unlock row enters.
    static int SceneRowOf(int rowId);

    int TargetRow() const { return _rowId; }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;

    void fields(engine::FieldVisitor& v) override;

private:
    engine::Routine Transition();

    int _rowId = 0;
};
