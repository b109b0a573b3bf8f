#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Prefs;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// The loading screen, the first panel of a run. A start before the first run was finished
// wipes the save (three analytics markers excepted); the bar takes loadingTime seconds, or
// a fifteenth of what is left once the first map is set up ("InitOver"), then the panel
// closes, the music starts and, on a first run, the tutorial opens.
class UILoading : public UIBase {
public:
    // The keys a first-run wipe keeps (each comes back as 1 if it was there).
    static const std::vector<std::string>& WipeKeeps();
    // How much faster the bar runs once the map is set up.
    static constexpr float kSpeedUp = 15.f;
    // Erases the store but the markers above, which come back as 1.
    static void WipeFirstRun(engine::Prefs& prefs);

    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtLoading;
    engine::Ref<engine::Image> imgLogo;
    // Simplified Chinese, traditional Chinese, other languages.
    std::vector<engine::AssetRef<engine::Sprite>> logos;
    engine::Ref<engine::Button> btnAge;
    engine::Ref<engine::GameObject> objAge;
    engine::Ref<engine::Image> imgMask;
    engine::Ref<engine::RectTransform> transBg;
    engine::Ref<engine::Button> btnClose;

    float loadingTime = 30.f;
    bool isOver = false;

    // The bar's tween; inactive until the client is ready.
    const engine::Tween& Bar() const { return m_bar; }
    bool AgeShown() const { return m_ageShown; }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void OnEnter() override;
    void OnExit() override;

    void OnAgeClick();
    void OnCloseClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void ShowLanguage();
    void SendStartEvents();
    engine::Routine BarRoutine();

    engine::Tween m_bar;
    bool m_ageShown = false;
    std::uint64_t m_ageListener = 0;
    std::uint64_t m_closeListener = 0;
};
