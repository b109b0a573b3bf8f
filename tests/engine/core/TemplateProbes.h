/*
 * Behaviours and plain records that cover the field kinds a template can hold. Their fields
 * methods hand members to a FieldVisitor under the JSON key names, and the awake overrides append
 * to one shared list, wakes(), from which tests read the order of waking. registerProbes() has to
 * run before a template that names these types is loaded.
 */
#pragma once

// Behaviour types the template tests build from fixtures; registered under "Tpl*" names
// so they never clash with the engine's own types.

#include "engine/core/AssetRef.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Material.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace templatetest {

using namespace engine;

// What woke, in order, with what it saw at that moment.
struct WakeRecord {
    std::string object;
    Vector3 worldPosition;
    // Says something only for TplLink, which sets it from its live references. TplProbe has no
    // references and writes true, TplFlaky writes false.
    bool linksResolved = false;
};
// The static inside an inline function is one list for the whole program, whichever file calls it.
// It keeps growing until a test clears it.
inline std::vector<WakeRecord>& wakes()
{
    static std::vector<WakeRecord> list;
    return list;
}

enum class Mode { Off, Slow, Fast };

class TplProbe : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 1.f;
    std::string label;
    Vector2 offset;
    Vector3 point;
    Color tint;
    Rect area;
    std::vector<int> ids;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<Vector3> path;
    Mode mode = Mode::Off;

    // The strings are the JSON keys and must match the fixtures letter for letter; a key that is
    // not visited here, such as 'spede', is reported as an unknown field.
    void fields(FieldVisitor& v) override
    {
        v.field("flag", flag);
        v.field("count", count);
        v.field("speed", speed);
        v.field("label", label);
        v.field("offset", offset);
        v.field("point", point);
        v.field("tint", tint);
        v.field("area", area);
        v.field("ids", ids);
        v.field("weights", weights);
        v.field("names", names);
        v.field("path", path);
        v.field("mode", mode);
    }

protected:
    // The position is read at the moment of waking, so a placement applied only afterwards would
    // be recorded wrongly.
    void awake() override { wakes().push_back({gameObject().name(), transform().position(), true}); }
};

class TplLink : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<TplProbe> probe;
    Ref<GameObject> self;
    std::vector<Ref<GameObject>> points;

    void fields(FieldVisitor& v) override
    {
        v.field("target", target);
        v.field("probe", probe);
        v.field("self", self);
        v.field("points", points);
    }

protected:
    void awake() override
    {
        // The suffix tells this record from a TplProbe's on the same object, as in
        // "Car(Clone)#link" and "Car(Clone)". One live link out of target and probe is enough;
        // self and points are not looked at.
        wakes().push_back({gameObject().name() + "#link", transform().position(), target.alive() || probe.alive()});
    }
};

class TplAssets : public Behaviour {
public:
    AssetRef<Sprite> icon;
    AssetRef<AudioClip> clip;
    AssetRef<Material> material;
    AssetRef<Template> spawn;
    std::vector<AssetRef<Sprite>> icons;

    void fields(FieldVisitor& v) override
    {
        v.field("icons", icons);
        v.field("icon", icon);
        v.field("clip", clip);
        v.field("material", material);
        v.field("spawn", spawn);
    }
};

// Its fields fail on demand, to show that a build failing half-way leaves nothing behind.
class TplFlaky : public Behaviour {
public:
    // Shared by all instances, so a test can set it before any exists. It must be set back
    // afterwards, or later builds of this type would throw as well.
    static bool& failing()
    {
        static bool f = false;
        return f;
    }
    int x = 0;
    void fields(FieldVisitor& v) override
    {
        // Thrown before x is visited, so the build stops at a behaviour that already exists but
        // has received none of its fields.
        if (failing()) throw std::runtime_error("flaky fields");
        v.field("x", x);
    }

protected:
    void awake() override { wakes().push_back({gameObject().name(), {}, false}); }
};

// Records: plain structs with their own fields, held by value.
struct TplLane {
    float speed = 1.f;
    std::string label;
    Ref<GameObject> stop;
    // std::vector<bool> packs its bits and hands out proxies instead of bool references, so a
    // visitor cannot treat it like the other lists.
    std::vector<bool> open;

    // Not an override, since a record has no base class. It has the same shape as a behaviour's
    // method, and its keys nest under the key that holds the record, as in 'gate.lane.speed'.
    void fields(FieldVisitor& v)
    {
        v.field("speed", speed);
        v.field("label", label);
        v.field("stop", stop);
        v.field("open", open);
    }
};

struct TplGate {
    Vector2 size;
    TplLane lane;

    void fields(FieldVisitor& v)
    {
        v.field("size", size);
        v.field("lane", lane);
    }
};

// Reaches a TplLane in two ways, as gate.lane two levels down and as entries of lanes, so both
// nesting and indexing of records are exercised.
class TplKinds : public Behaviour {
public:
    std::vector<Vector2> corners;
    std::vector<Color> lights;
    std::vector<bool> switches;
    TplGate gate;
    std::vector<TplLane> lanes;

    void fields(FieldVisitor& v) override
    {
        v.field("corners", corners);
        v.field("lights", lights);
        v.field("switches", switches);
        v.field("gate", gate);
        v.field("lanes", lanes);
    }
};

// A slot on a map, placed many times with values per instance.
class TplStation : public Behaviour {
public:
    int m_CarType = 0;
    float offsetX = 0.f;
    Vector3 transMovePos;
    Ref<GameObject> exit;
    std::vector<TplLane> lanes;

    void fields(FieldVisitor& v) override
    {
        v.field("m_CarType", m_CarType);
        v.field("offsetX", offsetX);
        v.field("transMovePos", transMovePos);
        v.field("exit", exit);
        v.field("lanes", lanes);
    }
};

void registerProbes();

}  // namespace templatetest
