/*
 * Works out from the saved progress keys whether a level card is locked, open or done, and starts
 * its level on a tap. Init stores the card's numbers and sets the covers, title, toggle and m_open
 * together; Refresh repeats it after progress may have changed. Play trusts m_open, then takes the
 * heart count from the hub and hands the level to the game manager.
 */
#include "minigames/hub/STItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "minigames/hub/UIMiniGame.h"
#include "simulation/GameManager.h"

#include <exception>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void STItem::fields(engine::FieldVisitor& v)
{
    v.field("tlg", tlg);
    v.field("txtInfo", txtInfo);
    v.field("objLock", objLock);
    v.field("btnPlay", btnPlay);
    v.field("spTemp", spTemp);
    v.field("level", level);
    v.field("realId", realId);
    v.field("gameType", gameType);
}

void STItem::operations(engine::OperationTable<STItem>& ops) { ops.add("Play", &STItem::Play); }

// The suffix sits between the name and the card number, so card 7 reads "ST7" for driving and
// "ST_37" for the bulldozer.
std::string STItem::KeySuffix(int type) { return type == 3 ? "_3" : ""; }

void STItem::Init(int levelId, int cardNumber, int type)
{
    level = levelId;
    realId = cardNumber;
    gameType = type;
    // Start from the locked look, so the early return below leaves a complete closed card, and a
    // card reused for the other game keeps nothing of its former state.
    m_open = false;
    SetShown(objLock, true);
    if (tlg) tlg->setIsOnWithoutNotify(false);
    SetShown(spTemp, false);

    const engine::Prefs& store = prefs();
    const std::string s = KeySuffix(gameType);
    // Bulldozer card 5 never waits; card 6 waits until the key exists, whatever its value.
    const bool waitsForMap3 = gameType == 3 && realId > kFreeBulldozerCards && !store.hasKey("UnlockMap3");
    if (waitsForMap3) {
        SetShown(spTemp, true);
        SetShown(objLock, false);
    }
    if (txtInfo) {
        const std::string title = MyClient::Localized(gameType == 3 ? "300011" : "300010");
        txtInfo->setText(title + "-<color=#f09235><size=48>" + std::to_string(realId) + "</size></color>");
    }

    const std::string done = "ST" + s;
    if (!store.hasKey(done + std::to_string(realId))) {
        // Card 1 has no card before it. Card 4 opens once "ST3" exists, while a missing "ST3"
        // leaves it locked.
        const bool previousDone = realId == 1 || store.hasKey(done + std::to_string(realId - 1));
        if (!previousDone || waitsForMap3) return;
        if (tlg) tlg->setIsOnWithoutNotify(false);
        SetShown(objLock, false);
        m_open = true;
        return;
    }
    // A done card's toggle follows a separate key, the one the win panel sets on a first win.
    if (tlg) tlg->setIsOnWithoutNotify(store.hasKey("PassMiniGame" + s + std::to_string(realId)));
    SetShown(objLock, false);
    // A done card under the third map's cover stays shut like the cover says.
    m_open = !waitsForMap3;
}

void STItem::Refresh()
{
    if (level == -1) return;
    Init(level, realId, gameType);
}

void STItem::Play()
{
    // The covers keep a closed card's button from a tap; a call past them starts nothing.
    if (level == -1 || !m_open) return;
    UIMiniGame* hub = UIMiniGame::Instance.get();
    GameManager* manager = GameManager::Instance.get();
    if (!hub || !manager) {
        MyDebug::LogError("STItem: no hub or game manager to start level " + std::to_string(realId));
        return;
    }
    // Hearts are checked before anything starts, so an empty stock leads to the offer panel and
    // sends no begin event.
    if (hub->hp <= 0) {
        if (UIManager* ui = UIManager::Instance.get()) {
            try {
                ui->OpenUI(EUITYPE::UIBuyHp);
            } catch (const std::exception& e) {
                MyDebug::LogError(std::string("STItem: ") + e.what());
            }
        }
        return;
    }
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get())
        sdk->SendEvent(gameType == 3 ? EventID::minigameK3_beginLv : EventID::minigameK2_beginLv, "LevelId",
                       std::to_string(level));
    // The heart goes after the start call, so an exception from PlayMiniGame costs none.
    manager->PlayMiniGame(level, realId, gameType);
    hub->UseHp();
}
