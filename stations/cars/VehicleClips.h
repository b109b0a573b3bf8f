#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/ClipPlayer.h"
#include "simulation/facility/Staff.h"

#include <string>
#include <vector>

// The clip players under a vehicle: every one but the last plays the vehicle's clips (the last
// belongs to the scenery), and none on a staff member, who plays his own.
class VehicleClips {
public:
    static void Play(const std::vector<engine::Ref<engine::ClipPlayer>>& players, const std::string& clip)
    {
        for (std::size_t i = 0; i + 1 < players.size(); ++i) {
            engine::ClipPlayer* player = players[i].get();
            if (!player || player->gameObject().getComponentInParent<GF::Staff>()) continue;
            player->play(clip);
        }
    }
};
