#pragma once

#include "stations/grounds/Machine.h"

// The excavator of the excavator ground: soil dragged while it digs and dropped where it
// puts it. Its events carry the equipment's GUID, so a receiver acts only for its own machine.
class Wajueji_Wajueji : public Machine {
public:
    // The z offset of the approach point, set on the scene object.
    float offsetX = 0.f;

    Wajueji_Wajueji();
    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    std::vector<engine::AnimationEvent> ClipEvents() const override;
};
