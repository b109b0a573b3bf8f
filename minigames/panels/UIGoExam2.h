#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The offer to practise subject two in the mini-game.
class UIGoExam2 : public UIPopup {
public:
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Text> subjectNameText;
    engine::Ref<engine::Button> btnRefuse;
    engine::Ref<engine::Button> btnExample;
    // The hint of the first showing.
    engine::Ref<engine::GameObject> objGuide;

    void OnEnter() override;
    void OnExit() override;

    // Refuse: the main screen puts its mini-game button back, and the offer closes.
    void Skip();
    // Accept: the school's income is kept for the way back and the transition opens.
    void Play();

    void fields(engine::FieldVisitor& v) override;

protected:
    void onDestroy() override;
    engine::GameObject* PopupBody() const override { return Bg.get(); }
    void OnPopupOpened() override;

private:
    void UnwireButtons();

    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> m_wired;
};
