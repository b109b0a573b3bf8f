#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/bus/ComponentEx.h"

#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace GF {
class Building;
}

// One built facility of the statistics tab: its income per minute and a face that marks the
// top earner and, among more than four built, the weakest.
class StatisticItem : public GF::MVC::ComponentEx {
public:
    enum Face { Top = 0, Ordinary = 1, Weakest = 2 };

    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtGain;
    engine::Ref<engine::Image> imgFace;
    // By Face.
    std::vector<engine::AssetRef<engine::Sprite>> spFace;
    engine::Ref<GF::Building> _building;

    using ComponentEx::Init;
    // Shows the building's Gain as it stands: the panel refreshes the gains first.
    void Init(GF::Building& building);
    void SetFace();
    // The face of the building among the map's built ones.
    static Face FaceOf(const GF::Building& building);

    void fields(engine::FieldVisitor& v) override;
};
