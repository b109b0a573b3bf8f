#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace GF {
class Equipment;
}

enum class RepairEnum { car = 0, people = 1 };

// The countdown of a car repair or a student's treatment, with a take button that finishes it
// at once. Opened with [RepairEnum as int, seconds, the car's Equipment]. When the countdown
// ends the panel closes, and so does the tutorial panel that was open when it opened (only
// that one: a guide that came up meanwhile stays).
class UIRepair : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    RepairEnum openType = RepairEnum::car;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> leftTime;
    // Backgrounds by openType.
    std::vector<engine::AssetRef<engine::Sprite>> arrBgImg;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> objFreeBtn;
    bool isReward = false;
    int repairTime = 0;
    engine::Ref<GF::Equipment> equipment;
    std::vector<std::string> arrTitleStr{"维修中...", "看诊中..."};
    std::vector<std::string> arrContentStr{"科技在进步，使用现代修车技术马上修复你的教练车",
                                           "使用现代医疗一起协助看诊，一秒一个病人！"};
    std::vector<std::string> arrBtnStr{"立即维修", "立即诊治"};
    engine::Tween timeTween;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;

    void OnClickAd();
    void OnClickClose();

    // "mm:ss" of a number of seconds.
    static std::string FormatLeft(int seconds);

    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }

private:
    void ShowLeft(int seconds);
    void CountdownEnded();

    // The tutorial panel open when this panel opened.
    engine::Ref<UIBase> m_openerGuide;
};
