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
    // Once: a second tap must not leave the level twice.
    if (!handleAble()) return;
    const GameControl* course = GameControl::Instance.get();
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get())
        sdk->SendEvent(EventID::minigamek2_skiplv, "LevelId", std::to_string(course ? course->curLevel : 0));
    MyClient::GameSuccess = false;
    if (GameManager* manager = GameManager::Instance.get()) manager->Back2Map();
    CloseAtOnce();
}
