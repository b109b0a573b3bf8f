#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/SkeletonData.h"
#include "minigames/panels/MiniGameWinPanel.h"

#include <vector>

namespace engine {
class CanvasGroup;
class SkeletonAnimation;
template <class T>
class OperationTable;
}  // namespace engine

// The driving course's win panel: the shared win rules, with the victory title in the
// player's language, the car stopped and silent, and the panel fading in.
class UIFinish : public MiniGameWinPanel {
public:
    engine::Ref<engine::CanvasGroup> CG;
    engine::Ref<engine::SkeletonAnimation> aniTitle;
    // The title's holder, at scale 0 until the title is set up.
    engine::Ref<engine::GameObject> objTitle;
    // The title per language: simplified Chinese, traditional Chinese, English.
    std::vector<engine::AssetRef<engine::SkeletonData>> anims;
    bool isReward = false;

    void OnEnter() override;

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIFinish>& ops);

protected:
    const MiniGameWinRules& Rules() const override { return MiniGameWinRules::Driving(); }
    engine::GameObject* PopupBody() const override { return nullptr; }
    void OnDoubled() override { isReward = true; }
    void OnBack() override;
};
