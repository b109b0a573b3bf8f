#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/SkeletonData.h"
#include "framework/ui/UIBase.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class SkeletonAnimation;
template <class T>
class OperationTable;
}  // namespace engine

// The driving course's lose panel: back to the map, replay for a heart, or skip the level by
// a reward offer (the card counts as done; nothing is paid).
class UILose : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> CG;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::SkeletonAnimation> aniTitle;
    // The title per language: simplified Chinese, traditional Chinese, English.
    std::vector<engine::AssetRef<engine::SkeletonData>> anims;

    void OnEnter() override;

    void Btn_Back();
    // With no heart left the heart panel opens over this one, which stays.
    void RePlay();
    void Skip();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UILose>& ops);

private:
    bool _replayed = false;
};
