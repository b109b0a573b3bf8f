#pragma once

#include "data/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace GF {

// Reads a shipped JSON data file ("GameData/Config.json") of the current platform's content
// folder into a record. A file that cannot be read or parsed gives nullopt and logs an error
// naming the file and the line or field.
class GameDataFile {
public:
    template <class T>
    static std::optional<T> Read(std::string_view relativePath)
    {
        const std::optional<std::string> text = ReadText(relativePath);
        if (!text) {
            return std::nullopt;
        }
        std::string error;
        std::optional<T> record = JsonRecord::Parse<T>(*text, &error);
        if (!record) {
            LogError(relativePath, error);
        }
        return record;
    }

private:
    static std::optional<std::string> ReadText(std::string_view relativePath);
    static void LogError(std::string_view relativePath, std::string_view error);
};

}  // namespace GF
