/*
 * Turns the fields a behaviour offers as a FieldVisitor into keys of one ordered JSON object, the
 * counterpart of TemplateFieldReader. Each overload converts its value to JSON and hands it to
 * put(), the one place that touches the output object. Object references, alone, in lists or as
 * call targets, go through ref(), which asks the path function where the object lies and writes
 * null when it has no answer. Records are written by a nested writer into an object of their own,
 * which is then put under the field's name.
 */
#include "engine/core/TemplateFieldWriter.h"

#include "engine/core/ContentJson.h"
#include "engine/core/PersistentCallList.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

TemplateFieldWriter::TemplateFieldWriter(nlohmann::ordered_json& out, PathOf pathOf)
    : m_out(out), m_pathOf(std::move(pathOf))
{
}

// Assigns by key, so a name visited twice keeps its first position and its last value. The key
// needs its own string because the JSON object stores its keys.
void TemplateFieldWriter::put(std::string_view name, nlohmann::ordered_json value)
{
    m_out[std::string(name)] = std::move(value);
}

void TemplateFieldWriter::field(std::string_view name, bool& v) { put(name, v); }
void TemplateFieldWriter::field(std::string_view name, int& v) { put(name, v); }
void TemplateFieldWriter::field(std::string_view name, float& v) { put(name, ContentJson::from(v)); }
void TemplateFieldWriter::field(std::string_view name, std::string& v) { put(name, v); }
void TemplateFieldWriter::field(std::string_view name, Vector2& v) { put(name, ContentJson::from(v)); }
void TemplateFieldWriter::field(std::string_view name, Vector3& v) { put(name, ContentJson::from(v)); }
void TemplateFieldWriter::field(std::string_view name, Color& v) { put(name, ContentJson::from(v)); }
void TemplateFieldWriter::field(std::string_view name, Rect& v) { put(name, ContentJson::from(v)); }
void TemplateFieldWriter::field(std::string_view name, std::vector<int>& v) { put(name, v); }

// Element by element through ContentJson, so floats keep their shortest form.
template <class T>
void TemplateFieldWriter::putList(std::string_view name, const std::vector<T>& v)
{
    // Starts as an explicit array so that an empty list is written as [] and not as null.
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const T& e : v) a.push_back(nlohmann::ordered_json(ContentJson::from(e)));
    put(name, std::move(a));
}

void TemplateFieldWriter::field(std::string_view name, std::vector<float>& v) { putList(name, v); }
void TemplateFieldWriter::field(std::string_view name, std::vector<std::string>& v) { put(name, v); }
void TemplateFieldWriter::field(std::string_view name, std::vector<Vector3>& v) { putList(name, v); }
void TemplateFieldWriter::field(std::string_view name, std::vector<Vector2>& v) { putList(name, v); }
void TemplateFieldWriter::field(std::string_view name, std::vector<Color>& v) { putList(name, v); }

void TemplateFieldWriter::field(std::string_view name, std::vector<bool>& v)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    // The elements of a vector<bool> are proxies, so each is read into a plain bool before it
    // becomes JSON.
    for (const bool b : v) a.push_back(b);
    put(name, std::move(a));
}

// Writes each call as an object with target, type, call and at most one argument key. A call with
// the int argument 3 ends in "int": 3 and has no "text" or "bool".
void TemplateFieldWriter::field(std::string_view name, PersistentCallList& v)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const PersistentCall& call : v.calls()) {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        Behaviour* target = call.target.get();
        // The JSON names the target's game object, not the behaviour itself. A call without a
        // target still gets its entry, with a null target, so no call is dropped from the list.
        e["target"] = ref(name, target ? &target->gameObject() : nullptr);
        e["type"] = call.type;
        e["call"] = call.operation;
        // The argument is a variant, so no more than one of these three tests can match. An
        // argument of another kind adds no key.
        if (const int* i = std::get_if<int>(&call.argument)) e["int"] = *i;
        if (const std::string* t = std::get_if<std::string>(&call.argument)) e["text"] = *t;
        if (const bool* b = std::get_if<bool>(&call.argument)) e["bool"] = *b;
        a.push_back(std::move(e));
    }
    put(name, std::move(a));
}

// Gives null for no target, and also for a target without a path, but only the second case is
// logged, since there a set reference is lost. A target with the path "Lamp/Bulb" becomes {"ref":
// "Lamp/Bulb"}.
nlohmann::ordered_json TemplateFieldWriter::ref(std::string_view name, GameObject* target) const
{
    if (!target) return nullptr;
    auto path = m_pathOf(*target);
    if (!path) {
        Log::warning(fmt::format("field '{}' refers to '{}', outside the tree being written; written as null", name,
                                 target->path()));
        return nullptr;
    }
    // The inner pair of a string and a value makes the JSON library build an object here, not an
    // array.
    return nlohmann::ordered_json{{"ref", *path}};
}

void TemplateFieldWriter::refField(std::string_view name, const RefBinding& binding)
{
    put(name, ref(name, binding.current));
}

void TemplateFieldWriter::refListField(std::string_view name, const RefListBinding& binding)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    // A null or outside target still takes a slot, so the other entries keep their indexes.
    for (GameObject* target : binding.current) a.push_back(ref(name, target));
    put(name, std::move(a));
}

void TemplateFieldWriter::assetField(std::string_view name, const AssetBinding& binding)
{
    // An empty name means no asset and is written as null, which the reader turns back into an
    // empty reference.
    if (binding.current.empty())
        put(name, nullptr);
    else
        put(name, binding.current);
}

void TemplateFieldWriter::assetListField(std::string_view name, const AssetListBinding& binding)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const std::string& assetName : binding.current) {
        if (assetName.empty())
            a.push_back(nullptr);
        else
            a.push_back(assetName);
    }
    put(name, std::move(a));
}

void TemplateFieldWriter::recordField(std::string_view name, const RecordBinding& binding)
{
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    // The nested writer holds a reference to record, so all fields must be written before record
    // is moved away below. It gets the same path function, so references inside records start at
    // the same root as those outside.
    TemplateFieldWriter writer(record, m_pathOf);
    binding.fields(writer);
    put(name, std::move(record));
}

void TemplateFieldWriter::recordListField(std::string_view name, const RecordListBinding& binding)
{
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < binding.size; ++i) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        // A writer is bound to one object, so each element needs a new one. With size 2 the
        // binding is called for 0 and 1, and with size 0 the result is [].
        TemplateFieldWriter writer(record, m_pathOf);
        binding.fields(i, writer);
        a.push_back(std::move(record));
    }
    put(name, std::move(a));
}

}  // namespace engine
