#include "engine/core/TemplateFieldReader.h"

#include "engine/core/AssetName.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"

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

TemplateFieldReader::TemplateFieldReader(const TemplateFieldReader& outer, const nlohmann::json& values,
                                         std::string prefix, std::string_view key)
    : TemplateFieldReader(values, outer.m_at, outer.m_strict, outer.m_fileRoot, outer.m_resolveAsset, outer.m_pending)
{
    m_prefix = std::move(prefix);
    m_key = std::string(key);
}

void TemplateFieldReader::finish() const
{
    if (!m_strict) return;
    for (const auto& [key, value] : m_values.items()) {
        if (std::find(m_claimed.begin(), m_claimed.end(), key) == m_claimed.end())
            throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                               "' has no field '" + m_prefix + key + "'");
    }
}

const nlohmann::json* TemplateFieldReader::find(std::string_view name)
{
    auto it = m_values.find(name);
    if (it == m_values.end()) return nullptr;
    if (m_strict) m_claimed.emplace_back(name);
    return &*it;
}

void TemplateFieldReader::wrongType(std::string_view name, const char* expected, const nlohmann::json& got) const
{
    throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                       "': field '" + qualified(name) + "' must be " + expected + ", not " +
                                       ContentJson::kindOf(got));
}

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
    std::vector<T> out;
    out.reserve(j->size());
    for (const auto& e : *j) {
        auto value = convert(e);
        if (!value) wrongType(name, expected, e);
        out.push_back(std::move(*value));
    }
    v = std::move(out);
}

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
    if (!j.is_object() || j.size() != 1) wrongType(name, expected, j);
    auto it = j.find("ref");
    if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) wrongType(name, expected, j);
    return it->get_ref<const std::string&>();
}

void TemplateFieldReader::refField(std::string_view name, const RefBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (j->is_null()) {
        binding.assign(nullptr);
        return;
    }
    m_pending.push_back(
        {m_fileRoot, refPath(name, *j), binding.assign, binding.type, m_at, qualified(name), keyOf(name)});
}

void TemplateFieldReader::refListField(std::string_view name, const RefListBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, "an array of references", *j);
    binding.resize(j->size());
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
    if (j.is_null()) return {};
    if (!j.is_string()) wrongType(name, "an asset name \"bundle/name\" or \"name\"", j);
    const std::string& reference = j.get_ref<const std::string&>();
    if (!AssetName::split(reference))
        throw ContentError(*m_at.file, "object '" + *m_at.objectPath + "': behaviour '" + std::string(m_at.type) +
                                           "': field '" + qualified(name) + "' names '" + reference +
                                           "', which is not a safe asset name");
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
    binding.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
        auto [reference, loaded] = asset(name, binding.kind, (*j)[i]);
        binding.assign(i, std::move(reference), std::move(loaded));
    }
}

void TemplateFieldReader::recordField(std::string_view name, const RecordBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_object()) wrongType(name, "an object of fields", *j);
    TemplateFieldReader record(*this, *j, qualified(name) + ".", keyOf(name));
    binding.fields(record);
    record.finish();
}

void TemplateFieldReader::recordListField(std::string_view name, const RecordListBinding& binding)
{
    const nlohmann::json* j = find(name);
    if (!j) return;
    if (!j->is_array()) wrongType(name, "an array of objects", *j);
    for (const auto& e : *j)
        if (!e.is_object()) wrongType(name, "an array of objects", e);
    binding.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
        TemplateFieldReader record(*this, (*j)[i], qualified(name) + "[" + std::to_string(i) + "].", keyOf(name));
        binding.fields(i, record);
        record.finish();
    }
}

}  // namespace engine
