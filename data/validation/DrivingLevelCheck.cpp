/*
 * Checks that the driving levels listed in the configuration can be played to their end. CheckAll
 * reads each level's template file, CheckLevel turns JSON type errors into problems, and
 * CheckLevelTree does the work. It first rebuilds the world placement of the objects, then checks
 * the car, its sensors, the triggers, the walkers and the end. Last it floods a ground grid from
 * the car's start and asks whether the flood touches the goals and parking spots. A level counts
 * as proven only if its check added no problem.
 */
#include "data/validation/DrivingLevelCheck.h"

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace GF {

namespace {

using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;

constexpr const char* kBundle = "AssetBundle/Android/minigamelv";
constexpr float kCell = 0.5f;        // search grid, world units
constexpr float kMargin = 2.f;       // open ground round the course's colliders
// 1048576 cells of half a unit, such as a square course of 512 by 512 units.
constexpr int kMaxCells = 1 << 20;   // a course larger than this is refused, not searched
// At 0.02 s a step this moves 0.02 units, exactly the width of an arrival window of 0.01 to either
// side; a faster walker could step over it.
constexpr float kMaxWalkerSpeed = 1.f;

// A collider in world space: the half extents run along the box's own axes, and the rotation turns
// those axes into the world's.
struct Box {
    Vector3 centre;
    Vector3 half;
    Quaternion rotation;
    bool trigger = false;

    float Bottom() const { return centre.y - HeightReach(); }
    float Top() const { return centre.y + HeightReach(); }
    // Distance on the ground plane from a point to the box's footprint.
    float GroundDistance(float x, float z) const
    {
        // In the box's own axes the distance is just the overshoot past each side, and 0 inside.
        // With half extents 1 and 2, a local point (4, 6) overshoots by 3 and 4, so it is 5 away.
        const Vector3 local = rotation.inverse() * Vector3{x - centre.x, 0.f, z - centre.z};
        const float dx = std::max(std::fabs(local.x) - half.x, 0.f);
        const float dz = std::max(std::fabs(local.z) - half.z, 0.f);
        return std::sqrt(dx * dx + dz * dz);
    }
    void GroundBounds(float& x0, float& z0, float& x1, float& z1) const
    {
        // Only widens the bounds passed in, so the caller must seed them with a real point first.
        for (const float sx : {-1.f, 1.f})
            for (const float sz : {-1.f, 1.f}) {
                const Vector3 corner = centre + rotation * Vector3{sx * half.x, 0.f, sz * half.z};
                x0 = std::min(x0, corner.x), x1 = std::max(x1, corner.x);
                z0 = std::min(z0, corner.z), z1 = std::max(z1, corner.z);
            }
    }

private:
    float HeightReach() const
    {
        // World up seen from the box's axes tells how much each half extent adds to the height. An
        // upright box gives half.y; one tipped 90 degrees about z gives half.x.
        const Vector3 up = rotation.inverse() * Vector3{0.f, 1.f, 0.f};
        return std::fabs(up.x) * half.x + std::fabs(up.y) * half.y + std::fabs(up.z) * half.z;
    }
};

Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Gives nothing unless the key holds exactly three numbers; the caller chooses the default or
// treats the absence as a fault.
std::optional<Vector3> ReadVector(const json& j, std::string_view key)
{
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return std::nullopt;
    for (const json& v : *it)
        if (!v.is_number()) return std::nullopt;
    return Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A null object, a missing key and a value that is not a boolean all read as false, so a flag
// written as 1 is not set.
bool Flag(const json* fields, std::string_view key)
{
    if (!fields) return false;
    const auto it = fields->find(key);
    return it != fields->end() && it->is_boolean() && it->get<bool>();
}

// The level as its file writes it: objects in hierarchy order with their world placement.
class Level {
public:
    struct Object {
        // "." for the root; its children carry their bare name and deeper objects join names with
        // slashes, as in "Car/Body/Wheel".
        std::string path;
        std::string tag = "Untagged";
        // Index into the level's object list, -1 for the root. Parents come before their children
        // in that list.
        int parent = -1;
        std::vector<int> children;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        // Pointers into the parsed document, which must outlive the level and stay unchanged.
        std::vector<const json*> behaviours;
        // Set only when the object itself carries a BoxCollider.
        std::optional<Box> box;

        const json* Behaviour(std::string_view type) const
        {
            // Looks at this object alone, not its children, and the first entry of a type wins. A
            // type that is not a string throws, which CheckLevel reports.
            for (const json* entry : behaviours)
                if (entry->value("type", "") == type) return entry;
            return nullptr;
        }
    };

    explicit Level(const json& root) { Add(root, -1, "."); }

    const std::vector<Object>& Objects() const { return m_objects; }
    // Does no bounds check; a -1 from Resolve or from a root's parent must be sorted out before
    // the call.
    const Object& At(int index) const { return m_objects[static_cast<std::size_t>(index)]; }
    int IndexOf(const Object& o) const { return static_cast<int>(&o - m_objects.data()); }

    bool IsBelow(int index, int ancestor) const
    {
        // Climbs the parent chain starting at the object itself, so an object counts as below
        // itself. Below leaves that case out.
        for (int at = index; at >= 0; at = At(at).parent)
            if (at == ancestor) return true;
        return false;
    }
    std::vector<int> Below(int ancestor) const
    {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(m_objects.size()); ++i)
            if (i != ancestor && IsBelow(i, ancestor)) out.push_back(i);
        return out;
    }
    std::vector<int> WithBehaviour(std::string_view type) const
    {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(m_objects.size()); ++i)
            if (At(i).Behaviour(type)) out.push_back(i);
        return out;
    }
    // The object a {"ref": path} names, -1 for none.
    int Resolve(const json& reference) const
    {
        if (!reference.is_object() || !reference.contains("ref") || !reference["ref"].is_string()) return -1;
        const std::string path = reference["ref"].get<std::string>();
        // Siblings of the same name share a path; the first in hierarchy order is taken.
        for (int i = 0; i < static_cast<int>(m_objects.size()); ++i)
            if (At(i).path == path) return i;
        return -1;
    }

private:
    // Works depth first and stores a node before its children, so the parent's world placement is
    // ready when a child needs it.
    void Add(const json& node, int parent, std::string path)
    {
        if (!node.is_object()) return;
        Object o;
        o.path = std::move(path);
        o.parent = parent;
        if (node.contains("tag") && node["tag"].is_string()) o.tag = node["tag"].get<std::string>();
        // Stands in for a missing transform, so the reads below fall back to their defaults. It
        // must live as long as the reference to it.
        const json empty = json::object();
        const json& transform = node.contains("transform") && node["transform"].is_object() ? node["transform"] : empty;
        o.localPosition = ReadVector(transform, "position").value_or(Vector3{});
        o.localRotation = Quaternion::euler(ReadVector(transform, "rotation").value_or(Vector3{}));
        const Vector3 scale = ReadVector(transform, "scale").value_or(Vector3{1, 1, 1});
        if (parent >= 0) {
            const Object& p = At(parent);
            // The parent's scale applies first, then its rotation, then its position. Under an
            // unturned parent at x = 10 with scale 2, a child at local x = 1 lands at x = 12.
            o.position = p.position + p.rotation * Times(p.scale, o.localPosition);
            o.rotation = p.rotation * o.localRotation;
            o.scale = Times(p.scale, scale);
        } else {
            o.position = o.localPosition;
            o.rotation = o.localRotation;
            o.scale = scale;
        }
        if (node.contains("behaviours") && node["behaviours"].is_array())
            for (const json& entry : node["behaviours"])
                if (entry.is_object()) o.behaviours.push_back(&entry);
        // A collider without size or centre is a unit cube round the object's origin; the object's
        // world scale applies to both.
        if (const json* collider = o.Behaviour("BoxCollider")) {
            const Vector3 size = ReadVector(*collider, "size").value_or(Vector3{1, 1, 1});
            const Vector3 centre = ReadVector(*collider, "center").value_or(Vector3{});
            const Vector3 s = Times(o.scale, size);
            // A negative scale mirrors the box and would make its extents negative, which the
            // distance and height sums cannot take, hence the absolute values.
            o.box = Box{o.position + o.rotation * Times(o.scale, centre),
                        {std::fabs(s.x) / 2, std::fabs(s.y) / 2, std::fabs(s.z) / 2}, o.rotation, Flag(collider, "isTrigger")};
        }
        const int index = static_cast<int>(m_objects.size());
        m_objects.push_back(std::move(o));
        // Goes through the index, since the push above may have moved the whole list and left
        // older references dangling.
        if (parent >= 0) m_objects[static_cast<std::size_t>(parent)].children.push_back(index);
        if (!node.contains("children") || !node["children"].is_array()) return;
        for (const json& child : node["children"]) {
            if (!child.is_object()) continue;
            const std::string name = child.value("name", child.value("template", ""));
            // A copy, as the recursive call grows the list and would invalidate a reference to the
            // parent's path.
            const std::string base = At(index).path;
            Add(child, index, base == "." ? name : base + "/" + name);
        }
    }

    std::vector<Object> m_objects;
};

// Shortest invariant form, to the thousandth.
std::string Number(float v)
{
    char buffer[32];
    // Rounds before printing, so 1.23456 shows as 1.235.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::round(v * 1000.f) / 1000.f);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

std::size_t DrivingLevelCheck::CheckAll()
{
    if (!m_content.config) return 0;
    const std::vector<int>& listed = m_content.config->MiniGameLevelID;
    if (listed.empty()) {
        m_problems.Add("GameData/Config.json", "MiniGameLevelID", "lists no driving level; the hub's cards play none");
        return 0;
    }
    std::error_code ec;
    // With the error code a failed lookup does not throw. A content folder without the bundle gets
    // a note, not a problem.
    if (!std::filesystem::is_directory(m_content.Root() / kBundle, ec)) {
        m_problems.Note(std::string("driving levels: no ") + kBundle + " bundle, skipped");
        return 0;
    }
    std::size_t sound = 0;
    // The set drops repeated ids, so a list of 3, 1, 3 checks levels 1 and 3 once each and the
    // result counts distinct levels.
    for (const int id : std::set<int>(listed.begin(), listed.end())) {
        const std::string file = std::string(kBundle) + "/lv" + std::to_string(id) + ".template.json";
        const std::optional<std::string> text = m_content.ReadText(file);
        if (!text) {
            m_problems.Add(file, "", "missing; level id " + std::to_string(id) + " of Config.MiniGameLevelID builds it");
            continue;
        }
        if (CheckLevel(file, *text)) ++sound;
    }
    return sound;
}

bool DrivingLevelCheck::CheckLevel(const std::string& file, const std::string& text)
{
    try {
        // The checks read many fields with typed defaults, which throw when a present value has
        // another type. Problems added before the throw stay in the list.
        return CheckLevelTree(file, text);
    } catch (const json::exception& e) {
        // A value of the wrong kind: the bundle check names the field; here the level is unproven.
        m_problems.Add(file, "", std::string("a value of the wrong kind: ") + e.what());
        return false;
    }
}

bool DrivingLevelCheck::CheckLevelTree(const std::string& file, const std::string& text)
{
    // Declared outside the try block because the level keeps pointers into it until the end of the
    // check.
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        m_problems.Add(file, "", std::string("malformed JSON: ") + e.what());
        return false;
    }
    if (!root.is_object()) {
        m_problems.Add(file, "", "the level is not an object tree");
        return false;
    }
    // The list already holds problems of other checks and levels; comparing its size at the end
    // tells whether this level added one.
    const std::size_t before = m_problems.Problems().size();
    const auto report = [&](const std::string& where, const std::string& message) { m_problems.Add(file, where, message); };
    const Level level(root);
    const auto& objects = level.Objects();

    const auto players = std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o.tag == "Player"; });
    if (players != 1)
        report("", std::to_string(players) + " objects tagged \"Player\"; exactly one, the car's body, may be");
    const std::vector<int> cars = level.WithBehaviour("CarControl");
    // Stops here, as nearly everything below is measured from the one car. Most other faults are
    // reported and the check goes on, so one run shows as many as possible.
    if (cars.size() != 1) {
        report("", std::to_string(cars.size()) + " objects carry CarControl; a level drives one car");
        return false;
    }
    const int carIndex = cars.front();
    const Level::Object& car = level.At(carIndex);
    if (!car.Behaviour("Body")) report(car.path, "carries no Body; the car's colliders belong to it as it moves");

    // The body: the car's first child, as the car takes its clips from the body's first child.
    const Level::Object* body = nullptr;
    // Stays null unless tag and collider both fit. The later checks then leave out their
    // comparisons with the body, and the search is not run.
    if (!car.children.empty() && level.At(car.children.front()).tag == "Player" && level.At(car.children.front()).box)
        body = &level.At(car.children.front());
    if (!body) {
        report(car.path, "its first child must be the body, tagged \"Player\", with a BoxCollider");
    } else {
        const json* clips = body->children.empty() ? nullptr : level.At(body->children.front()).Behaviour("ClipPlayer");
        const std::string where = body->children.empty() ? body->path : level.At(body->children.front()).path;
        if (!clips) {
            report(where, "the body's first child carries no ClipPlayer; the car plays its clips there");
        } else {
            const json list = clips->value("clips", json::array());
            for (const char* clip : {"Start", "Idle", "F_Stop", "B_Stop"})
                if (std::find(list.begin(), list.end(), json(clip)) == list.end())
                    report(where + ".ClipPlayer.clips", "lacks " + Quoted(clip) + ", a clip the car plays");
        }
    }

    std::vector<int> front, back, sensors;
    // Wheels and sensors may sit at any depth below the car. A wheel without a collider is left
    // out, so the height sums can read each listed wheel's box.
    for (const int i : level.Below(carIndex)) {
        const Level::Object& o = level.At(i);
        if (o.tag == "F_Wheel" && o.box) front.push_back(i);
        if (o.tag == "B_Wheel" && o.box) back.push_back(i);
        if (o.Behaviour("RayScript")) sensors.push_back(i);
    }
    if (front.empty()) report(car.path, "no front wheel: nothing below the car tagged \"F_Wheel\" with a BoxCollider");
    if (back.empty()) report(car.path, "no back wheel: nothing below the car tagged \"B_Wheel\" with a BoxCollider");
    const json wheels = car.Behaviour("CarControl")->value("wheels", json::array());
    if (!wheels.is_array() || wheels.empty()) report(car.path + ".CarControl.wheels", "names no front wheel; the steering turns none");
    for (std::size_t i = 0; wheels.is_array() && i < wheels.size(); ++i) {
        // A broken reference resolves to -1 and is tested first, before the index is used.
        const int wheel = level.Resolve(wheels[i]);
        if (wheel < 0 || level.At(wheel).tag != "F_Wheel")
            report(car.path + ".CarControl.wheels[" + std::to_string(i) + "]", "names no front wheel (tag \"F_Wheel\")");
    }
    if (sensors.size() != 2)
        report(car.path, std::to_string(sensors.size()) + " RayScript sensors below the car; it carries two, front and back");
    for (const int s : sensors)
        if (level.At(s).tag != "Forward" && level.At(s).tag != "Back")
            report(level.At(s).path, "the sensor is tagged " + Quoted(level.At(s).tag) +
                                         "; a sensor is tagged \"Forward\" or \"Back\", as the parking target it must see");

    // Stays infinite without wheels; the car's bottom further down then comes from the body alone.
    float wheelBottom = std::numeric_limits<float>::infinity();
    for (const int w : front) wheelBottom = std::min(wheelBottom, level.At(w).box->Bottom());
    for (const int w : back) wheelBottom = std::min(wheelBottom, level.At(w).box->Bottom());

    // Triggers other than stop lines: under the body, over the wheels' bottom.
    bool sensorSwitch = false;
    for (const auto& o : objects) {
        const json* check = o.Behaviour("CollisionCheck");
        if (!check || !o.box || !o.box->trigger || Flag(check, "isTrafficLights")) continue;
        // The trigger's top must lie between the wheels' bottom and the body's bottom. With wheels
        // down to 0 and the body to 0.3, a top of 0.2 passes, 0.4 meets the body and 0 misses the
        // wheels. The small tolerance absorbs rounding.
        if (body && o.box->Top() > body->box->Bottom() + 1e-4f) {
            report(o.path, "its trigger reaches y = " + Number(o.box->Top()) + ", over the bottom of the car's body (y = " +
                               Number(body->box->Bottom()) + "): the body can enter it, before a wheel, and lose a life");
        } else if (o.box->Top() <= wheelBottom) {
            report(o.path, "its trigger's top (y = " + Number(o.box->Top()) + ") is under the wheels: no wheel enters it");
        } else {
            // One well-placed trigger is enough for the parking spots below, which need a wheel to
            // cross one before the sensors switch on.
            sensorSwitch = true;
        }
    }

    // Pedestrians: slow enough to land in the arrival window, heading for their end point.
    for (const int w : level.WithBehaviour("MoveObj")) {
        const Level::Object& o = level.At(w);
        const json& mover = *o.Behaviour("MoveObj");
        const float speed = mover.value("speed", 0.f);
        if (speed > kMaxWalkerSpeed)
            report(o.path + ".MoveObj.speed", Number(speed) + " units/s; a walker arrives within 0.01 of its point " +
                                                  "stepping speed x 0.02 a physics step, so it walks at most 1 unit/s");
        const std::optional<Vector3> end = ReadVector(mover, "endPos");
        // The end point is compared with the local position, so both are in the space of the
        // walker's parent.
        const Vector3 way = end.value_or(Vector3{}) - o.localPosition;
        const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
        const Vector3 forward = o.localRotation * Vector3{0.f, 0.f, 1.f};
        // The dot product over the length is the cosine between heading and way; 0.9999 allows
        // about 0.8 degrees, or 0.14 units aside over 10. The length test comes first, so the
        // division never sees zero.
        if (!end || length < 0.01f ||
            (way.x * forward.x + way.y * forward.y + way.z * forward.z) / length < 0.9999f)
            report(o.path + ".MoveObj.endPos", "lies off the walker's forward axis: it walks past and never arrives");
    }

    // The end.
    std::vector<int> goals;
    // A goal needs both the flag and a trigger box; the box is also the pad the search aims for.
    for (const int g : level.WithBehaviour("CollisionCheck"))
        if (Flag(level.At(g).Behaviour("CollisionCheck"), "isNormoal") && level.At(g).box && level.At(g).box->trigger)
            goals.push_back(g);
    const std::vector<int> spots = level.WithBehaviour("CheWei");
    if (goals.empty() && spots.empty())
        report("", "no end: neither a goal (CollisionCheck isNormoal with a trigger) nor a parking spot (CheWei)");
    for (const int s : spots) {
        const Level::Object& spot = level.At(s);
        // The targets are looked for under the spot's parent, so they may be its siblings. A spot
        // at the root searches its own children.
        const int holder = spot.parent >= 0 ? spot.parent : s;
        const bool directional = Flag(spot.Behaviour("CheWei"), "IsDir");
        std::set<std::string> tags;
        for (const int t : level.Below(holder)) {
            const Level::Object& target = level.At(t);
            if (!target.box || (target.tag != "Forward" && target.tag != "Back")) continue;
            // Without IsDir, Forward and Back targets both enter as "Forward", so a sensor tagged
            // "Back" finds no match and is reported.
            tags.insert(directional ? target.tag : std::string("Forward"));
        }
        for (const int sensor : sensors)
            if (!tags.contains(level.At(sensor).tag))
                report(spot.path, "no target of the spot answers the sensor " + Quoted(level.At(sensor).path) + " (tag " +
                                      Quoted(level.At(sensor).tag) + ")" +
                                      (directional ? "" : "; without IsDir the spot makes every target \"Forward\""));
        if (!sensorSwitch)
            report(spot.path, "no course trigger for a wheel to cross: the parking sensors never switch on");
    }
    // The search needs the body's width and something to reach; without either the verdict rests
    // on the problems so far.
    if (!body || (goals.empty() && spots.empty())) return m_problems.Problems().size() == before;

    // Reachability: cells the car's half width clear of every solid course obstacle.
    std::set<int> moving;  // barrier arms and pedestrians get out of the way
    // The arm a trigger names is taken with everything below it, since its colliders swing away
    // together.
    for (const int c : level.WithBehaviour("CollisionCheck"))
        if (const int arm = level.Resolve(level.At(c).Behaviour("CollisionCheck")->value("gan", json())); arm >= 0)
            for (int i = 0; i < static_cast<int>(objects.size()); ++i)
                if (level.IsBelow(i, arm)) moving.insert(i);
    for (const int w : level.WithBehaviour("MoveObj")) moving.insert(w);
    // The car's height band: an obstacle wholly above or below it cannot touch the car.
    const float carBottom = std::min(wheelBottom, body->box->Bottom());
    const float carTop = body->box->Top();
    std::vector<int> solids;
    float x0 = car.position.x, z0 = car.position.z, x1 = x0, z1 = z0;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const Level::Object& o = level.At(i);
        if (!o.box) continue;
        // Runs before the filters below, so goal pads and other triggers also widen the grid and
        // lie inside it.
        o.box->GroundBounds(x0, z0, x1, z1);
        // Only colliders with CollisionCheck count as obstacles, apart from triggers, moving parts
        // and the car's own boxes.
        if (o.box->trigger || !o.Behaviour("CollisionCheck") || moving.contains(i) || level.IsBelow(i, carIndex)) continue;
        // For a car between heights 0 and 1.5, a beam whose bottom is at 2 and a slab whose top is
        // at -0.1 both drop out.
        if (o.box->Top() < carBottom || o.box->Bottom() > carTop) continue;
        solids.push_back(i);
    }
    // The margin is four cells on each side, so a way round the outermost obstacle can be found.
    x0 -= kMargin, z0 -= kMargin, x1 += kMargin, z1 += kMargin;
    // Counted in double: a far-flung object must be refused, not overflow the grid's size.
    const double cellsX = std::ceil((static_cast<double>(x1) - x0) / kCell);
    const double cellsZ = std::ceil((static_cast<double>(z1) - z0) / kCell);
    // Written as a negated comparison so that a NaN size is refused too. It must come before the
    // casts to int below.
    if (!(cellsX * cellsZ <= kMaxCells)) {
        report("", "the course spans " + Number(x1 - x0) + " x " + Number(z1 - z0) + " units, too large to search");
        return false;
    }
    const int width = static_cast<int>(cellsX);
    const int height = static_cast<int>(cellsZ);
    // The car is searched as a disc of its half width, whatever its heading; its length and
    // turning circle play no part.
    const float clearance = body->box->half.x;
    const auto centreX = [&](int cx) { return x0 + (static_cast<float>(cx) + 0.5f) * kCell; };
    const auto centreZ = [&](int cz) { return z0 + (static_cast<float>(cz) + 0.5f) * kCell; };
    // Gives the first obstacle nearer than the half width, or -1. An obstacle exactly that far
    // away does not block.
    const auto blocker = [&](float x, float z) {
        for (const int s : solids)
            if (level.At(s).box->GroundDistance(x, z) < clearance) return s;
        return -1;
    };
    // Tests the car's exact position, not a cell centre, and names the obstacle it starts against.
    if (const int s = blocker(car.position.x, car.position.z); s >= 0) {
        report(car.path, "starts against " + Quoted(level.At(s).path) + ": the car's half width round its position touches it");
        return false;
    }
    // Filled on first use, because each test walks through all the obstacles and many cells may
    // never be visited.
    std::vector<signed char> cell(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);  // -1 unknown, 0 blocked, 1 open
    const auto isOpen = [&](int cx, int cz) {
        signed char& c = cell[static_cast<std::size_t>(cz) * static_cast<std::size_t>(width) + static_cast<std::size_t>(cx)];
        if (c < 0) c = blocker(centreX(cx), centreZ(cz)) < 0 ? 1 : 0;
        return c == 1;
    };
    std::vector<bool> seen(cell.size(), false);
    // With x0 = 0, a car at x = 3.3 falls into cell 6, which covers 3.0 to 3.5.
    const int sx = std::clamp(static_cast<int>((car.position.x - x0) / kCell), 0, width - 1);
    const int sz = std::clamp(static_cast<int>((car.position.z - z0) / kCell), 0, height - 1);
    std::deque<std::pair<int, int>> queue;
    // The cell's centre can lie up to 0.35 units from the car, so it is tested in its own right.
    // If it is blocked, the flood stays empty and every goal and spot is reported.
    if (isOpen(sx, sz)) {
        queue.emplace_back(sx, sz);
        seen[static_cast<std::size_t>(sz * width + sx)] = true;
    }
    while (!queue.empty()) {
        const auto [cx, cz] = queue.front();
        queue.pop_front();
        // Only the four side neighbours, so the way never slips diagonally between two blocked
        // cells.
        for (const auto& [dx, dz] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = cx + dx, nz = cz + dz;
            if (nx < 0 || nz < 0 || nx >= width || nz >= height) continue;
            const std::size_t at = static_cast<std::size_t>(nz * width + nx);
            if (seen[at] || !isOpen(nx, nz)) continue;
            // Marked when queued, not when taken out, so a cell enters the queue at most once.
            seen[at] = true;
            queue.emplace_back(nx, nz);
        }
    }
    const auto reached = [&](float x, float z) -> bool {
        const float fx = (x - x0) / kCell, fz = (z - z0) / kCell;
        // The range is tested on the floats, before the casts: a point off the grid, or NaN,
        // counts as not reached.
        if (!(fx >= 0.f && fz >= 0.f && fx < static_cast<float>(width) && fz < static_cast<float>(height))) return false;
        const int cx = std::min(static_cast<int>(fx), width - 1), cz = std::min(static_cast<int>(fz), height - 1);
        return seen[static_cast<std::size_t>(cz * width + cx)];
    };
    for (const int g : goals) {
        const Box& pad = *level.At(g).box;
        bool any = false;
        // A goal is an area, so one flooded cell whose centre lies on the pad is enough; the loops
        // stop at the first.
        for (int cz = 0; cz < height && !any; ++cz)
            for (int cx = 0; cx < width && !any; ++cx)
                any = seen[static_cast<std::size_t>(cz * width + cx)] && pad.GroundDistance(centreX(cx), centreZ(cz)) == 0.f;
        if (!any) report(level.At(g).path, "cannot be reached from the car's start: no car-wide way past the course's obstacles");
    }
    for (const int s : spots) {
        // A spot is judged by a single point, the position of its parent, or its own if it is the
        // root.
        const Level::Object& place = level.At(level.At(s).parent >= 0 ? level.At(s).parent : s);
        if (!reached(place.position.x, place.position.z))
            report(level.At(s).path, "cannot be reached from the car's start: no car-wide way into the spot");
    }
    return m_problems.Problems().size() == before;
}

}  // namespace GF
