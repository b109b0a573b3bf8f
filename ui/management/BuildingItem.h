#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/bus/ComponentEx.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class OperationTable;
}  // namespace engine
namespace GF {
class Building;
}

// One facility of the buildings tab: icon, name, description, price, and a buy button while it
// is not built. Buy leads through the shortfall rule to the build panel.
class BuildingItem : public GF::MVC::ComponentEx {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Button> btnBuy;
    engine::AssetRef<engine::Sprite> spGray;
    engine::AssetRef<engine::Sprite> spNormal;
    engine::Ref<GF::Building> _building;
    std::function<void(GF::Building&)> _callback;
    std::function<void(std::function<void()>)> _closeCallback;

    using ComponentEx::Init;
    void Init(GF::Building& building, std::function<void(GF::Building&)> buy,
              std::function<void(std::function<void()>)> close);
    // Bound to btnBuy in the row template.
    void Buy();

    static void operations(engine::OperationTable<BuildingItem>& ops);
    void fields(engine::FieldVisitor& v) override;
};
