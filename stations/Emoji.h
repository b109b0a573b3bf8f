#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/WorldText.h"

#include <string>

// The overlay over a walking agent's head: service ring, skill and fullness bars, speech
// bubble, illness icon with its cure ring, and the rising income text. It owns no game data:
// callers hand it fractions, times and amounts. Every element is a fixed child of the overlay.
class Emoji : public engine::Behaviour {
public:
    // Ring: child 0 is a sprite whose material float "_Fill" is the filled arc in degrees.
    engine::Ref<engine::GameObject> objProgress;
    // Bars: child 1 is the fill sprite, drawn 0.16 wide and value x 0.88 high.
    engine::Ref<engine::GameObject> objSubjectOne;
    engine::Ref<engine::GameObject> objSubjectTwo;
    engine::Ref<engine::GameObject> objSubjectThree;
    engine::Ref<engine::GameObject> objSubjectFour;
    engine::Ref<engine::GameObject> objMoto;
    engine::Ref<engine::GameObject> objYLJ;
    engine::Ref<engine::GameObject> objWJJ;
    engine::Ref<engine::GameObject> objZTC;
    engine::Ref<engine::GameObject> objZZJ;
    engine::Ref<engine::GameObject> objRepletion;
    engine::Ref<engine::SpriteRenderer> Toast;
    engine::Ref<engine::WorldText> txtMsg;
    engine::Ref<engine::GameObject> objIll;
    engine::Ref<engine::WorldText> Text;
    // Cure ring: child 0 a ring like objProgress's, child 2 the mm:ss text.
    engine::Ref<engine::GameObject> objIllProgress;
    bool isShowing = false;
    engine::Tween tweener;

    static constexpr float BarWidth = 0.16f;
    static constexpr float BarHeight = 0.88f;
    static constexpr float ToastHold = 2.5f;

    // What a bar shows for a skill, s / (s + 80), and for fullness, Repletion / 100.
    static float SkillFraction(float skill);
    static float RepletionFraction(float repletion);
    // Minutes and seconds, two digits each: "01:15".
    static std::string CountdownText(int seconds);

    // Empties the ring over `time` seconds of game time, then hides it; a new call restarts it.
    void ShowProgress(float time);

    // Each bar grows from oldValue to newValue (fractions of a full bar) over `duration`
    // seconds of game time, then fades out.
    void ShowSubjectOne(float oldValue, float newValue, float duration);
    void ShowSubjectTwo(float oldValue, float newValue, float duration);
    void ShowSubjectThree(float oldValue, float newValue, float duration);
    void ShowSubjectFour(float oldValue, float newValue, float duration);
    void ShowMoto(float oldValue, float newValue, float duration);
    void ShowYLJ(float oldValue, float newValue, float duration);
    void ShowWJJ(float oldValue, float newValue, float duration);
    void ShowZTC(float oldValue, float newValue, float duration);
    void ShowZZJ(float oldValue, float newValue, float duration);
    // Never drawn beyond a full bar.
    void ShowRepletion(float oldValue, float newValue, float duration);

    // A line for that state from the toast data, held 2.5 s of real time; dropped while a
    // bubble is up or when the data offers no line.
    void ShowToast(int state);
    void ShowIll(bool show);
    // Cure ring and countdown over `time` whole seconds of game time.
    void ShowIllProgress(int time);
    // "+" and the amount, rising and fading.
    void AddMoney(float money);

    void fields(engine::FieldVisitor& visitor) override;

protected:
    void lateUpdate() override;
    void onDestroy() override;

private:
    static void ShowBar(engine::GameObject* bar, float oldValue, float newValue, float duration);
    static engine::Tween RunRing(engine::GameObject& ring, float time);
    void FadeToast(float alpha);
    void HideToast();
};
