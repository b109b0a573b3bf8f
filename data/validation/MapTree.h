#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GF {

// A parsed template seen as the tree it builds, nested templates expanded, without making a
// scene: each object's name, behaviour entries (field values merged over the nested
// template's own), children and world placement. Enough to read what the facility model and
// the controllers will find, before a player meets it.
class MapTree {
public:
    struct Object {
        std::string name;
        std::string path;  // from the root, "Buildings/M1kemu1"; "." for the root
        std::vector<engine::Template::BehaviourEntry> behaviours;
        std::vector<std::size_t> children;
        engine::Vector3 position;  // world, the root at the origin
        engine::Quaternion rotation;
        engine::Vector3 scale{1, 1, 1};

        const nlohmann::json* Behaviour(std::string_view type) const;  // its fields, or null
    };

    MapTree(std::shared_ptr<const engine::Template> tree, std::string file);

    const std::string& File() const { return m_file; }
    const Object& Root() const { return m_objects.front(); }
    const Object& At(std::size_t index) const { return m_objects[index]; }
    // The object a reference names ({"ref": path}); null for anything else or a path that
    // names nothing.
    const Object* Resolve(const nlohmann::json& reference) const;
    // Objects carrying a behaviour of that type, in hierarchy order, below `from` (itself
    // included).
    std::vector<const Object*> WithBehaviour(std::string_view type, const Object& from) const;
    std::vector<const Object*> WithBehaviour(std::string_view type) const { return WithBehaviour(type, Root()); }

private:
    std::size_t Add(const engine::Template::Node& node, const Object* parent, std::string path);

    std::shared_ptr<const engine::Template> m_template;
    std::string m_file;
    std::vector<Object> m_objects;
};

}  // namespace GF
