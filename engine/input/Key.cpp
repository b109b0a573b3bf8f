/*
 * Translates between keys and their script names through one table indexed by the enum's value, so
 * both directions agree.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

// Entries must follow the order of Key: Alpha0 has value 26, so "0" must sit at index 26.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "Space", "Return", "Escape", "Backspace", "Tab", "LeftShift", "LeftControl"};

}  // namespace

std::string_view keyName(Key key)
{
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> keyFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
