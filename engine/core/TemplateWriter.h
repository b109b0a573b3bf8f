#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class GameObject;

// Writes a live object tree in the template format, for tools and round-trip tests.
// Values equal to the defaults (of the object, the transform, or a freshly made
// behaviour of the same type) are left out; nested templates come out expanded.
// Behaviours of unregistered types are skipped with a warning. A tree deeper than a
// template may be throws ContentError.
class TemplateWriter {
public:
    static nlohmann::ordered_json write(const GameObject& root);
    static std::string toText(const GameObject& root);
};

}  // namespace engine
