#pragma once

#include <string>
#include <string_view>

namespace engine {

// An event of the framework's event service: what happened (Id) and to which asset.
struct GameEventArgs {
    static constexpr std::string_view LoadConfigSuccess = "LoadConfigSuccess";
    static constexpr std::string_view LoadConfigFailure = "LoadConfigFailure";
    static constexpr std::string_view LoadDataTableSuccess = "LoadDataTableSuccess";
    static constexpr std::string_view LoadDataTableFailure = "LoadDataTableFailure";

    std::string Id;
    std::string AssetName;
    // Empty for a success.
    std::string ErrorMessage;
    // What the caller passed with its request; compared by identity.
    void* UserData = nullptr;
};

}  // namespace engine
