#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/ui/UIPopup.h"
#include "ui/rank/ExamResultChildOne.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

class UIExamResultCunJi;

// The ranking board: the school's cumulative score, capacity, class and the class's list with
// the school placed by its score. Its go button leads to the exam once one is due.
class UIRank : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Image> imgLevel;
    // Badge pictures indexed by class 0..6.
    std::vector<engine::AssetRef<engine::Sprite>> spLevel;
    // Badge marks: 7 - class of them are shown.
    std::vector<engine::Ref<engine::GameObject>> objRank;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Text> zongPingText;
    engine::Ref<engine::Text> addPeopleText;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<UIExamResultCunJi> cunJiNow;
    // List title pictures indexed by class 0..6.
    std::vector<engine::AssetRef<engine::Sprite>> arrTitleImg;
    engine::Ref<engine::Image> imgTips;
    // Simplified Chinese, traditional Chinese, English.
    std::vector<engine::AssetRef<engine::Sprite>> spTips;

    // The class shown: the stored one, brought into 1..6.
    int curType = 6;
    std::vector<ExamResultChildOne> arrData;
    std::optional<ExamResultChildOne> selfData;

    void OnEnter() override;
    void OnExit() override;
    void InitData();
    void OnGoClick();
    void OnCloseClick();
    // Once; then the panel closes and the callback, if any, runs.
    void Close(std::function<void()> callback);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiEvent<>::ListenerId>> _wired;
};
