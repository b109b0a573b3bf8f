#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/ui/UIPopup.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class UIMain;

// The panel before an exam: the pass rate of every subject of the map, the students who will
// sit, and go, wait and close. Opened with [0]; a non-zero parameter hides the close button.
// An exam that runs out while it is open ends here: the panel closes and the result opens.
class UIGoExam1 : public UIPopup {
public:
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Text> txtSubjectOne;
    engine::Ref<engine::Text> txtSubjectTwo;
    engine::Ref<engine::Text> txtSubjectThree;
    engine::Ref<engine::Text> txtSubjectFour;
    engine::Ref<engine::Text> peopleNumText;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnWait;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::GameObject> objMap1;
    engine::Ref<engine::GameObject> objMap2;
    engine::Ref<engine::GameObject> objMap3;
    engine::Ref<engine::Text> txtSubjectOne2;
    engine::Ref<engine::Text> txtSubjectTwo2;
    engine::Ref<engine::Text> txtYLJ;
    engine::Ref<engine::Text> txtWJJ;
    engine::Ref<engine::Text> txtZTC;
    engine::Ref<engine::Text> txtZZJ;
    engine::Ref<engine::Text> txtCd;
    engine::Ref<UIMain> uiMain;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;
    void update() override;

    void OnCloseClick();
    void OnWaitClick();
    void OnSubmitClick();

    // The percentages as shown: the shared pass fraction times 100.
    static std::array<float, 4> Rates(int sceneIndex);
    // "37%" for 37.4; empty for a rate of 0 (the label keeps its template text).
    static std::string RateText(float rate);
    // Who sits: the capacity when the regular students outnumber it, else everyone present.
    static int SittingCount(int regular, int temporary, int capacity);
    // "mm:ss" of the exam time left.
    static std::string TimeText(int seconds);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }

private:
    void ShowRunning(bool running);
    void Unwire();

    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiEvent<>::ListenerId>> _wired;
};
