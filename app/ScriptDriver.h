#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

// Plays the game from a script of player actions, one JSON object a line, and answers each
// line with one JSON line: {"ok":true,...} or {"ok":false,"error":"..."}. A line it cannot
// read or carry out is answered with an error and the run goes on.
//
//   {"do":"click","path":"UIRoot/.../btnBuild"}   a finger on the widget's centre, through the raycast
//   {"do":"tap","x":540,"y":960}                  a short tap on the screen (pixels, origin bottom-left)
//   {"do":"tap","object":"Map1/Buildings/M1kemu1"}  a tap where the main camera sees that object
//   {"do":"tapguide"}                             plays until the tutorial waits for a tap (at most
//                                                 "within" game seconds, default 30), then taps its
//                                                 hand, or the overlay when the hand is not out;
//                                                 "onScreen" says whether a player could reach it
//   {"do":"advance","seconds":60}                 game seconds (at the time scale in force)
//   {"do":"advance","real":2}                     real seconds
//   {"do":"timescale","value":2}
//   {"do":"network","reachable":false}
//   {"do":"saved","key":"GUIDE"}                  a value of the key-value store, null when absent
//   {"do":"object","path":"..."}                  an object's state: active, place, behaviours' fields
//   {"do":"text","path":"..."}                    a text widget's text
//   {"do":"panels"}                               the panels shown, top layer first: type and path
//   {"do":"status"}                               money, diamonds, students, capacity, stars, time
//   {"do":"digest"}                               the state digest
class ScriptDriver {
public:
    // How long "tapguide" plays, in game seconds, for a tutorial step to wait for its tap.
    static constexpr double kGuideWait = 30.0;
    // frame runs one frame of the game (the runner's own loop, so status lines keep coming).
    ScriptDriver(engine::Engine& engine, std::function<void()> frame);

    std::string Answer(std::string_view line);

    // The game's state in a few numbers, as status lines and the "status" command show it.
    static nlohmann::ordered_json Status(engine::Engine& engine);

private:
    nlohmann::ordered_json Run(const nlohmann::json& command);
    nlohmann::ordered_json Click(const nlohmann::json& command);
    nlohmann::ordered_json Tap(const nlohmann::json& command);
    nlohmann::ordered_json TapGuide(const nlohmann::json& command);
    void TapAt(engine::Vector2 screen);
    // A finger held down, moved and lifted over frames (the steering wheel, drags).
    nlohmann::ordered_json Pointer(const std::string& what, const nlohmann::json& command);
    engine::Vector2 PointerPosition(const nlohmann::json& command);
    nlohmann::ordered_json Advance(const nlohmann::json& command);
    nlohmann::ordered_json Saved(const nlohmann::json& command);
    nlohmann::ordered_json ObjectState(const nlohmann::json& command);
    nlohmann::ordered_json WidgetText(const nlohmann::json& command);
    nlohmann::ordered_json Panels();

    engine::Engine& m_engine;
    std::function<void()> m_frame;
};

}  // namespace app
