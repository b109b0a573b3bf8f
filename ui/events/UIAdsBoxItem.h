#pragma once

#include "data/AdsBox.h"
#include "data/AdsBoxReward.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
class Toggle;
}  // namespace engine

// One envelope of the mail-box panel. Each draws its reward once from the shared draw and
// takes that entry out of it, so no two envelopes show the same one.
class UIAdsBoxItem : public engine::Behaviour {
public:
    std::vector<engine::AssetRef<engine::Sprite>> spReward;
    engine::Ref<engine::Toggle> tlgBg;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtNum;
    engine::Ref<engine::GameObject> transEmail;
    engine::Ref<engine::GameObject> transReward;
    bool canClick = true;
    std::shared_ptr<GF::AdsBox> adBox;
    std::function<void(GF::AdsBoxReward)> OnClickCallback;
    GF::AdsBoxReward reward;
    int totalWeight = 0;
    bool isOpen = false;

    // The envelope's click: the player opens this one.
    void Open();
    // Draws and shows the reward (once); isClick marks it as the one the player opened.
    void ShowReward(bool isClick);
    // Closes the envelope to taps; one not opened turns over 1 s later.
    void HasClick();
    bool HasReward() const { return m_drawn; }
    // Stops the pending turn-over (the panel is going).
    void StopPending() { m_turnOver.kill(); }

    // The first entry of rewards (rising cumulative weights) that r reaches; index -1 when none.
    static int Pick(const std::vector<GF::AdsBoxReward>& rewards, float r);

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override { m_turnOver.kill(); }

private:
    bool m_drawn = false;
    engine::Tween m_turnOver;
};
