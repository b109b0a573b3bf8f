/*
 * Declares the visitor that saves fields to JSON, with one override for each kind of field
 * TemplateFieldReader can read. The caller supplies the output object and a function that gives
 * paths, then passes the writer to whatever visits the fields; the output is filled as the visits
 * happen, with no closing call.
 */
#pragma once

#include "engine/core/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads a behaviour's fields into a JSON object, in declaration order. References are
// written as paths from the root of the tree being written.
class TemplateFieldWriter final : public FieldVisitor {
public:
    // Null when the object is outside the tree (such a reference cannot be written).
    using PathOf = std::function<std::optional<std::string>(const GameObject&)>;

    // `out` is kept by reference and must outlive the writer, while the path function is kept as
    // the writer's own copy.
    TemplateFieldWriter(nlohmann::ordered_json& out, PathOf pathOf);

    // The values are only read here. They are non-const because the FieldVisitor signature is
    // shared with the reader, which stores into them.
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

    // A binding carries the current value or values, and these overrides read nothing else from
    // it, apart from records, whose fields are visited through a callback.
    void refField(std::string_view name, const RefBinding& binding) override;
    void refListField(std::string_view name, const RefListBinding& binding) override;
    void assetField(std::string_view name, const AssetBinding& binding) override;
    void assetListField(std::string_view name, const AssetListBinding& binding) override;
    void recordField(std::string_view name, const RecordBinding& binding) override;
    void recordListField(std::string_view name, const RecordListBinding& binding) override;

private:
    // Defined in the .cpp file, so it can only be used there.
    template <class T>
    void putList(std::string_view name, const std::vector<T>& v);
    // Null for a missing target or one outside the tree.
    nlohmann::ordered_json ref(std::string_view name, GameObject* target) const;
    void put(std::string_view name, nlohmann::ordered_json value);

    nlohmann::ordered_json& m_out;
    PathOf m_pathOf;
};

}  // namespace engine
