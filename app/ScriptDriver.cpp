/*
 * Turns one line of JSON into one action on the running game and one line of JSON in reply. Answer
 * parses the line and passes it to Run, which picks a handler by the "do" field. Handlers work
 * through the engine's input, event system, clocks and scene, and use the m_frame callback
 * whenever the game has to move on. A handler reports failure by throwing, and Answer turns that
 * into the error reply. Commands that only read state run no frame, so asking does not change the
 * course of play. The engine is held by reference and must outlive the driver.
 */
#include "app/ScriptDriver.h"

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateWriter.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/EUITYPE.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "simulation/StateDigest.h"
#include "ui/guide/UIGuide.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// A failure of one command: answered as {"ok":false,"error":...}.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Puts "ok" first and moves the body's fields in behind it; the ordered JSON type keeps that order
// in the reply. A body field that was itself called "ok" would overwrite the flag.
Json Ok(Json body = Json::object())
{
    Json out = {{"ok", true}};
    for (auto& [key, value] : body.items()) out[key] = std::move(value);
    return out;
}

// A missing key and a value of another type give the same error; a number is not converted to
// text.
std::string Text(const nlohmann::json& command, const char* key)
{
    const auto it = command.find(key);
    if (it == command.end() || !it->is_string()) throw CommandError(std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

// Whole and fractional JSON numbers both pass, but a quoted one such as "5" is a text and is
// refused.
double Number(const nlohmann::json& command, const char* key)
{
    const auto it = command.find(key);
    if (it == command.end() || !it->is_number()) throw CommandError(std::string("\"") + key + "\" must be a number");
    const double value = it->get<double>();
    if (!std::isfinite(value)) throw CommandError(std::string("\"") + key + "\" must be finite");
    return value;
}

// Gives a reference so that callers need no null test: a path that leads nowhere ends the command
// here. Callers finish with the reference before they run a frame, since a frame may remove the
// object.
engine::GameObject& Named(engine::Engine& engine, const std::string& path)
{
    engine::GameObject* object = engine.scene().find(path);
    if (!object) throw CommandError("nothing is at '" + path + "'");
    return *object;
}

// Thousandths are plenty for a reader and keep float noise out of the answers.
double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

Json Vector(engine::Vector3 v) { return Json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)}); }

// Both clocks are reported because they part when the time scale is not 1: at scale 2, ten real
// seconds add about 20 to "time" and 10 to "realTime".
Json Clocks(const engine::Time& time)
{
    return {{"time", Rounded(time.time())}, {"realTime", Rounded(time.unscaledTime())}};
}

// Game seconds can only pass while the clock runs; a real-time bound keeps a script that
// waits on a stopped game from hanging the run.
constexpr double kMaxRealSecondsPerAdvance = 24 * 3600.0;

}  // namespace

// The callback must advance the engine's clocks, because the waiting loops in Advance and TapGuide
// end by comparing those clocks with a target.
ScriptDriver::ScriptDriver(engine::Engine& engine, std::function<void()> frame)
    : m_engine(engine), m_frame(std::move(frame))
{
}

std::string ScriptDriver::Answer(std::string_view line)
{
    Json answer;
    // parse_error derives from std::exception, so its handler has to come first for the reply to
    // say that the line was not JSON. The second handler takes CommandError and other exceptions
    // thrown while the command runs, including those from a frame. Whatever the command did before
    // the throw stays done.
    try {
        const nlohmann::json command = nlohmann::json::parse(line);
        if (!command.is_object()) throw CommandError("a line must be a JSON object");
        answer = Run(command);
    } catch (const nlohmann::json::parse_error& e) {
        answer = {{"ok", false}, {"error", std::string("not JSON: ") + e.what()}};
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    }
    // An indent of -1 keeps the reply on one line, with line breaks inside texts escaped. The
    // replace handler substitutes a replacement character for invalid UTF-8, where the default
    // handler would throw, and this line is outside the try block.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Json ScriptDriver::Run(const nlohmann::json& command)
{
    const std::string what = Text(command, "do");
    if (what == "click") return Click(command);
    if (what == "tap") return Tap(command);
    if (what == "tapguide") return TapGuide(command);
    if (what == "press" || what == "move" || what == "release") return Pointer(what, command);
    if (what == "advance") return Advance(command);
    if (what == "timescale") {
        // Zero is allowed and stops game time; "advance" in game seconds and "tapguide" then
        // refuse to wait instead of running frames to no end.
        const double scale = Number(command, "value");
        if (scale < 0) throw CommandError("a time scale cannot be negative");
        m_engine.time().setTimeScale(static_cast<float>(scale));
        // Reads the scale back from the engine, so the reply shows what is in force and not just
        // what was asked for.
        return Ok({{"timescale", m_engine.time().timeScale()}});
    }
    if (what == "network") {
        const auto it = command.find("reachable");
        if (it == command.end() || !it->is_boolean()) throw CommandError("\"reachable\" must be true or false");
        m_engine.platform().device().setNetworkReachable(it->get<bool>());
        return Ok({{"reachable", it->get<bool>()}});
    }
    if (what == "saved") return Saved(command);
    if (what == "object") return ObjectState(command);
    if (what == "text") return WidgetText(command);
    if (what == "panels") return Panels();
    if (what == "status") return Ok(Status(m_engine));
    if (what == "digest") return Ok({{"digest", StateDigest::Text(StateDigest::Compute())}});
    throw CommandError("unknown command '" + what + "'");
}

Json ScriptDriver::Click(const nlohmann::json& command)
{
    const std::string path = Text(command, "path");
    const engine::ClickResult result = m_engine.events().click(path);
    // A path with nothing to click ends the command before a frame has run. A widget that was
    // found but did not accept the click still gets its frame, and the error is thrown after that.
    if (!result.found) throw CommandError(result.detail.empty() ? "nothing to click at '" + path + "'" : result.detail);
    // The click's handlers run now; a frame lets what they start (a panel opening) settle.
    m_frame();
    if (!result.accepted) throw CommandError(result.detail);
    return Ok({{"clicked", path}});
}

Json ScriptDriver::Tap(const nlohmann::json& command)
{
    engine::Vector2 screen;
    if (command.contains("object")) {
        const engine::GameObject& object = Named(m_engine, Text(command, "object"));
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) throw CommandError("no main camera sees the map");
        const engine::Vector3 point = camera->worldToScreenPoint(object.transform().position());
        const engine::Vector2 size = m_engine.events().screenSize();
        // Depth is tested as well because a point behind the camera can still have x and y within
        // the screen. The edges count as inside: on a screen 1080 wide, x = 1080 passes and 1081
        // does not.
        if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y)
            throw CommandError("'" + object.path() + "' is not on the screen");
        screen = {point.x, point.y};
    } else {
        // Coordinates given directly are not held against the screen size, unlike those of an
        // object.
        screen = {static_cast<float>(Number(command, "x")), static_cast<float>(Number(command, "y"))};
    }
    TapAt(screen);
    return Ok({{"x", Rounded(screen.x)}, {"y", Rounded(screen.y)}});
}

// Uses the same finger 0 as Pointer, so a tap made while a script holds a "press" also lifts that
// finger.
void ScriptDriver::TapAt(engine::Vector2 screen)
{
    // A finger down for one frame and up the next: a short tap, as the map camera expects.
    m_engine.input().pressPointer(0, screen);
    m_frame();
    m_engine.input().releasePointer(0, screen);
    m_frame();
}

namespace {

// Looked up anew on each call, because a frame may open or close the panel. The result is null
// without a UIManager, and dynamic_cast gives null both for a null panel and for one of another
// type.
UIGuide* OpenGuide()
{
    const UIManager* ui = UIManager::Instance.get();
    return ui ? dynamic_cast<UIGuide*>(ui->GetUI(EUITYPE::UIGuide)) : nullptr;
}

// The hand is out and a tap on it does something.
engine::Button* LiveHand(const UIGuide& guide)
{
    // A button that fails one of these tests counts as no hand at all, and TapGuide then aims at
    // the middle of the screen.
    engine::Button* hand = guide.btnGuide.get();
    return hand && hand->gameObject().activeInHierarchy() && hand->onClick().listenerCount() > 0 ? hand : nullptr;
}

}  // namespace

Json ScriptDriver::TapGuide(const nlohmann::json& command)
{
    // With "within" at 0 the step has to be ready already: the loop below looks once before it
    // tests the time, so it fails without running a frame.
    const double within = command.contains("within") ? Number(command, "within") : kGuideWait;
    if (within < 0) throw CommandError("time cannot go back");
    if (within > 0 && m_engine.time().timeScale() <= 0.f)
        throw CommandError("the time scale is 0: game time stands still (set a time scale first)");
    const double until = m_engine.time().time() + within;
    // The time scale was tested once above, but a frame may change it during the wait, so the real
    // clock is bounded too.
    const double realLimit = m_engine.time().unscaledTime() + kMaxRealSecondsPerAdvance;
    for (;;) {
        // Readiness is tested before the limits, so a step that becomes ready on the very last
        // frame still gets its tap. canNext ends the wait even when there is no live hand.
        const UIGuide* guide = OpenGuide();
        if (guide && (LiveHand(*guide) || guide->canNext)) break;
        if (m_engine.time().time() + 1e-6 >= until || m_engine.time().unscaledTime() > realLimit)
            throw CommandError(guide ? "the tutorial waits for no tap" : "no tutorial panel is open");
        m_frame();
    }
    // No frame has run since the loop saw the panel, so this second lookup can be dereferenced
    // without a test.
    const UIGuide& guide = *OpenGuide();
    // Copied before the tap, because the frames in TapAt may move the tutorial on or close the
    // panel, and the reply has to name the step that was tapped. For the same reason hand is only
    // compared with null after the tap, not dereferenced.
    const int type = guide.GuideType;
    const int step = guide.id;
    const engine::Button* hand = LiveHand(guide);
    // Starts at the middle of the screen, (540, 960) on one of 1080 by 1920, and moves to the
    // hand's centre only if there is a live hand with a RectTransform.
    engine::Vector2 at = m_engine.events().screenSize() * 0.5f;
    if (hand)
        if (const engine::RectTransform* rect = engine::RectTransform::of(hand->gameObject())) at = rect->worldRect().center();
    // The tap lands wherever the hand is, but a hand off the screen is one no player can reach:
    // the answer says so.
    const engine::Vector2 size = m_engine.events().screenSize();
    const bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
    TapAt(at);
    return Ok({{"tapped", hand ? "hand" : "overlay"}, {"type", type}, {"step", step}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)},
               {"onScreen", onScreen}});
}

engine::Vector2 ScriptDriver::PointerPosition(const nlohmann::json& command)
{
    if (!command.contains("path"))
        return {static_cast<float>(Number(command, "x")), static_cast<float>(Number(command, "y"))};
    // At an interface object's centre, moved by "dx"/"dy" pixels.
    const engine::GameObject& widget = Named(m_engine, Text(command, "path"));
    const engine::RectTransform* rect = engine::RectTransform::of(widget);
    if (!rect) throw CommandError("'" + widget.path() + "' is not an interface object");
    const engine::Vector2 centre = rect->worldRect().center();
    // The offsets count only together with "path" and default to 0: a widget centred at (200, 300)
    // with "dx" 50 gives (250, 300).
    const float dx = command.contains("dx") ? static_cast<float>(Number(command, "dx")) : 0.f;
    const float dy = command.contains("dy") ? static_cast<float>(Number(command, "dy")) : 0.f;
    return {centre.x + dx, centre.y + dy};
}

// Makes one change to the finger and runs one frame, so the finger stays down from one command to
// the next until a release. A drag is a press, as many moves as it needs, and a release.
Json ScriptDriver::Pointer(const std::string& what, const nlohmann::json& command)
{
    constexpr int kFinger = 0;
    engine::Input& input = m_engine.input();
    if (what == "release") {
        // Handled before the position is worked out, so a release needs no coordinates and ignores
        // any it is given.
        input.releasePointer(kFinger);
        m_frame();
        return Ok({{"released", true}});
    }
    const engine::Vector2 at = PointerPosition(command);
    if (what == "press")
        input.pressPointer(kFinger, at);
    else
        input.movePointer(kFinger, at);
    m_frame();
    return Ok({{"x", Rounded(at.x)}, {"y", Rounded(at.y)}});
}

Json ScriptDriver::Advance(const nlohmann::json& command)
{
    // "real" wins when both keys are present. This wait looks only at the unscaled clock, so it
    // works while game time is stopped.
    if (command.contains("real")) {
        const double seconds = Number(command, "real");
        if (seconds < 0) throw CommandError("time cannot go back");
        const double until = m_engine.time().unscaledTime() + seconds;
        while (m_engine.time().unscaledTime() + 1e-6 < until) m_frame();
        return Ok(Clocks(m_engine.time()));
    }
    const double seconds = Number(command, "seconds");
    if (seconds < 0) throw CommandError("time cannot go back");
    if (seconds > 0 && m_engine.time().timeScale() <= 0.f)
        throw CommandError("the time scale is 0: game time stands still (advance \"real\" seconds instead)");
    const double until = m_engine.time().time() + seconds;
    const double realLimit = m_engine.time().unscaledTime() + kMaxRealSecondsPerAdvance;
    // The tolerance absorbs rounding in a clock summed from frames: at 59.9999999 of 60 seconds
    // the wait is over instead of costing one more frame. Time passes in whole frames, so the end
    // can lie a part of a frame past the target.
    while (m_engine.time().time() + 1e-6 < until) {
        // Reached when a frame stopped or greatly slowed the game clock during the wait. The
        // frames already played are not undone.
        if (m_engine.time().unscaledTime() > realLimit) throw CommandError("game time stopped before the end");
        m_frame();
    }
    return Ok(Clocks(m_engine.time()));
}

Json ScriptDriver::Saved(const nlohmann::json& command)
{
    const std::string key = Text(command, "key");
    const engine::Prefs& prefs = m_engine.platform().prefs();
    Json value = nullptr;
    // The kind is asked first because each kind has its own getter. An absent key skips the switch
    // and leaves null, which a script can tell from a stored 0 or an empty text.
    if (const std::optional<engine::Prefs::Kind> kind = prefs.kindOf(key)) {
        switch (*kind) {
        case engine::Prefs::Kind::Int: value = prefs.getInt(key); break;
        case engine::Prefs::Kind::Float: value = prefs.getFloat(key); break;
        case engine::Prefs::Kind::String: value = prefs.getString(key); break;
        }
    }
    return Ok({{"key", key}, {"value", std::move(value)}});
}

Json ScriptDriver::ObjectState(const nlohmann::json& command)
{
    const engine::GameObject& object = Named(m_engine, Text(command, "path"));
    // The object is written out as a whole template, of which only "behaviours" is used; value()
    // puts an empty array in its place when the writer left it out.
    Json written = engine::TemplateWriter::write(object);
    Json children = Json::array();
    // Children are listed by name alone, which keeps the reply short for a deep tree; a script
    // asks for a child by its own path.
    for (std::size_t i = 0; i < object.childCount(); ++i) children.push_back(object.child(i)->name());
    return Ok({{"path", object.path()},
               {"active", object.activeInHierarchy()},
               {"position", Vector(object.transform().position())},
               {"behaviours", written.value("behaviours", Json::array())},
               {"children", std::move(children)}});
}

Json ScriptDriver::WidgetText(const nlohmann::json& command)
{
    const engine::GameObject& object = Named(m_engine, Text(command, "path"));
    const auto* text = object.getComponent<engine::Text>();
    if (!text) throw CommandError("'" + object.path() + "' shows no text");
    // "active" goes along with the text so that a script can tell a label in use from one that is
    // switched off.
    return Ok({{"path", object.path()}, {"text", text->text()}, {"active", object.activeInHierarchy()}});
}

Json ScriptDriver::Panels()
{
    const auto* manager = m_engine.scene().findObjectOfType<UIManager>();
    if (!manager) throw CommandError("no panel manager in the scene");
    Json shown = Json::array();
    // Goes through the layers from the last key to the first, and keeps the stored order within a
    // layer. A reference that yields null is left out of the list.
    for (auto layer = manager->_dicVisibleUIObj.rbegin(); layer != manager->_dicVisibleUIObj.rend(); ++layer)
        for (const engine::Ref<UIBase>& panel : layer->second)
            if (const UIBase* p = panel.get())
                shown.push_back({{"type", std::string(EUITYPEName(p->UIType))}, {"path", p->gameObject().path()}});
    return Ok({{"panels", std::move(shown)}});
}

// Static, so StatusReport can use it without a driver. Until a GameManager exists the result holds
// only "time". StatusReport looks for "money" and then reads the other fields untested, so they
// have to be set together.
Json ScriptDriver::Status(engine::Engine& engine)
{
    Json out = {{"time", Rounded(engine.time().time())}};
    if (const GameManager* game = GameManager::Instance.get()) {
        out["money"] = game->Money();
        out["diamonds"] = game->Diamond();
        out["students"] = game->CurStudentCount();
        out["capacity"] = game->MaxStudentCount();
        out["stars"] = game->StarCount();
    }
    return out;
}

}  // namespace app
