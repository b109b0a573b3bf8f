#pragma once

#include <string_view>

// The game's switchable log: every line goes to the engine log with the "SDKLog>>>>" prefix.
class MyDebug {
public:
    // True until the client copies its own setting.
    static inline bool canShowLog = true;

    static void Log(std::string_view msg);
    static void LogError(std::string_view msg);
};
