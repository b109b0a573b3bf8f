#include "stations/events/MapTapGuard.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"

namespace {

bool Running(const engine::Ref<engine::GameObject>& root) { return root && root->activeInHierarchy(); }

}  // namespace

bool MapTapGuard::Refused(bool testInterface)
{
    if (testInterface && GF::GFUtil::Instance().IsTouchedUI()) return true;
    if (const UIManager* ui = UIManager::Instance.get()) {
        if (const UIBase* focus = ui->CurrentUI.get(); focus && focus->UIType != EUITYPE::UIMain) return true;
        // The tutorial leaves the focus to the panels it drives, and the map to its own hands.
        if (ui->GetUI(EUITYPE::UIGuide)) return true;
    }
    if (const GameManager* gm = GameManager::Instance.get())
        if (Running(gm->objMiniGame) || Running(gm->objMiniGame3)) return true;
    return false;
}
