#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys a driver can hold down (debug controls; the game itself is played by touch).
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab, LeftShift, LeftControl,
    Count
};

// "W", "7", "UpArrow", "Space", ... as a driver script writes them.
std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
