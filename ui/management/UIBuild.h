#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace GF {
class Building;
}

// Offers one facility not built yet: picture, name, description, price and the build button,
// or a star lock in its place while the school lacks the stars. Opened with [building].
class UIBuild : public UIPopup {
public:
    // The body; the task bar's guide hand looks for "Bg" and its child "btnBuild".
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBuild;
    engine::Ref<engine::Image> buildImg;
    engine::Ref<engine::Text> buildName;
    engine::Ref<engine::Text> buildDes;
    engine::Ref<engine::Text> buildCost;
    engine::AssetRef<engine::Sprite> spGray;
    engine::AssetRef<engine::Sprite> spNormal;
    // Shown in place of the button while the stars are short; its text names them.
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<GF::Building> _building;

    static constexpr int kFocusSize = 25;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;

    void OnCloseClick();
    void OnBuyClick();
    // The closing pop; whenGone runs once the panel is gone. Only the first close acts.
    void Close(std::function<void()> whenGone = {});

    // The school's stars are short of the building's row.
    bool Locked() const;
    // The tutorial a freshly built facility starts: 2 for the subject-two ground, 4 for the
    // garage, 0 for the rest.
    static int GuideAfterBuild(std::string_view buildingName);
    // Pops the main screen's mini-game button in (the subject-two ground is open).
    static void PopInMiniGameButton();
    // What the panel and the list rows show of a building: a localized text (empty without a
    // client) and a picture of a bundle by name (null, logged, when the bundle lacks it).
    static std::string Localized(const std::string& id);
    static std::shared_ptr<const engine::Sprite> Picture(std::string_view bundle, std::string_view name);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }

private:
    static void AfterBuild(const std::string& buildingName);

    std::uint64_t m_closeListener = 0;
    std::uint64_t m_buildListener = 0;
};
