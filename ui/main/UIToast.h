#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
namespace GF {
class Equipment;
}

// The overlay of short messages over every panel, on an object of the interface root that
// lives for the whole run. A plain toast (or the vending machine's income toast) runs alone:
// one asked for meanwhile is dropped, not queued. The skill and experience toasts are copies
// of their templates and may overlap. Everything runs on game time.
class UIToast : public engine::Behaviour {
public:
    static inline engine::Ref<UIToast> Instance;

    // The plain toast's fade group and its text.
    engine::Ref<engine::CanvasGroup> toastGroup;
    engine::Ref<engine::Text> txtToast;
    // Inactive templates of the skill and experience toasts (a fade group with a text below).
    engine::Ref<engine::GameObject> objLevelUp;
    engine::Ref<engine::GameObject> objAddExp;
    // The income toast's fade group and its text.
    engine::Ref<engine::CanvasGroup> managerGroup;
    engine::Ref<engine::Text> txtManagerToast;

    // A plain or income toast is running.
    bool isShow = false;

    // msg is a text id when isLocalation, otherwise the text itself; offsetY the height.
    void ShowToast(const std::string& msg, float offsetY = 0.f, bool isLocalation = true);
    // The first subject skill (1 to 4) the equipment's level raises; none raises none.
    void ShowLevelUpToast(const GF::Equipment& equipment);
    void ShowAddExpToast(int exp);
    // The vending machine's income: not gated, but it gates plain toasts while it runs.
    void Show(float money);

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine Toast(engine::Ref<engine::CanvasGroup> group, float offsetY);
    engine::Routine CopyToast(engine::Ref<engine::GameObject> copy, float height, float hold);
    void StartCopy(const engine::Ref<engine::GameObject>& original, const std::string& text, float height, float hold);

    // Plain and income toasts running: the first to end must not let plain toasts through
    // while the other still shows.
    int m_running = 0;
};
