/*
 * Switches one child of a button on or off, picked by its index, and can write a text into it.
 * Both calls look the child up afresh and store nothing; an index past the last child leaves the
 * button as it is.
 */
#include "ui/kit/FreeMarker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* Marker(engine::Button& take, std::size_t childIndex)
{
    engine::GameObject& button = take.gameObject();
    return childIndex < button.childCount() ? button.child(childIndex) : nullptr;
}

}  // namespace

engine::GameObject* FreeMarker::Show(engine::Button& take, std::size_t childIndex, const std::optional<std::string>& text)
{
    engine::GameObject* marker = Marker(take, childIndex);
    if (!marker) return nullptr;
    marker->setActive(true);
    // Without a text the label keeps its present one; an empty string still overwrites it.
    if (text) {
        if (engine::Text* label = marker->getComponentInChildren<engine::Text>(true)) label->setText(*text);
    }
    return marker;
}

void FreeMarker::Hide(engine::Button& take, std::size_t childIndex)
{
    if (engine::GameObject* marker = Marker(take, childIndex)) marker->setActive(false);
}
