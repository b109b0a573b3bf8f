#pragma once

#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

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
    Template::TransformValues parseTransform(const nlohmann::json& j, const std::string& path) const;
    void parseBehaviours(const nlohmann::json& j, Template::Node& node) const;
    std::string requireString(const nlohmann::json& j, std::string_view key, const std::string& path) const;
    [[noreturn]] void fail(const std::string& path, const std::string& detail) const;

    Template& m_target;
    AssetBundleManager& m_assets;
    const AssetBundle* m_bundle;
};

}  // namespace engine
