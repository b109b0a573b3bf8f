#include "minigames/panels/MiniGameRun.h"

#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"

#include <utility>

void MiniGameRun::Begin()
{
    ++s_level;
    s_leaving = false;
}

bool MiniGameRun::InPlay() { return !s_leaving; }

std::function<void()> MiniGameRun::Bound(std::function<void()> action)
{
    return [level = s_level, action = std::move(action)] {
        if (level == s_level && !s_leaving && action) action();
    };
}

bool MiniGameRun::DismissOutOfPlay(UIBase& panel)
{
    if (!s_leaving) return false;
    MyDebug::Log("a result opened after its level was left; closed");
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(engine::Ref<UIBase>(panel));
    return true;
}

bool MiniGameRun::Leave(Outcome outcome)
{
    if (s_leaving) return false;
    s_leaving = true;
    ++s_level;

    MyClient::GameSuccess = outcome == Outcome::Won;
    GameManager* gm = GameManager::Instance.get();
    if (gm) gm->Back2Map();

    UIManager* ui = UIManager::Instance.get();
    if (ui) {
        // A result panel still up (or opened behind the one that left) does not outlive its level.
        for (EUITYPE panel : {EUITYPE::UIGamming, EUITYPE::UIFinish, EUITYPE::UILose, EUITYPE::UITuiTuResult})
            ui->CloseUI(panel);
    }
    if (!gm) return true;

    const bool closeHub = outcome == Outcome::Lost ? gm->IsInGuide : gm->IsInGuide || gm->IsTask;
    if (closeHub) {
        if (ui) ui->CloseUI(EUITYPE::UIMiniGame);
        gm->IsInGuide = false;
        gm->IsTask = false;
    }
    // A lost task level keeps the hub and its task flag for another try; once no hub is left
    // the flag has nothing to stand for.
    if (!ui || !ui->GetUI(EUITYPE::UIMiniGame)) gm->IsTask = false;
    return true;
}

void MiniGameRun::ResetForTests()
{
    s_level = 0;
    s_leaving = false;
}
