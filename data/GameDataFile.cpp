/*
 * Fetches the file text for the Read template and reports failures, with unreadable files and
 * failed parses both going through LogError.
 */
#include "data/GameDataFile.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace GF {

std::optional<std::string> GameDataFile::ReadText(std::string_view relativePath, std::string* error)
{
    std::optional<std::string> text = engine::Platform::current().readContentText(relativePath);
    if (!text) {
        LogError(relativePath, "cannot read the file", error);
    }
    return text;
}

void GameDataFile::LogError(std::string_view relativePath, std::string_view reason, std::string* error)
{
    std::string line = std::string(relativePath) + ": " + std::string(reason);
    engine::Log::error(line);
    // Logging comes first because the move below gives the line's text away.
    if (error != nullptr) {
        *error = std::move(line);
    }
}

}  // namespace GF
