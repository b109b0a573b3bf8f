#pragma once

// The real game on map 1 with taps played through the engine's world taps, for the map events.
#include "tests/ui/UiGame.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/ManualClock.h"

#include <memory>

namespace eventtest {

// Options of a run past its tutorial whose day's sign-in is over, so no start popup takes the
// focus from the map.
inline uitest::UiGame::Options MapOptions(std::map<std::string, int> stored = {})
{
    uitest::UiGame::Options o;
    stored.emplace("DailyOver", 1);
    o.stored = std::move(stored);
    return o;
}

// The map begun and the loading screen gone: until then the loading panel has the focus and a
// tap on the map does nothing.
inline bool RunToMap(uitest::UiGame& game)
{
    return game.RunToMainScreen() && game.RunUntil([] { return uitest::UiGame::Loading() == nullptr; }, 30.f);
}

// Puts the map camera over the object (the camera looks at its rig's position) and taps the
// object's middle; two frames later the tap has been played.
inline void TapOn(uitest::UiGame& game, engine::GameObject& target, float height = 1.f)
{
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* rig = camera->gameObject().parent();
    ASSERT_NE(rig, nullptr);
    const engine::Vector3 at = target.transform().position();
    rig->transform().setPosition({at.x, rig->transform().position().y, at.z});
    game.Tick();
    const engine::Vector3 screen = camera->worldToScreenPoint({at.x, at.y + height, at.z});
    game.Engine().input().tap({screen.x, screen.y});
    game.Tick(2);
}

// A wall clock the test moves, from the given local time on.
inline engine::ManualClock& ManualWallClock(uitest::UiGame& game, const engine::DateTime& start)
{
    auto clock = std::make_unique<engine::ManualClock>(start);
    engine::ManualClock& manual = *clock;
    game.Engine().platform().setClock(std::move(clock));
    return manual;
}

}  // namespace eventtest
