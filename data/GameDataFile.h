#pragma once

#include "data/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace GF {

// Reads a shipped JSON data file ("GameData/Config.json") of the current platform's content
// folder into a record. A file that cannot be read or parsed gives nullopt and logs an error
// naming the file and the line or field; the same line goes to `error` when asked.
class GameDataFile {
public:
    template <class T>
    static std::optional<T> Read(std::string_view relativePath, std::string* error = nullptr)
    {
        const std::optional<std::string> text = ReadText(relativePath, error);
        if (!text) {
            return std::nullopt;
        }
        std::string reason;
        std::optional<T> record = JsonRecord::Parse<T>(*text, &reason);
        if (!record) {
            LogError(relativePath, reason, error);
        }
        return record;
    }

private:
    static std::optional<std::string> ReadText(std::string_view relativePath, std::string* error);
    static void LogError(std::string_view relativePath, std::string_view reason, std::string* error);
};

}  // namespace GF
