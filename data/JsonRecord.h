#pragma once

#include "data/JsonRecordError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GF {

// Reads and writes the game's plain JSON records. A record lists its fields once, in
// declaration order, through a static Fields(self, visitor); that order is the order written.
// Reading keeps the constructor's value for a member that is missing or null and ignores
// members it does not know; a member of the wrong kind is an error naming the field.
class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    // Parses text into a fresh T. On failure returns nullopt and, when asked, the reason
    // ("parse error at line 3, column 7: ..." for broken JSON, "field Data[2].Id: ..." for a wrong kind).
    template <class T>
    static std::optional<T> Parse(std::string_view text, std::string* error = nullptr)
    {
        Json json;
        try {
            json = Json::parse(text.begin(), text.end());
        } catch (const Json::exception& e) {
            // Syntax or a number out of range ("1e999"): either way the place is named.
            SetError(error, ParseErrorText(text, e));
            return std::nullopt;
        }
        try {
            T value{};
            Read(json, value, "");
            return value;
        } catch (const JsonRecordError& e) {
            SetError(error, e.what());
        } catch (const Json::exception& e) {
            // Anything else the reader refuses is still a bad file, never a crash.
            SetError(error, e.what());
        }
        return std::nullopt;
    }

    template <class T>
    static std::string Write(const T& value)
    {
        return ToJson(value).dump();
    }

    template <class T>
    static Json ToJson(const T& value)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return Json(ShortestDouble(value));
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
            Json json = Json::object();
            json["x"] = ShortestDouble(value.x);
            json["y"] = ShortestDouble(value.y);
            json["z"] = ShortestDouble(value.z);
            return json;
        } else if constexpr (IsVector<T>::value) {
            Json json = Json::array();
            for (const auto& item : value) {
                json.push_back(ToJson(item));
            }
            return json;
        } else {
            Json json = Json::object();
            Writer writer{json};
            T::Fields(value, writer);
            return json;
        }
    }

    template <class T>
    static void Read(const Json& json, T& value, const std::string& path)
    {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(json.is_boolean(), path, "true or false");
            value = json.get<bool>();
        } else if constexpr (std::is_same_v<T, int>) {
            value = ReadInt(json, path);
        } else if constexpr (std::is_same_v<T, float>) {
            value = ReadFloat(json, path);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Expect(json.is_string(), path, "a string");
            value = json.get<std::string>();
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
            Expect(json.is_object(), path, "an object with x, y, z");
            Reader reader{json, path};
            reader("x", value.x);
            reader("y", value.y);
            reader("z", value.z);
        } else if constexpr (IsVector<T>::value) {
            Expect(json.is_array(), path, "an array");
            value.clear();
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type item{};
                Read(json[i], item, path + "[" + std::to_string(i) + "]");
                value.push_back(std::move(item));
            }
        } else {
            Expect(json.is_object(), path, "an object");
            Reader reader{json, path};
            T::Fields(value, reader);
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};

    struct Reader {
        const Json& json;
        const std::string& path;

        template <class F>
        void operator()(std::string_view name, F& field)
        {
            const auto it = json.find(std::string(name));
            if (it == json.end() || it->is_null()) {
                return;
            }
            Read(*it, field, path.empty() ? std::string(name) : path + "." + std::string(name));
        }
    };

    struct Writer {
        Json& json;

        template <class F>
        void operator()(std::string_view name, const F& field)
        {
            json[std::string(name)] = ToJson(field);
        }
    };

    static void Expect(bool ok, const std::string& path, std::string_view expected)
    {
        if (!ok) {
            throw JsonRecordError("field " + (path.empty() ? std::string("(top)") : path) + ": expected " +
                                  std::string(expected));
        }
    }

    static int ReadInt(const Json& json, const std::string& path)
    {
        Expect(json.is_number(), path, "an integer");
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            Expect(v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()), path, "an integer in range");
            return static_cast<int>(v);
        }
        if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            Expect(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(), path,
                   "an integer in range");
            return static_cast<int>(v);
        }
        // 3.0 is a whole number written by a tool that only knows doubles.
        const double v = json.get<double>();
        Expect(std::trunc(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(),
               path, "an integer");
        return static_cast<int>(v);
    }

    static float ReadFloat(const Json& json, const std::string& path)
    {
        Expect(json.is_number(), path, "a number");
        const double v = json.get<double>();
        Expect(std::isfinite(static_cast<float>(v)), path, "a number in range");
        return static_cast<float>(v);
    }

    // 0.1f is written as 0.1, not as the digits of its double widening.
    static double ShortestDouble(float value)
    {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        double result = value;
        if (ec == std::errc{}) {
            std::from_chars(buffer, end, result);
        }
        return result;
    }

    static std::string ParseErrorText(std::string_view text, const Json::exception& e)
    {
        if (const std::optional<engine::ContentJson::Fault> fault = engine::ContentJson::findFault(text)) {
            return "parse error at line " + std::to_string(fault->line) + ", column " + std::to_string(fault->column) +
                   ": " + fault->reason;
        }
        return e.what();
    }

    static void SetError(std::string* error, std::string message)
    {
        if (error != nullptr) {
            *error = std::move(message);
        }
    }
};

}  // namespace GF
