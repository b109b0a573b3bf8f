/*
 * Turns the text of one asset file into a filled, shared, read-only object. parse picks the
 * function for the kind; apart from text assets, each function parses the JSON, wraps the root in
 * a Reader that rejects unlisted keys, and then pulls out values with require, get or namedValues.
 * Converters from ContentJson do the type checks, and a mismatch ends in Reader::fail, which
 * throws ContentError with the file and, for nested entries, their place in it. The half-filled
 * object is simply dropped when that happens.
 */
#include "engine/core/AssetParser.h"

#include "engine/core/AnimationClip.h"
#include "engine/core/AudioClip.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/Material.h"
#include "engine/core/SkeletonData.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

using nlohmann::json;

// Reads keys of one JSON object, refusing any key it was not told about.
class Reader {
public:
    // Checks the whole key set up front, so a misspelt optional key is an error rather than a
    // silently used default. j and file are held by reference and must outlive the Reader.
    Reader(const json& j, const std::string& file, std::string where, std::initializer_list<std::string_view> keys)
        : m_j(j), m_file(file), m_where(std::move(where))
    {
        if (!j.is_object()) fail("must be an object, not " + ContentJson::kindOf(j));
        for (const auto& [key, value] : j.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) fail("unknown key '" + key + "'");
    }

    // convert returns an optional-like value, and an empty one means the wrong type and throws. A
    // missing key returns false and leaves out untouched, so the field's default stands.
    template <class T, class Convert>
    bool get(std::string_view key, T& out, Convert convert, const char* expected) const
    {
        auto it = m_j.find(key);
        if (it == m_j.end()) return false;
        auto v = convert(*it);
        if (!v) fail(fmt::format("'{}' must be {}, not {}", key, expected, ContentJson::kindOf(*it)));
        out = std::move(*v);
        return true;
    }
    // An absent key is an error here; a present one of the wrong type has already thrown inside
    // get.
    template <class T, class Convert>
    void require(std::string_view key, T& out, Convert convert, const char* expected) const
    {
        if (!get(key, out, convert, expected)) fail(fmt::format("'{}' is missing", key));
    }
    // Returns a pointer into the parsed document, valid while that document lives. Null means the
    // key is absent; a wrong type throws instead.
    const json* object(std::string_view key) const
    {
        auto it = m_j.find(key);
        if (it == m_j.end()) return nullptr;
        if (!it->is_object()) fail(fmt::format("'{}' must be an object, not {}", key, ContentJson::kindOf(*it)));
        return &*it;
    }
    const json* array(std::string_view key) const
    {
        auto it = m_j.find(key);
        if (it == m_j.end()) return nullptr;
        if (!it->is_array()) fail(fmt::format("'{}' must be an array, not {}", key, ContentJson::kindOf(*it)));
        return &*it;
    }
    [[noreturn]] void fail(const std::string& detail) const
    {
        // A nested entry's message reads like "events[2]: 'time' is missing"; the root has an
        // empty m_where and gets no prefix.
        throw ContentError(m_file, m_where.empty() ? detail : m_where + ": " + detail);
    }

private:
    const json& m_j;
    const std::string& m_file;
    std::string m_where;
};

// Reads an optional object whose keys are free names, which the Reader's key check does not cover;
// an absent object gives an empty map. A bad value is reported with its path, such as
// 'floats.glow'.
template <class T, class Convert>
std::map<std::string, T> namedValues(const Reader& r, std::string_view key, Convert convert, const char* expected)
{
    std::map<std::string, T> out;
    const json* j = r.object(key);
    if (!j) return out;
    for (const auto& [name, value] : j->items()) {
        auto v = convert(value);
        if (!v) r.fail(fmt::format("'{}.{}' must be {}, not {}", key, name, expected, ContentJson::kindOf(value)));
        out.emplace(name, *v);
    }
    return out;
}

}  // namespace

// The result is type-erased, so the caller must cast it back to the type the kind belongs to, as
// AssetBundle::load does by passing A::kind.
std::shared_ptr<const void> AssetParser::parse(std::string_view kind, std::string_view text, std::string name,
                                               const std::string& file)
{
    if (kind == Sprite::kind) return sprite(text, std::move(name), file);
    if (kind == AudioClip::kind) return audioClip(text, std::move(name), file);
    if (kind == TextAsset::kind) return textAsset(text, std::move(name));
    if (kind == Material::kind) return material(text, std::move(name), file);
    if (kind == AnimationClip::kind) return animationClip(text, std::move(name), file);
    if (kind == SkeletonData::kind) return skeleton(text, std::move(name), file);
    return nullptr;
}

std::shared_ptr<const Sprite> AssetParser::sprite(std::string_view text, std::string name, const std::string& file)
{
    const json j = ContentJson::parse(text, file);
    const Reader r(j, file, "", {"size", "color"});
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    r.require("size", s->size, ContentJson::toVector2, "[width, height]");
    // Optional: without "color" the Sprite keeps its default colour.
    r.get("color", s->color, ContentJson::toColor, "a colour ([r, g, b, a] or \"#rrggbbaa\")");
    return s;
}

std::shared_ptr<const AudioClip> AssetParser::audioClip(std::string_view text, std::string name, const std::string& file)
{
    const json j = ContentJson::parse(text, file);
    const Reader r(j, file, "", {"length"});
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    r.require("length", c->length, ContentJson::toFloat, "a number");
    // Zero is accepted, -0.5 throws.
    if (c->length < 0) r.fail("'length' must not be negative");
    return c;
}

// Takes the text as it is, with no JSON step and no check on the content, so it needs no file name
// for errors.
std::shared_ptr<const TextAsset> AssetParser::textAsset(std::string_view text, std::string name)
{
    auto t = std::make_shared<TextAsset>();
    t->name = std::move(name);
    t->text = std::string(text);
    return t;
}

std::shared_ptr<const Material> AssetParser::material(std::string_view text, std::string name, const std::string& file)
{
    const json j = ContentJson::parse(text, file);
    const Reader r(j, file, "", {"floats", "colors", "textureOffsets"});
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->floats = namedValues<float>(r, "floats", ContentJson::toFloat, "a number");
    m->colors = namedValues<Color>(r, "colors", ContentJson::toColor, "a colour");
    m->textureOffsets = namedValues<Vector2>(r, "textureOffsets", ContentJson::toVector2, "[x, y]");
    return m;
}

std::shared_ptr<const AnimationClip> AssetParser::animationClip(std::string_view text, std::string name,
                                                                const std::string& file)
{
    const json j = ContentJson::parse(text, file);
    const Reader r(j, file, "", {"length", "loop", "events"});
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    r.require("length", c->length, ContentJson::toFloat, "a number");
    if (c->length < 0) r.fail("'length' must not be negative");
    r.get("loop", c->loop, ContentJson::toBool, "true or false");
    if (const json* events = r.array("events")) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            // Each event gets its own key check, and error messages give its index in the file,
            // counted from 0, because sorting comes later.
            const Reader e((*events)[i], file, fmt::format("events[{}]", i), {"time", "function", "int", "string"});
            AnimationEvent ev;
            e.require("time", ev.time, ContentJson::toFloat, "a number");
            e.require("function", ev.function, ContentJson::toString, "a string");
            // hasInt records that the key is present, not its value, so an explicit 0 still counts
            // as an int parameter.
            ev.hasInt = e.get("int", ev.intParameter, ContentJson::toInt, "an integer");
            const bool hasString = e.get("string", ev.stringParameter, ContentJson::toString, "a string");
            if (ev.hasInt && hasString) e.fail("an event takes an int or a string parameter, not both");
            if (ev.function.empty()) e.fail("'function' must not be empty");
            c->events.push_back(std::move(ev));
        }
        // Events end up in time order whatever the file order, and the stable sort keeps equal
        // times as written: times 2, 1 (a), 1 (b) become 1 (a), 1 (b), 2.
        std::stable_sort(c->events.begin(), c->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return c;
}

std::shared_ptr<const SkeletonData> AssetParser::skeleton(std::string_view text, std::string name,
                                                          const std::string& file)
{
    const json j = ContentJson::parse(text, file);
    const Reader r(j, file, "", {"animations"});
    auto s = std::make_shared<SkeletonData>();
    s->name = std::move(name);
    const json* animations = r.array("animations");
    // The key must be present, though an empty array passes and gives a skeleton with no
    // animations.
    if (!animations) r.fail("'animations' is missing");
    for (std::size_t i = 0; i < animations->size(); ++i) {
        const Reader a((*animations)[i], file, fmt::format("animations[{}]", i), {"name", "length"});
        std::string animation;
        float length = 0;
        a.require("name", animation, ContentJson::toString, "a string");
        a.require("length", length, ContentJson::toFloat, "a number");
        // Entries stay in file order, and repeated names are all kept.
        s->animations.emplace_back(std::move(animation), length);
    }
    return s;
}

}  // namespace engine
