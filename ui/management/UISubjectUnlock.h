#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/ui/UIPopup.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T>
class OperationTable;
}  // namespace engine
namespace GF {
class Building;
}

// Announces one of the first map's four subject grounds as unlocked: its pictures, a title and
// a line of description. Opened with [building]; the subject-two ground also brings the
// mini-game button in, and its tutorial once the dialog is gone.
class UISubjectUnlock : public UIPopup {
public:
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Image> subjectImg;
    engine::Ref<engine::Image> subjectPreImg;
    // Left as the template sets it.
    engine::Ref<engine::Text> bannerTxt;
    engine::Ref<engine::Text> subjectTxt;
    engine::Ref<engine::Text> subjectDesTxt;
    // One per subject.
    std::vector<engine::AssetRef<engine::Sprite>> spSubject;
    std::vector<engine::AssetRef<engine::Sprite>> spSubjectPre;
    engine::Ref<GF::Building> buildingBase;

    // The subject of a ground's name, 0 to 3, or -1 for any other building.
    static int SubjectOf(std::string_view buildingName);

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    // Bound to btnConfirm in the template.
    void Close();

    static void operations(engine::OperationTable<UISubjectUnlock>& ops);
    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }
};
