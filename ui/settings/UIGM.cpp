/*
 * Runs the debug panel's actions, which change the running game and the stored preferences
 * directly. The actions are registered by name in operations, and awake publishes the instance
 * through which the settings panel calls ShowGM. Currency goes through the game manager, while
 * hearts and the guide flag are written to the preferences. Without a game manager or map the
 * actions that need one do nothing.
 */
#include "ui/settings/UIGM.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/sdk/ThinkingSDK.h"
#include "data/DRBuilding.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Type 1 is checked against money and type 2 against diamonds; other types pass. Without a game
// manager nothing is affordable, which also ends the upgrade loop in UpLevel.
bool Affords(const GF::Cost& cost)
{
    const GameManager* gm = GameManager::Instance.get();
    if (!gm) return false;
    if (cost.Type == 1) return gm->GetMoney() >= static_cast<float>(cost.Value);
    if (cost.Type == 2) return gm->GetDiamond() >= static_cast<float>(cost.Value);
    return true;
}

}  // namespace

void UIGM::fields(engine::FieldVisitor& v)
{
    v.field("objPanel", objPanel);
    v.field("btnGM", btnGM);
    v.field("txtIDFV", txtIDFV);
}

void UIGM::operations(engine::OperationTable<UIGM>& ops)
{
    ops.add("OpenPanel", &UIGM::OpenPanel);
    ops.add("ClosePanel", &UIGM::ClosePanel);
    ops.add("UpLevel", &UIGM::UpLevel);
    ops.add("AddMoney", &UIGM::AddMoney);
    ops.add("AddDiamond", &UIGM::AddDiamond);
    ops.add("AddKey", &UIGM::AddKey);
    ops.add("ResetData", &UIGM::ResetData);
    ops.add("ClearUserData", &UIGM::ClearUserData);
}

void UIGM::awake()
{
    ComponentEx::awake();
    Instance = this;
}

void UIGM::ShowGM()
{
    if (btnGM) btnGM->gameObject().setActive(true);
}

void UIGM::OpenPanel()
{
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(EventID::openGM, "", "");
    if (objPanel) objPanel->setActive(true);
    if (txtIDFV) txtIDFV->setText("");
}

void UIGM::ClosePanel()
{
    if (objPanel) objPanel->setActive(false);
}

void UIGM::UpLevel()
{
    prefs().setInt("StarGuide1", 1);
    GF::Map* map = GF::Map::Instance.get();
    if (!map) return;
    // Works on a copy of the list, so the loop stays valid even if unlocking changes the map's own
    // list.
    const auto buildings = map->Buildings;
    for (const engine::Ref<GF::Building>& ref : buildings) {
        GF::Building* building = ref.get();
        if (!building || !building->Data) continue;
        if (building->Level == 0) {
            // What the balance does not cover is left as it stands, as a player would have to.
            if (!Affords(GF::Cost(1, building->Data->Cost()))) continue;
            building->Unlock();
        }
        // The price and balance are read again before each step, so the loop stops at the top
        // level or at the first step the balance does not cover. Equipment earlier in the list is
        // therefore raised first.
        for (const engine::Ref<GF::Equipment>& equipment : building->Equipments)
            while (equipment && !equipment->IsMaxLevel && Affords(equipment->GetCost())) equipment->LevelUp();
    }
}

void UIGM::AddMoney()
{
    if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(1e8f);
}

void UIGM::AddDiamond()
{
    if (GameManager* gm = GameManager::Instance.get()) gm->SetDiamond(gm->GetDiamond() + 10000.f);
}

// An absent stock is the hub's full 10 hearts.
void UIGM::AddKey() { prefs().setInt("MGHP", prefs().getInt("MGHP", 10) + 100); }

// Erases the whole preference store, so the sound, music and vibration switches go along with the
// game progress. The quit is requested only after that.
void UIGM::ResetData()
{
    prefs().deleteAll();
    engine::Engine::current().requestQuit();
}

void UIGM::ClearUserData() {}
