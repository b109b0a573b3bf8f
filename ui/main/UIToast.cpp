/*
 * Runs short messages as routines that fade in, hold, rise and fade out. Plain and income toasts
 * reuse one fixed group each and share a running count that blocks further plain toasts. Level and
 * experience toasts instead go through StartCopy, which clones a template and lets CopyToast
 * destroy the clone at the end.
 */
#include "ui/main/UIToast.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Equipment.h"

#include <array>

namespace {

constexpr float kFadeIn = 0.15f;
// The rise outlasts the 0.2 s wait that follows it, so the fade-out begins while the text is still
// moving.
constexpr float kRise = 75.f;
constexpr float kRiseTime = 0.5f;
constexpr float kFadeOut = 0.2f;

std::string Localized(const std::string& id)
{
    return MyClient::Localized(id);
}

}  // namespace

void UIToast::fields(engine::FieldVisitor& v)
{
    v.field("toastGroup", toastGroup);
    v.field("txtToast", txtToast);
    v.field("objLevelUp", objLevelUp);
    v.field("objAddExp", objAddExp);
    v.field("managerGroup", managerGroup);
    v.field("txtManagerToast", txtManagerToast);
}

void UIToast::awake() { Instance = this; }

void UIToast::onDestroy()
{
    // Clears the shared reference only if it still points here, so a newer instance is not wiped
    // by an older one's end.
    if (Instance.get() == this) Instance = nullptr;
}

void UIToast::ShowToast(const std::string& msg, float offsetY, bool isLocalation)
{
    // Checked before the text is set; otherwise a dropped message would overwrite the one on
    // screen.
    if (isShow || !toastGroup) return;
    if (txtToast) txtToast->setText(isLocalation ? Localized(msg) : msg);
    startRoutine(Toast(toastGroup, offsetY));
}

void UIToast::Show(float money)
{
    if (!managerGroup) return;
    if (txtManagerToast)
        txtManagerToast->setText(GF::GFUtil::Replaced(Localized("400050"), "XX", GF::GFUtil::Instance().FormatCurrency(money, 2)));
    startRoutine(Toast(managerGroup, 0.f));
}

// Lasts 1.75 s: hold to 1.25 s, rise from there, fade from 1.45 s to 1.65 s. The object is put
// back only after the fade has ended, so the jump is not seen.
engine::Routine UIToast::Toast(engine::Ref<engine::CanvasGroup> group, float offsetY)
{
    ++m_running;
    isShow = true;
    engine::GameObject& object = group->gameObject();
    object.transform().setLocalPosition({0.f, offsetY, 0.f});
    engine::UiTweens::fade(*group, 1.f, kFadeIn).setEase(engine::Ease::Linear);
    co_await engine::Wait::seconds(1.25f);
    engine::TransformTweens::localMoveBy(object, {0.f, kRise, 0.f}, kRiseTime);
    co_await engine::Wait::seconds(0.2f);
    engine::UiTweens::fade(*group, 0.f, kFadeOut).setEase(engine::Ease::Linear);
    co_await engine::Wait::seconds(0.3f);
    object.transform().setLocalPosition({0.f, 0.f, 0.f});
    // With an income toast started during a plain one the count is 2; the first to end leaves 1
    // and isShow stays true, the second leaves 0 and clears it.
    isShow = --m_running > 0;
}

void UIToast::ShowLevelUpToast(const GF::Equipment& equipment)
{
    static constexpr std::array<const char*, 4> kSkillTexts{"170001", "170002", "170003", "170004"};
    for (int skill = 1; skill <= 4; ++skill) {
        // Skills are numbered from 1 but the text table from 0: if skill 3 is the first with a
        // value, entry 2 is used, "170003".
        if (equipment.GetCurPropertyWithLink(skill) == 0) continue;
        StartCopy(objLevelUp, Localized(kSkillTexts[static_cast<std::size_t>(skill - 1)]), 200.f, 0.75f);
        return;
    }
}

void UIToast::ShowAddExpToast(int exp)
{
    // Sent before the copy is made, so listeners get the amount even when the template is missing.
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ShowStar, GF::MVC::NotificationValue(exp));
    StartCopy(objAddExp, Localized("400025") + " " + std::to_string(exp), 282.f, 0.75f);
}

void UIToast::StartCopy(const engine::Ref<engine::GameObject>& original, const std::string& text, float height, float hold)
{
    if (!original) return;
    engine::GameObject& copy = gameObject().scene().instantiate(*original, &gameObject());
    // The template is inactive and so is its fresh copy; passing true lets the search find the
    // label before the copy is activated.
    if (engine::Text* label = copy.getComponentInChildren<engine::Text>(true)) label->setText(text);
    copy.setActive(true);
    startRoutine(CopyToast(copy, height, hold));
}

engine::Routine UIToast::CopyToast(engine::Ref<engine::GameObject> copy, float height, float hold)
{
    copy->transform().setLocalPosition({0.f, height, 0.f});
    engine::CanvasGroup* group = copy->getComponent<engine::CanvasGroup>();
    if (group) engine::UiTweens::fade(*group, 1.f, kFadeIn).setEase(engine::Ease::Linear);
    co_await engine::Wait::seconds(hold);
    // The copy may be destroyed during a wait, so it is tested after each one. The group pointer
    // is a bare one into the copy and may be used only once that test has passed.
    if (!copy) co_return;
    engine::TransformTweens::localMoveBy(*copy, {0.f, kRise, 0.f}, kRiseTime);
    co_await engine::Wait::seconds(0.2f);
    if (!copy) co_return;
    if (group) engine::UiTweens::fade(*group, 0.f, kFadeOut).setEase(engine::Ease::Linear);
    co_await engine::Wait::seconds(0.3f);
    if (copy) copy->scene().destroy(*copy);
}
