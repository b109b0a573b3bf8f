/*
 * Copies the JSON values of one behaviour into its fields as the behaviour names them. A lookup
 * that finds no key leaves the field's current value alone; one that finds a value converts it or
 * throws a ContentError saying where it stands. Assets are resolved on the spot, but object
 * references and bound call targets are appended to the caller's pending list as closures, because
 * their objects may not exist yet. Records are read by a child reader that shares this list. In
 * strict mode lookups claim their keys, so finish() has to come after the last field to reject the
 * keys left over.
 */
#include "engine/core/TemplateFieldReader.h"

#include "engine/core/AssetName.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/PersistentCallList.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

TemplateFieldReader::TemplateFieldReader(const nlohmann::json& values, Location at, bool strict, GameObject* fileRoot,
                                         const AssetResolver& resolveAsset, std::vector<PendingRef>& pending)
    : m_values(values),
      m_at(at),
      m_strict(strict),
      m_fileRoot(fileRoot),
      m_resolveAsset(resolveAsset),
      m_pending(pending)
{
}

// Reader for a record inside `outer`. It claims keys separately from the outer reader, so each
// level needs its own finish().
TemplateFieldReader::TemplateFieldReader(const TemplateFieldReader& outer, const nlohmann::json& values,
                                         std::string prefix, std::string_view key)
    : TemplateFieldReader(values, outer.m_at, outer.m_strict, outer.m_fileRoot, outer.m_resolveAsset, outer.m_pending)
{
    // The prefix serves messages, as in "waves[2].count", while the key stays that of the
    // enclosing field, by which waiting references are dropped when the field is given again.
    m_prefix = std::move(prefix);
    m_key = std::string(key);
}

void TemplateFieldReader::finish() const
{
    if (!m_strict) return;
    // A misspelt "sped" for "speed" is caught here: the behaviour asked for "speed", so "sped" was
    // left unclaimed.
    for (const auto& [key, value] : m_values.items()) {
        if (std::find(m_claimed.begin(), m_claimed.end(), key) == m_claimed.end())
            throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                               "' has no field '" + m_prefix + key + "'");
    }
}

// Null means the key is absent. A key written with a JSON null is found and claimed, and the
// caller decides what that null means.
const nlohmann::json* TemplateFieldReader::find(std::string_view name)
{
    auto it = m_values.find(name);
    if (it == m_values.end()) return nullptr;
    if (m_strict) m_claimed.emplace_back(name);
    return &*it;
}

void TemplateFieldReader::fail(std::string_view name, const std::string& detail) const
{
    throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                       "': field '" + std::string(name) + "' " + detail);
}

void TemplateFieldReader::wrongType(std::string_view name, const char* expected, const nlohmann::json& got) const
{
    throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                       "': field '" + qualified(name) + "' must be " + expected + ", not " +
                                       ContentJson::kindOf(got));
}

// `convert` returns an optional-like result that is empty when the JSON has the wrong shape. The
// field is written after that test, so a bad value leaves it unchanged.
template <class T, class Convert>
void TemplateFieldReader::read(std::string_view name, T& v, Convert convert, const char* expected)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    auto value = convert(*j);
    if (!value) wrongType(name, expected, *j);
    v = std::move(*value);
}

template <class T, class Convert>
void TemplateFieldReader::readList(std::string_view name, std::vector<T>& v, Convert convert, const char* expected)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, expected, *j);
    // Built apart and moved in at the end, so the JSON replaces the list instead of extending it:
    // a default of {1, 2, 3} and the value [7] give {7}, and [] gives an empty list. A bad element
    // throws before `v` is touched.
    std::vector<T> out;
    out.reserve(j->size());
    for (const auto& e : *j) {
        auto value = convert(e);
        if (!value) wrongType(name, expected, e);
        out.push_back(std::move(*value));
    }
    v = std::move(out);
}

// These overloads pair a C++ type with its converter; the last argument completes the message
// "must be ..., not ...".
void TemplateFieldReader::field(std::string_view name, bool& v) { read(name, v, ContentJson::toBool, "true or false"); }
void TemplateFieldReader::field(std::string_view name, int& v) { read(name, v, ContentJson::toInt, "an integer"); }
void TemplateFieldReader::field(std::string_view name, float& v) { read(name, v, ContentJson::toFloat, "a number"); }
void TemplateFieldReader::field(std::string_view name, std::string& v)
{
    read(name, v, ContentJson::toString, "a string");
}
void TemplateFieldReader::field(std::string_view name, Vector2& v)
{
    read(name, v, ContentJson::toVector2, "[x, y]");
}
void TemplateFieldReader::field(std::string_view name, Vector3& v)
{
    read(name, v, ContentJson::toVector3, "[x, y, z]");
}
void TemplateFieldReader::field(std::string_view name, Color& v)
{
    read(name, v, ContentJson::toColor, "a colour ([r, g, b, a] or \"#rrggbbaa\")");
}
void TemplateFieldReader::field(std::string_view name, Rect& v)
{
    read(name, v, ContentJson::toRect, "[x, y, width, height]");
}
void TemplateFieldReader::field(std::string_view name, std::vector<int>& v)
{
    readList(name, v, ContentJson::toInt, "an array of integers");
}
void TemplateFieldReader::field(std::string_view name, std::vector<float>& v)
{
    readList(name, v, ContentJson::toFloat, "an array of numbers");
}
void TemplateFieldReader::field(std::string_view name, std::vector<std::string>& v)
{
    readList(name, v, ContentJson::toString, "an array of strings");
}
void TemplateFieldReader::field(std::string_view name, std::vector<Vector3>& v)
{
    readList(name, v, ContentJson::toVector3, "an array of [x, y, z]");
}

void TemplateFieldReader::field(std::string_view name, std::vector<Vector2>& v)
{
    readList(name, v, ContentJson::toVector2, "an array of [x, y]");
}
void TemplateFieldReader::field(std::string_view name, std::vector<Color>& v)
{
    readList(name, v, ContentJson::toColor, "an array of colours");
}
void TemplateFieldReader::field(std::string_view name, std::vector<bool>& v)
{
    readList(name, v, ContentJson::toBool, "an array of true or false");
}

std::string_view TemplateFieldReader::refPath(std::string_view name, const nlohmann::json& j)
{
    static constexpr const char* expected = "a reference {\"ref\": \"path\"} or null";
    // The object may hold nothing besides "ref": {"ref": "a", "x": 1} is refused. wrongType()
    // throws, so the lines after each check can rely on it.
    if (!j.is_object() || j.size() != 1) wrongType(name, expected, j);
    auto it = j.find("ref");
    if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) wrongType(name, expected, j);
    // The view points into the JSON string, so it is good only while the template's values live.
    return it->get_ref<const std::string&>();
}

void TemplateFieldReader::refField(std::string_view name, const RefBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (j->is_null()) {
        // With no object to wait for, the reference is cleared at once.
        binding.assign(nullptr);
        return;
    }
    // The closure is called later, by TemplateBuilder::resolveReferences(), with the object found
    // at the path; it returns false if that object lacks the wanted type.
    m_pending.push_back(
        {m_fileRoot, refPath(name, *j), binding.assign, binding.type, m_at, qualified(name), keyOf(name)});
}

void TemplateFieldReader::refListField(std::string_view name, const RefListBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, "an array of references", *j);
    // Sized before anything is queued, because the closures write by index. Resizing the list
    // again before they run could leave an index without a slot.
    binding.resize(j->size());
    // The closures outlive this call, so they share one owned copy of the function instead of
    // referring to the binding.
    auto assign = std::make_shared<std::function<bool(std::size_t, GameObject*)>>(binding.assign);
    for (std::size_t i = 0; i < j->size(); ++i) {
        const nlohmann::json& e = (*j)[i];
        if (e.is_null()) continue;
        m_pending.push_back({m_fileRoot, refPath(name, e), [assign, i](GameObject* o) { return (*assign)(i, o); },
                             binding.type, m_at, qualified(name) + "[" + std::to_string(i) + "]", keyOf(name)});
    }
}

std::pair<std::string, std::shared_ptr<const void>> TemplateFieldReader::asset(std::string_view name,
                                                                              std::string_view kind,
                                                                              const nlohmann::json& j)
{
    // Gives an empty name and a null asset, which is how a file clears an asset field.
    if (j.is_null()) return {};
    if (!j.is_string()) wrongType(name, "an asset name \"bundle/name\" or \"name\"", j);
    const std::string& reference = j.get_ref<const std::string&>();
    // Tested before the resolver runs, so a malformed name is an error at this field and does not
    // reach the loader.
    if (!AssetName::split(reference))
        throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                           "': field '" + qualified(name) + "' names '" + reference +
                                           "', which is not a safe asset name");
    // The name is kept even when the resolver returns null, so a field can hold the name of an
    // asset that was not found.
    return {reference, m_resolveAsset(kind, reference)};
}

void TemplateFieldReader::assetField(std::string_view name, const AssetBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    auto [reference, loaded] = asset(name, binding.kind, *j);
    binding.assign(std::move(reference), std::move(loaded));
}

void TemplateFieldReader::assetListField(std::string_view name, const AssetListBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, "an array of asset names", *j);
    // Assets are at hand already, so the loop fills the slots directly; a null entry is assigned
    // as well, with an empty name and no asset.
    binding.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
        auto [reference, loaded] = asset(name, binding.kind, (*j)[i]);
        binding.assign(i, std::move(reference), std::move(loaded));
    }
}

// Reads and checks one call apart from its target object, which field() queues. `eventValue` is
// the kind of value the event itself supplies.
PersistentCall TemplateFieldReader::boundCall(const std::string& label, const nlohmann::json& j,
                                              ArgumentKind eventValue)
{
    static constexpr const char* expected = "a bound call {\"target\": {\"ref\": path}, \"type\": T, \"call\": name}";
    if (!j.is_object()) wrongType(label, expected, j);
    PersistentCall call;
    int arguments = 0;
    for (const auto& [key, value] : j.items()) {
        if (key == "target") continue;
        if (key == "type" || key == "call") {
            if (!value.is_string()) wrongType(label + "." + key, "a string", value);
            (key == "type" ? call.type : call.operation) = value.get<std::string>();
            continue;
        }
        // Any key that gets this far must be an argument, so {"int": 1, "text": "a"} counts two
        // and is refused below.
        ++arguments;
        if (key == "int") {
            const auto v = ContentJson::toInt(value);
            if (!v) wrongType(label + ".int", "an integer", value);
            call.argument = *v;
        } else if (key == "text") {
            if (!value.is_string()) wrongType(label + ".text", "a string", value);
            call.argument = value.get<std::string>();
        } else if (key == "bool") {
            if (!value.is_boolean()) wrongType(label + ".bool", "true or false", value);
            call.argument = value.get<bool>();
        } else {
            fail(label, "has no key '" + key + "' (target, type, call and one of int, text, bool)");
        }
    }
    // The key is required even for a call without a target, which is written as null.
    if (!j.contains("target")) fail(label, "needs a \"target\"");
    if (call.type.empty() || call.operation.empty()) fail(label, "needs a \"type\" and a \"call\"");
    if (arguments > 1) fail(label, "gives more than one argument");

    const TypeRegistry& registry = TypeRegistry::instance();
    if (!registry.contains(call.type))
        fail(label, "names '" + call.type + "', which is not a registered behaviour type");
    // Found by type and name, so a wrong operation is reported before any target object exists.
    call.bound = registry.operations().find(call.type, call.operation);
    const std::string qualified = "'" + call.type + "::" + call.operation + "'";
    if (!call.bound) fail(label, "calls " + qualified + ", which is not an operation of '" + call.type + "'");

    const ArgumentKind given = kindOf(call.argument);
    // An omitted argument can be filled by the event: if the event supplies a bool and the
    // operation takes one, the call is marked to pass it on. Giving "int" to that operation fails,
    // as does omitting the argument when the event supplies another kind. An operation that takes
    // nothing, given nothing, matches neither branch and is accepted.
    if (given == ArgumentKind::None && call.bound->argument != ArgumentKind::None &&
        call.bound->argument == eventValue)
        call.passesEventValue = true;  // a toggle's operation taking the new value
    else if (given != call.bound->argument)
        fail(label, "calls " + qualified + ", which takes " + std::string(argumentKindName(call.bound->argument)) +
                        ", with " + std::string(argumentKindName(given)));
    return call;
}

void TemplateFieldReader::field(std::string_view name, PersistentCallList& v)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, "an array of bound calls", *j);
    std::vector<PersistentCall> calls;
    calls.reserve(j->size());
    for (std::size_t i = 0; i < j->size(); ++i)
        calls.push_back(boundCall(std::string(name) + "[" + std::to_string(i) + "]", (*j)[i], v.eventValue()));
    // Copied and not moved, because the loop below still reads `calls`. The earlier loop has
    // checked the entries by now, so a bad one leaves `v` as it was.
    v.calls() = calls;

    // The target is the first behaviour of the call's type on the named object, found once
    // the whole tree exists.
    for (std::size_t i = 0; i < j->size(); ++i) {
        const nlohmann::json& target = (*j)[i].at("target");
        if (target.is_null()) continue;
        const std::string label = std::string(name) + "[" + std::to_string(i) + "]";
        std::shared_ptr<const Operation> op = calls[i].bound;
        // Holds `v` by reference and the call by index, so the behaviour's list must stay in place
        // and keep its length until references are resolved. The shared pointer keeps the
        // operation alive until then.
        auto assign = [&v, i, op](GameObject* o) {
            if (!o) return true;
            for (std::size_t c = 0; c < o->componentCount(); ++c) {
                Behaviour* b = o->component(c);
                if (!op->accepts(*b)) continue;
                v.calls().at(i).target = b;
                return true;
            }
            // Makes resolveReferences() report that the object has no behaviour of the type that
            // owns the operation.
            return false;
        };
        m_pending.push_back({m_fileRoot, refPath(label, target), assign, op->owner, m_at, label, keyOf(name)});
    }
}

void TemplateFieldReader::recordField(std::string_view name, const RecordBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_object()) wrongType(name, "an object of fields", *j);
    // The record is filled in place, so members absent from the JSON keep their values: {"hp": 5}
    // changes hp and leaves the rest.
    TemplateFieldReader record(*this, *j, qualified(name) + ".", keyOf(name));
    binding.fields(record);
    // The outer reader claimed the record's key as a whole, so unknown names inside it can be
    // caught only here.
    record.finish();
}

void TemplateFieldReader::recordListField(std::string_view name, const RecordListBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, "an array of objects", *j);
    // Checked in a pass of its own before the resize, so an entry of the wrong kind leaves the
    // list untouched.
    for (const auto& e : *j)
        if (!e.is_object()) wrongType(name, "an array of objects", e);
    binding.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
        // The third entry of "waves" gets the prefix "waves[2].", so a message about its "count"
        // names "waves[2].count".
        TemplateFieldReader record(*this, (*j)[i], qualified(name) + "[" + std::to_string(i) + "].", keyOf(name));
        binding.fields(i, record);
        record.finish();
    }
}

}  // namespace engine
