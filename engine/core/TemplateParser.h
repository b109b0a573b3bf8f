#pragma once

#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Turns a template's JSON into its node tree, loading nested templates on the way.
// Only the shape is checked here; types and fields are checked by a trial build.
class TemplateParser {
public:
    TemplateParser(Template& target, AssetBundleManager& assets, const AssetBundle* bundle);

    void parse(std::string_view json);

private:
    Template::Node parseNode(const nlohmann::json& j, const std::string& parentPath);
    void parseNested(const nlohmann::json& j, Template::Node& node, const std::string& parentPath);
    void parsePlain(const nlohmann::json& j, Template::Node& node, const std::string& parentPath);
    // The keys an override may give; `j` is the nested instance or an entry of its "overrides".
    void parseOverride(const nlohmann::json& j, Template::ObjectOverride& over);
    std::vector<Template::Node> parseChildren(const nlohmann::json& j, const std::string& path);
    Template::TransformValues parseTransform(const nlohmann::json& j, const std::string& path) const;
    void parseBehaviours(const nlohmann::json& j, const std::string& path,
                         std::vector<Template::BehaviourEntry>& out) const;
    std::optional<int> optionalInt(const nlohmann::json& j, std::string_view key, const std::string& path) const;
    std::optional<bool> optionalBool(const nlohmann::json& j, std::string_view key, const std::string& path) const;
    std::optional<nlohmann::json> optionalRect(const nlohmann::json& j, const std::string& path) const;
    std::string requireString(const nlohmann::json& j, std::string_view key, const std::string& path) const;
    [[noreturn]] void fail(const std::string& path, const std::string& detail) const;

    Template& m_target;
    AssetBundleManager& m_assets;
    const AssetBundle* m_bundle;
};

}  // namespace engine
