#pragma once

#include "data/FindEventData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"

class MapPoint;
namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The find-item event's side-bar button. One event at a time in the whole game, so its state is
// static; it is cleared when the main screen goes and when the event's map goes (the main
// screen outlives a map change), so no event outlives its map and the next map's roll brings
// the next one.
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
    void update() override;
    void onDestroy() override;

private:
    static void Slide(float by);
    // The event's map has gone: the event ends without a roll (the new map arms its own).
    static void Abandon();
    static void PlaceItem();

    static inline engine::Ref<NpcEventItem> s_button;
    // The way-points of the map the event belongs to.
    static inline engine::Ref<MapPoint> s_eventMap;
};
