#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/PointerClickHandler.h"
#include "framework/bus/ComponentEx.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine
namespace GF {
class Equipment;
}

// One cell of the facility panel's equipment list: icon, level, the max-level and not-built
// marks, the guidance marker and the hint that blinks when a locked piece points at it.
class EquipmentItem : public GF::MVC::ComponentEx, public engine::PointerClickHandler {
public:
    using ComponentEx::Init;
    using ClickCallback = std::function<void(int, EquipmentItem&)>;

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> imgBg;
    // Backgrounds by cost type: [0] money, [1] diamonds.
    std::vector<engine::AssetRef<engine::Sprite>> spUnlockBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> objComplete;
    engine::Ref<engine::GameObject> objAdd;
    engine::Ref<GF::Equipment> equipment;
    engine::AssetRef<engine::Sprite> spAuto;
    engine::AssetRef<engine::Sprite> spAuto_Not;
    engine::Ref<engine::Image> imgTips;
    ClickCallback onClick;
    engine::AssetRef<engine::Sprite> spLockBg;
    int index = 0;

    void Init(int index, GF::Equipment& equipment, ClickCallback callback);
    void RefreshData(GF::Equipment& equipment);
    bool IsLock() const;
    void ShowTips();
    // The guidance marker: on while a task points at this cell.
    void Auto(bool on);
    void OnClick(bool on);

    void onPointerClick(engine::PointerEventData& event) override;
    void fields(engine::FieldVisitor& v) override;

private:
    bool m_listening = false;
};
