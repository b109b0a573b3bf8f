#include "data/GameDataFile.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace GF {

std::optional<std::string> GameDataFile::ReadText(std::string_view relativePath)
{
    std::optional<std::string> text = engine::Platform::current().readContentText(relativePath);
    if (!text) {
        LogError(relativePath, "cannot read the file");
    }
    return text;
}

void GameDataFile::LogError(std::string_view relativePath, std::string_view error)
{
    engine::Log::error(std::string(relativePath) + ": " + std::string(error));
}

}  // namespace GF
