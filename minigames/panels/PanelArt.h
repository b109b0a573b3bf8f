#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/SkeletonData.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// How the result panels of the driving course show themselves, on real time like every popup.
class PanelArt {
public:
    static constexpr float kFadeDelay = 0.85f;
    static constexpr float kMotionSeconds = 0.25f;

    // Art per language is kept as three entries: simplified Chinese, traditional Chinese,
    // English. The entry for the client's language; none for another (the template's stays).
    static std::optional<std::size_t> LanguageIndex();
    // The title in the player's language, started over.
    static void ShowTitle(engine::SkeletonAnimation* title,
                          const std::vector<engine::AssetRef<engine::SkeletonData>>& perLanguage);
    // The panel's group fades to 1, linear, after kFadeDelay.
    static void FadeIn(engine::CanvasGroup* group);
    // A button scales from 0 to 1 with an out-back ease after `delay`.
    static void PopIn(engine::GameObject& button, float delay);
};
