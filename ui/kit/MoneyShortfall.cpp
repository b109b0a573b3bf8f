/*
 * Compares a price with the player's balance and, when it falls short, gives the player something
 * to do before answering false. Nothing is deducted here. GuideFor is the pure decision, and
 * CoverMoney gathers its inputs from the scene, the map and the stored keys.
 */
#include "ui/kit/MoneyShortfall.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/client/MyClient.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/main/UIToast.h"

namespace {

void Toast(const char* id)
{
    if (UIToast* toast = UIToast::Instance.get()) toast->ShowToast(id);
}

bool SubjectTwoBuilt()
{
    // No map, no such building and level 0 all count as not built.
    const GF::Map* map = GF::Map::Instance.get();
    const GF::Building* ground = map ? map->FindBuilding("M1kemu2") : nullptr;
    return ground && ground->Level >= 1;
}

}  // namespace

int MoneyShortfall::GuideFor(int sceneIndex, bool subjectTwoBuilt, bool speedUpGuideStored, bool godManGuideStored,
                             bool godIdle)
{
    if (sceneIndex != 0) return 0;
    // With subject two built the god's guide is out of the question: a stored speed-up guide gives
    // 0 even when the god is idle and its guide is not stored.
    if (subjectTwoBuilt) return speedUpGuideStored ? 0 : 12;
    return !godManGuideStored && godIdle ? 50 : 0;
}

bool MoneyShortfall::CoverMoney(float price)
{
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return false;
    // A price equal to the balance is covered: 100 against 100 passes.
    if (price <= gm->GetMoney()) return true;
    gm->ShowSpeedUpItem();
    gm->BuildGodMan();
    const engine::Prefs& prefs = engine::Platform::current().prefs();
    const bool idle = GodManIdle ? GodManIdle() : true;
    const int guide = GuideFor(MyClient::SceneIndex, MyClient::SceneIndex == 0 && SubjectTwoBuilt(),
                               prefs.hasKey("SpeedUpGuide"), prefs.hasKey("GodManGuide"), idle);
    if (guide != 0)
        gm->ShowGuide(guide, nullptr);
    else
        Toast("93034");
    return false;
}

bool MoneyShortfall::CoverDiamond(float price)
{
    const GameManager* gm = GameManager::Instance.get();
    if (!gm) return false;
    if (price <= gm->GetDiamond()) return true;
    Toast("93035");
    return false;
}

// Every cost type other than 1 is checked against money.
bool MoneyShortfall::Cover(int costType, float price) { return costType == 1 ? CoverDiamond(price) : CoverMoney(price); }
