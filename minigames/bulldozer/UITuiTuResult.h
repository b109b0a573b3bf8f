#pragma once

#include "minigames/panels/MiniGameWinPanel.h"

namespace engine {
class RectTransform;
template <class T>
class OperationTable;
}  // namespace engine

// The bulldozer's win panel: the shared win rules with the "_3" keys; its body pops in on game
// time and nothing else of the driving panel's show.
class UITuiTuResult : public MiniGameWinPanel {
public:
    // Not set by the panel: the template's own text.
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::RectTransform> transBg;

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UITuiTuResult>& ops);

protected:
    const MiniGameWinRules& Rules() const override { return MiniGameWinRules::Bulldozer(); }
    engine::GameObject* PopupBody() const override;
    engine::TweenTime PopupClock() const override { return engine::TweenTime::Game; }
};
