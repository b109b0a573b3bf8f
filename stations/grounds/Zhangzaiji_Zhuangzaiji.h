#pragma once

#include "stations/grounds/Machine.h"

// The loader of the loader ground: dust as the bucket scoops.
class Zhangzaiji_Zhuangzaiji : public Machine {
public:
    Zhangzaiji_Zhuangzaiji();

protected:
    std::vector<engine::AnimationEvent> ClipEvents() const override;
};
