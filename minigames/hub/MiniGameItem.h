#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A game's tile on the hub's menu: the share of its first hundred cards won, counted again
// each time the menu shows.
class MiniGameItem : public engine::Behaviour {
public:
    static constexpr int kCountedCards = 100;

    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    // 1 driving, 3 bulldozer.
    int GameType = 1;

    void fields(engine::FieldVisitor& v) override;

protected:
    void onEnable() override;
};
