#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/PersistentCall.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// Writes one behaviour entry of a template into the behaviour's fields. References are
// only collected here: the builder resolves them once the whole tree exists.
class TemplateFieldReader final : public FieldVisitor {
public:
    using AssetResolver = std::function<std::shared_ptr<const void>(std::string_view kind, std::string_view reference)>;

    struct Location {
        const std::string* file = nullptr;
        const std::string* objectPath = nullptr;
        std::string_view type;
    };
    struct PendingRef {
        GameObject* fileRoot = nullptr;  // paths start at the root of the file they are written in
        std::string_view path;           // points into the template, which outlives the build
        std::function<bool(GameObject*)> assign;
        const std::type_info* type = nullptr;
        Location at;
        std::string field;         // as written in messages: "points[1]", "lanes[0].target"
        std::string key;           // the behaviour's own field the reference is part of
        Behaviour* owner = nullptr;  // set by the builder
    };

    // Strict readers also report keys no field claimed.
    TemplateFieldReader(const nlohmann::json& values, Location at, bool strict, GameObject* fileRoot,
                        const AssetResolver& resolveAsset, std::vector<PendingRef>& pending);

    // Throws ContentError for the first key that no field claimed (strict only).
    void finish() const;

    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, int& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, Vector2& v) override;
    void field(std::string_view name, Vector3& v) override;
    void field(std::string_view name, Color& v) override;
    void field(std::string_view name, Rect& v) override;
    void field(std::string_view name, std::vector<int>& v) override;
    void field(std::string_view name, std::vector<float>& v) override;
    void field(std::string_view name, std::vector<std::string>& v) override;
    void field(std::string_view name, std::vector<Vector3>& v) override;
    void field(std::string_view name, PersistentCallList& v) override;
    void field(std::string_view name, std::vector<Vector2>& v) override;
    void field(std::string_view name, std::vector<Color>& v) override;
    void field(std::string_view name, std::vector<bool>& v) override;
    using FieldVisitor::field;

    void refField(std::string_view name, const RefBinding& binding) override;
    void refListField(std::string_view name, const RefListBinding& binding) override;
    void assetField(std::string_view name, const AssetBinding& binding) override;
    void assetListField(std::string_view name, const AssetListBinding& binding) override;
    void recordField(std::string_view name, const RecordBinding& binding) override;
    void recordListField(std::string_view name, const RecordListBinding& binding) override;

private:
    // Reads one record of a field; `prefix` ("lanes[0].") qualifies the names in messages.
    TemplateFieldReader(const TemplateFieldReader& outer, const nlohmann::json& values, std::string prefix,
                        std::string_view key);
    std::string qualified(std::string_view name) const { return m_prefix + std::string(name); }
    std::string keyOf(std::string_view name) const { return m_key.empty() ? std::string(name) : m_key; }
    const nlohmann::json* find(std::string_view name);
    template <class T, class Convert>
    void read(std::string_view name, T& v, Convert convert, const char* expected);
    template <class T, class Convert>
    void readList(std::string_view name, std::vector<T>& v, Convert convert, const char* expected);
    std::string_view refPath(std::string_view name, const nlohmann::json& j);
    // The reference as written and its asset; "" and null for a JSON null.
    std::pair<std::string, std::shared_ptr<const void>> asset(std::string_view name, std::string_view kind,
                                                              const nlohmann::json& j);
    PersistentCall boundCall(const std::string& label, const nlohmann::json& j, ArgumentKind eventValue);
    [[noreturn]] void fail(std::string_view name, const std::string& detail) const;
    [[noreturn]] void wrongType(std::string_view name, const char* expected, const nlohmann::json& got) const;

    const nlohmann::json& m_values;
    Location m_at;
    bool m_strict;
    GameObject* m_fileRoot;
    const AssetResolver& m_resolveAsset;
    std::vector<PendingRef>& m_pending;
    std::vector<std::string> m_claimed;
    std::string m_prefix;
    std::string m_key;  // empty at the top level
};

}  // namespace engine
