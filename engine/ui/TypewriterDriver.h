#pragma once

#include "engine/time/TweenDriver.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Writes a text into a label one character at a time, from empty to the whole text.
// Characters are UTF-8 code points, so a Chinese character is one step. With rich text on,
// markup tags ("<color=#ff0000>", "</size>") take no step: each appears whole together
// with the character after it. Its distance is the number of characters, so a speed-based
// tween writes `speed` characters per second.
class TypewriterDriver final : public TweenDriver {
public:
    using Setter = std::function<void(const std::string&)>;

    TypewriterDriver(Setter setter, std::string text, bool richText);

    void begin() override;
    void apply(float eased, long increments) override;
    float distance() const override { return float(m_ends.size()); }

    // The text as written after `characters` characters.
    std::string prefix(std::size_t characters) const;

private:
    Setter m_setter;
    std::string m_text;
    std::vector<std::size_t> m_ends;  // byte offset just past each character
    std::size_t m_shown = SIZE_MAX;
};

}  // namespace engine
