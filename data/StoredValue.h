#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace GF {

// Reads of the key-value store that a wrecked or hand-edited save must not get past: a value
// the game never writes is taken as absent and logged, and text that cannot be read is moved
// to a key of its own before anything is written over it, so the player's data is never lost.
class StoredValue {
public:
    // A stored count, 0 up to one below the int maximum (so it can still grow by one);
    // nullopt when absent, and logged when out of range.
    static std::optional<int> ReadCount(const engine::Prefs& prefs, std::string_view key);
    // A stored float; nullopt when absent, and logged when infinite or NaN.
    static std::optional<float> ReadNumber(const engine::Prefs& prefs, std::string_view key);
    // The check of ReadNumber on a value read some other way (the store itself cannot hold NaN).
    static std::optional<float> Finite(std::string_view key, float value);

    // Moves the value of key, whatever its kind, to the first free "<key>.corrupt-<n>" and
    // gives that name; key is absent afterwards. Empty when nothing could be kept.
    static std::string MoveAside(engine::Prefs& prefs, std::string_view key);
};

}  // namespace GF
