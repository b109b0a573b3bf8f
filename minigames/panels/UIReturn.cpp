#include "minigames/panels/UIReturn.h"

#include "engine/core/OperationTable.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/ThinkingSDK.h"
#include "minigames/driving/GameControl.h"
#include "simulation/GameManager.h"

#include <string>

void UIReturn::operations(engine::OperationTable<UIReturn>& ops)
{
    ops.add("Btn_Continue", &UIReturn::Btn_Continue);
    ops.add("Btn_Back", &UIReturn::Btn_Back);
}

void UIReturn::Btn_Continue() { CloseAtOnce(); }

void UIReturn::Btn_Back()
{
    const GameControl* course = GameControl::Instance.get();
    const int level = course ? course->curLevel : 0;
    // Closed first, and once: the transition that Back2Map opens would take the focus this
    // close needs, and a second tap must not leave the level twice.
    CloseAtOnce([level] {
        if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get())
            sdk->SendEvent(EventID::minigamek2_skiplv, "LevelId", std::to_string(level));
        MyClient::GameSuccess = false;
        if (GameManager* manager = GameManager::Instance.get()) manager->Back2Map();
    });
}
