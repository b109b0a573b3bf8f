#include "engine/core/TemplateParser.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/AssetName.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <initializer_list>

namespace engine {

namespace {

constexpr std::string_view kRectTransform = "RectTransform";

bool allowed(std::string_view key, std::initializer_list<std::string_view> keys)
{
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

std::string childPath(const std::string& parentPath, const std::string& name)
{
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

TemplateParser::TemplateParser(Template& target, AssetBundleManager& assets, const AssetBundle* bundle)
    : m_target(target), m_assets(assets), m_bundle(bundle)
{
}

void TemplateParser::parse(std::string_view json)
{
    const nlohmann::json doc = ContentJson::parse(json, m_target.m_file);
    if (!doc.is_object()) fail("", "a template must be a JSON object");
    m_target.m_root = parseNode(doc, "");
}

void TemplateParser::fail(const std::string& path, const std::string& detail) const
{
    throw ContentError(m_target.m_file, path.empty() ? detail : "object '" + path + "': " + detail);
}

std::string TemplateParser::requireString(const nlohmann::json& j, std::string_view key, const std::string& path) const
{
    auto it = j.find(key);
    if (it == j.end()) fail(path, fmt::format("'{}' is missing", key));
    if (!it->is_string()) fail(path, fmt::format("'{}' must be a string, not {}", key, ContentJson::kindOf(*it)));
    return it->get<std::string>();
}

Template::Node TemplateParser::parseNode(const nlohmann::json& j, const std::string& parentPath)
{
    if (!j.is_object()) fail(parentPath, "a child must be a JSON object, not " + ContentJson::kindOf(j));
    Template::Node node;
    if (j.contains("template"))
        parseNested(j, node, parentPath);
    else
        parsePlain(j, node, parentPath);
    return node;
}

void TemplateParser::parsePlain(const nlohmann::json& j, Template::Node& node, const std::string& parentPath)
{
    node.name = requireString(j, "name", parentPath);
    node.path = childPath(parentPath, node.name);
    const std::string& path = node.path;
    for (const auto& [key, value] : j.items()) {
        if (!allowed(key, {"name", "tag", "layer", "active", "transform", "rectTransform", "behaviours", "children"}))
            fail(path, "unknown key '" + key + "'");
    }
    if (j.contains("tag")) node.tag = requireString(j, "tag", path);
    if (auto it = j.find("layer"); it != j.end()) {
        auto layer = ContentJson::toInt(*it);
        if (!layer) fail(path, "'layer' must be an integer, not " + ContentJson::kindOf(*it));
        node.layer = *layer;
    }
    if (auto it = j.find("active"); it != j.end()) {
        auto active = ContentJson::toBool(*it);
        if (!active) fail(path, "'active' must be true or false, not " + ContentJson::kindOf(*it));
        node.active = *active;
    }
    if (auto it = j.find("transform"); it != j.end()) node.transform = parseTransform(*it, path);
    if (auto it = j.find("rectTransform"); it != j.end()) {
        if (!it->is_object()) fail(path, "'rectTransform' must be an object, not " + ContentJson::kindOf(*it));
        if (!TypeRegistry::instance().contains(kRectTransform))
            fail(path, "unknown behaviour type 'RectTransform'");
        node.behaviours.push_back({std::string(kRectTransform), *it});
    }
    if (auto it = j.find("behaviours"); it != j.end()) parseBehaviours(*it, node);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) fail(path, "'children' must be an array, not " + ContentJson::kindOf(*it));
        node.children.reserve(it->size());
        for (const auto& c : *it) node.children.push_back(parseNode(c, path));
    }
}

void TemplateParser::parseNested(const nlohmann::json& j, Template::Node& node, const std::string& parentPath)
{
    const std::string reference = requireString(j, "template", parentPath);
    for (const auto& [key, value] : j.items()) {
        if (!allowed(key, {"template", "name", "active", "transform", "rectTransform"}))
            fail(parentPath, "nested template '" + reference + "' cannot override '" + key + "'");
    }
    if (!AssetName::split(reference))
        fail(parentPath, "nested template '" + reference + "' is not a safe asset name");
    auto nested = std::static_pointer_cast<const Template>(m_assets.loadReference(Template::kind, reference, m_bundle));
    if (!nested) fail(parentPath, "nested template '" + reference + "' not found");
    node.nested = nested;

    if (j.contains("name")) node.nameOverride = requireString(j, "name", parentPath);
    node.name = node.nameOverride.value_or(nested->root().name);
    node.path = childPath(parentPath, node.name);
    if (auto it = j.find("active"); it != j.end()) {
        auto active = ContentJson::toBool(*it);
        if (!active) fail(node.path, "'active' must be true or false, not " + ContentJson::kindOf(*it));
        node.activeOverride = *active;
    }
    if (auto it = j.find("transform"); it != j.end()) node.transform = parseTransform(*it, node.path);
    if (auto it = j.find("rectTransform"); it != j.end()) {
        if (!it->is_object()) fail(node.path, "'rectTransform' must be an object, not " + ContentJson::kindOf(*it));
        node.rectOverride = *it;
    }
}

Template::TransformValues TemplateParser::parseTransform(const nlohmann::json& j, const std::string& path) const
{
    if (!j.is_object()) fail(path, "'transform' must be an object, not " + ContentJson::kindOf(j));
    Template::TransformValues t;
    for (const auto& [key, value] : j.items()) {
        std::optional<Vector3>* slot = key == "position" ? &t.position
                                       : key == "rotation" ? &t.rotation
                                       : key == "scale"    ? &t.scale
                                                           : nullptr;
        if (!slot) fail(path, "unknown transform key '" + key + "'");
        auto v = ContentJson::toVector3(value);
        if (!v) fail(path, "transform '" + key + "' must be [x, y, z], not " + ContentJson::kindOf(value));
        *slot = *v;
    }
    return t;
}

void TemplateParser::parseBehaviours(const nlohmann::json& j, Template::Node& node) const
{
    if (!j.is_array()) fail(node.path, "'behaviours' must be an array, not " + ContentJson::kindOf(j));
    const TypeRegistry& registry = TypeRegistry::instance();
    for (const auto& entry : j) {
        if (!entry.is_object()) fail(node.path, "a behaviour must be an object, not " + ContentJson::kindOf(entry));
        const std::string type = requireString(entry, "type", node.path);
        if (!registry.contains(type)) fail(node.path, "unknown behaviour type '" + type + "'");
        if (type == kRectTransform && !node.behaviours.empty() && node.behaviours.front().type == kRectTransform)
            fail(node.path, "the rect transform is given twice");
        nlohmann::json fields = entry;
        fields.erase("type");
        node.behaviours.push_back({type, std::move(fields)});
    }
}

}  // namespace engine
