#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
struct Sprite;
class Text;
}  // namespace engine

class STItem;

// The mini-game hub: the two games' tiles, one list of level cards, and the hearts both share.
// It stays open, moved off screen, while a level runs: the lose panel spends its hearts.
class UIMiniGame : public UIPopup {
public:
    // The hub made last; null once it is gone.
    static inline engine::Ref<UIMiniGame> Instance;

    // How far the body slides in; a card's height in the list.
    static constexpr float kSlide = 1085.f;
    static constexpr float kCardHeight = 135.f;
    // Where the hub waits while a level runs.
    static constexpr float kOffScreen = 9999.f;

    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnAddHp;
    engine::Ref<engine::Button> btnSubjectTwo;
    engine::Ref<engine::Button> btnS3Play;
    engine::Ref<engine::Button> btnS3Test;
    engine::Ref<engine::Text> txtCd;
    engine::Ref<engine::Text> txtHp;
    engine::Ref<engine::GameObject> objMenu;
    engine::Ref<engine::GameObject> objST;
    // The card template; cards are its copies under its parent, the list content.
    engine::Ref<engine::GameObject> objSTItem;
    engine::Ref<engine::GameObject> objS3Lock;
    engine::Ref<engine::GameObject> objS3Unlock;
    engine::Ref<engine::Image> imgTips;
    // Simplified Chinese, traditional Chinese, English.
    std::vector<engine::AssetRef<engine::Sprite>> spTips;

    std::vector<engine::Ref<STItem>> STItems;
    int hp = 10;
    float ContectY = 0.f;
    bool inCd = false;

    void OnEnter() override;
    void OnResume() override;
    void OnPause() override;
    void OnExit() override;

    // Spends one heart (a level started, or the lose panel's replay).
    void UseHp();

    void OnSTClick();
    void OnST3Click();
    void OnBackClick();
    void OnCloseClick();
    void OnAddHpClick();

    // Seconds the running refill countdown still shows; 0 when none runs.
    int CountdownLeft() const { return inCd ? m_cdLeft : 0; }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& n) override;

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override;

    engine::GameObject* PopupBody() const override { return transBg.get(); }
    Motion PopupMotion() const override { return Motion::Slide; }
    engine::Vector3 SlideBy() const override { return {0.f, kSlide, 0.f}; }

private:
    void ShowTips();
    void ShowBulldozerTile();
    void BuildCards();
    void InitUI();
    void ShowList(int gameType);
    void StartCd(int seconds);
    engine::Routine CD(int seconds);
    void StopCd();
    void ShowFull();
    void ShowHp();
    void StoreHp();
    // Seconds per heart from the offer row; nullopt (logged once per hub) when it cannot refill.
    std::optional<int> RefillSeconds();
    engine::RectTransform* ListContent() const;
    void WireButtons();
    void UnwireButtons();

    engine::RoutineHandle m_cd;
    int m_cdLeft = 0;
    bool m_cardsBuilt = false;
    bool m_noIntervalLogged = false;
    engine::Tween m_restoreList;
    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> m_wired;
};
