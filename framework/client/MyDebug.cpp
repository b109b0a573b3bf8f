/*
 * Prefixes each line and passes it to the engine log; with the switch off, errors are dropped
 * along with information.
 */
#include "framework/client/MyDebug.h"

#include "engine/platform/Log.h"

#include <string>

namespace {
constexpr std::string_view kPrefix = "SDKLog>>>>";
}

void MyDebug::Log(std::string_view msg)
{
    if (canShowLog) engine::Log::info(std::string(kPrefix) + std::string(msg));
}

void MyDebug::LogError(std::string_view msg)
{
    if (canShowLog) engine::Log::error(std::string(kPrefix) + std::string(msg));
}
