#pragma once

#include "data/DailyData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

// One day of the sign-in calendar.
class DailyItem : public engine::Behaviour {
public:
    GF::DailyData dailyData;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> objGet;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> txtTitle;

    // `data` is a copy carrying the day's claimed flag.
    void InitData(const GF::DailyData& data, int day, bool isToday);

    void fields(engine::FieldVisitor& v) override;
};
