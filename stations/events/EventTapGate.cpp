#include "stations/events/EventTapGate.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"

namespace {

bool Running(const engine::Ref<engine::GameObject>& root) { return root && root->activeInHierarchy(); }

}  // namespace

bool EventTapGate::MapHasFocus()
{
    if (GF::GFUtil::Instance().IsTouchedUI()) return false;
    if (const UIManager* ui = UIManager::Instance.get()) {
        const UIBase* focused = ui->CurrentUI.get();
        if (focused && focused->UIType != EUITYPE::UIMain) return false;
        // The tutorial leaves the focus to the panels it drives, and the map to its own hands.
        if (ui->GetUI(EUITYPE::UIGuide)) return false;
    }
    if (const GameManager* gm = GameManager::Instance.get())
        if (Running(gm->objMiniGame) || Running(gm->objMiniGame3)) return false;
    return true;
}
