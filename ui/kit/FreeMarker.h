#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The free marker of an offer's take button: a child of the button, at the index the popup's
// layout gives it, shown while the offer is free; it may carry a text of its own.
class FreeMarker {
public:
    // Shows the marker (and sets its first text, inactive ones included, when text is given);
    // returns it, or null when the button has no child at that index.
    static engine::GameObject* Show(engine::Button& take, std::size_t childIndex,
                                    const std::optional<std::string>& text = std::nullopt);
    static void Hide(engine::Button& take, std::size_t childIndex);
};
