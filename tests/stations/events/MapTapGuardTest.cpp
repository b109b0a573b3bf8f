#include "stations/events/MapTapGuard.h"

#include "EventsFixture.h"
#include "engine/core/Scene.h"
#include "engine/time/TweenManager.h"
#include "stations/events/GodMan.h"
#include "stations/events/Lion.h"
#include "stations/events/SaleMachine.h"

#include <functional>
#include <string>

namespace {

// Every map object behind a world tap (placed where the fixture's main screen has no widget),
// each ready to answer one: a tap while a panel has the focus or while a mini-game runs does
// nothing; the same tap afterwards acts.
class MapTapGuardTest : public eventstest::EventsTest {
protected:
    MapTapGuardTest()
    {
        GodMan::initOffer = [this](UIBase&, const GF::NormalEventData&, std::function<void(bool)>) { ++offers; };
        setGain(1000.f);
        setStars(1);
        prefs().setInt(GodMan::CdKey(0), 0);
        god = &target("godman", {0, 0, 10}).addComponent<GodMan>();
        engine::GameObject& vending = target("SaleMachine", {0, 0, 0});
        machine = &vending.addComponent<SaleMachine>();
        machine->objMachine = &vending;
        engine::GameObject& statue = target("Lion", {0, 0, -10});
        bubble = &scene().createObject("toast", &statue);
        bubble->transform().setLocalScale({});
        statue.addComponent<Lion>().Toast = bubble;
        frames(2);
    }
    ~MapTapGuardTest() override { GodMan::initOffer = &GodMan::InitOffer; }

    // What answered the taps on all three.
    std::string tapAll()
    {
        engine::TweenManager::current().kill(*bubble);
        bubble->transform().setLocalScale({});
        const float before = money();
        const int offersBefore = offers;
        // The god last: his offer takes the focus, and the map then answers no tap.
        tap(machine->gameObject());
        tap(*bubble->parent());
        tap(god->gameObject());
        runReal(0.3f);
        std::string out;
        if (offers > offersBefore) out += "god ";
        if (money() > before) out += "machine ";
        if (bubble->transform().localScale().x > 1.f) out += "lion ";
        manager->CloseUI(EUITYPE::UIGetMoney);
        frames(1);
        return out;
    }

    GodMan* god = nullptr;
    SaleMachine* machine = nullptr;
    engine::GameObject* bubble = nullptr;
    int offers = 0;
};

TEST_F(MapTapGuardTest, NoMapObjectAnswersUnderAPanelOrDuringAMiniGame)
{
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    engine::GameObject* miniGame = &scene().createObject("MiniGame");
    miniGame->setActive(false);
    manager_->objMiniGame = miniGame;
    const Case cases[] = {
        {"a tutorial panel", [&] { open(EUITYPE::UIGuide); }, [&] { manager->CloseUI(EUITYPE::UIGuide); }},
        {"the star panel", [&] { open(EUITYPE::UIStar); }, [&] { manager->CloseUI(EUITYPE::UIStar); }},
        {"a mini-game", [&] { miniGame->setActive(true); }, [&] { miniGame->setActive(false); }},
    };
    open(EUITYPE::UIMain);
    frames(1);
    for (const Case& c : cases) {
        c.block();
        frames(1);
        EXPECT_EQ(tapAll(), "") << c.what;
        c.unblock();
        frames(1);
        EXPECT_EQ(tapAll(), "god machine lion ") << "after " << c.what;
    }
}

}  // namespace
