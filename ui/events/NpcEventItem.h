#pragma once

#include "data/FindEventData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The find-item event's side-bar button. One event at a time in the whole game, so its state is
// static; it belongs to the main screen and is cleared when that screen goes (a map change), so
// no event outlives its map and the next map's roll brings the next one.
class NpcEventItem : public engine::Behaviour {
public:
    static constexpr int kSearchSeconds = 90;
    static constexpr float kSlide = 280.f;
    static constexpr float kSlideSeconds = 0.25f;

    static inline engine::Ref<engine::Text> txtCD;
    static inline engine::Ref<engine::Button> btn;
    static inline GF::FindEventData _data;
    static inline bool isClick = false;
    static inline engine::Tween tweener;
    static inline int cd = kSearchSeconds;
    static inline engine::Ref<engine::GameObject> obj;
    static inline bool isShow = false;

    static void ShowEvent(const GF::FindEventData& data);
    static void Click();
    static void EventStart();
    static void Over();
    static void Fail();

    // The static state as at the start of a run.
    static void ResetStatics();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static void Slide(float by);
    static void PlaceItem();

    static inline engine::Ref<NpcEventItem> s_button;
};
