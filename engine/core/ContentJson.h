#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// JSON conventions shared by every content file: vectors as arrays, colours as arrays or
// "#rrggbbaa", floats written in their shortest form so files stay diffable.
class ContentJson {
public:
    // Where and why text is not usable JSON: a syntax fault or a number out of range.
    struct Fault {
        int line = 0;
        int column = 0;  // characters, not bytes
        std::string reason;
    };

    // Throws ContentError naming the file, line and column of the first fault.
    static nlohmann::json parse(std::string_view text, const std::string& file);
    // The first fault of text as JSON; nullopt when it reads.
    static std::optional<Fault> findFault(std::string_view text);

    // Readers give nullopt when the value has the wrong shape.
    static std::optional<bool> toBool(const nlohmann::json& j);
    static std::optional<int> toInt(const nlohmann::json& j);  // integers in int range only
    static std::optional<float> toFloat(const nlohmann::json& j);
    static std::optional<std::string> toString(const nlohmann::json& j);
    static std::optional<Vector2> toVector2(const nlohmann::json& j);
    static std::optional<Vector3> toVector3(const nlohmann::json& j);
    static std::optional<Color> toColor(const nlohmann::json& j);
    static std::optional<Rect> toRect(const nlohmann::json& j);

    static nlohmann::json from(float v);
    static nlohmann::json from(Vector2 v);
    static nlohmann::json from(Vector3 v);
    static nlohmann::json from(Color c);
    static nlohmann::json from(Rect r);

    // "a number", "an array"... for error messages.
    static std::string kindOf(const nlohmann::json& j);
};

}  // namespace engine
