#pragma once

#include "stations/grounds/Machine.h"

// The dump truck of the dump-truck ground: the load spills as it tips.
class Zhangtuche_ZhangtuChe : public Machine {
public:
    Zhangtuche_ZhangtuChe();

protected:
    std::vector<engine::AnimationEvent> ClipEvents() const override;
};
