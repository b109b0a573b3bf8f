#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "framework/sdk/EventID.h"
#include "framework/ui/UIPopup.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What winning a level of either mini-game pays and stores: the rows differ by game only.
struct MiniGameWinRules {
    int gameType = 1;
    // Joins the stored progress keys: "ST" + suffix + card, "PassMiniGame" + suffix + card,
    // "MaxLevel" + suffix.
    std::string_view suffix;
    EventID winEvent = EventID::minigameK2_cmpLv;

    static const MiniGameWinRules& Driving();
    static const MiniGameWinRules& Bulldozer();

    std::string Key(std::string_view name, int card) const;
    std::string MaxLevelKey() const;
};

// The win panel both mini-games share: on entering it counts the win, sets the pending
// reward (10 diamonds, 50 on a card's first win) and stores the progress; collect pays at
// once and goes back 1.5 s later, double takes the offer and goes back at once with the
// doubled reward left for the return to pay. Each game's panel adds only its own look.
class MiniGameWinPanel : public UIPopup {
public:
    static constexpr int kReward = 10;
    static constexpr int kFirstWinReward = 50;
    static constexpr float kCollectSeconds = 1.5f;
    static constexpr float kGetButtonDelay = 1.25f;

    engine::Ref<engine::Text> txtGain;
    engine::Ref<engine::GameObject> objDiamond;
    engine::Ref<engine::GameObject> objMoney;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnDoubledGet;

    void OnEnter() override;

    // Collect, bound to btnGet: only while the panel has the focus.
    void Btn_Back();
    // Double, bound to btnDoubledGet: only while the panel has the focus, so never after a
    // collect.
    void DoubledClick();
    // Back to the map with the level won.
    void Back();

    void fields(engine::FieldVisitor& v) override;

protected:
    virtual const MiniGameWinRules& Rules() const = 0;
    // The game's own steps after a granted double and before the way back.
    virtual void OnDoubled() {}
    virtual void OnBack() {}

private:
    engine::Tween _backLater;
};
