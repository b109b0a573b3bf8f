// The facility guides on the real game: the garage (its build, then a free hire), the repair
// taps, subject two's way into the driving mini-game, the free speed-up and the free money rain.
#include "LaterGuideGame.h"

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "minigames/hub/STItem.h"
#include "minigames/hub/UIMiniGame.h"
#include "simulation/controllers/Carage.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/events/GodMan.h"
#include "ui/main/UIMain.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UIBuild.h"
#include "ui/management/UIEquipmentLevelUp.h"
#include "ui/management/UISatffMarket.h"
#include "ui/offers/SpeedUpItem.h"
#include "ui/offers/UIGetMoney.h"
#include "ui/offers/UISpeedUp.h"

namespace {

using guidetest::LaterGuideTest;

GF::Building* Garage() { return Carage::Instance ? Carage::Instance->data.get() : nullptr; }

class GarageGuideTest : public LaterGuideTest {
protected:
    // The garage's chair, its one post for a mechanic, comes with the garage here.
    GarageGuideTest() : LaterGuideTest(guidetest::LaterOptions({{"M1xiuchezuoyi0", 1}})) {}
};

TEST_F(GarageGuideTest, TheGarageGuideLeadsToItsBuildThenToAFreeFirstHire)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Garage(), nullptr);
    ASSERT_LE(Garage()->Level, 0);
    // The first breakdown: guide 3 with the car's body.
    engine::GameObject* body = nullptr;
    for (SubjectTwo_Car* car : game.Engine().scene().findObjectsOfType<SubjectTwo_Car>(true))
        if (car->objBody) body = car->objBody.get();
    ASSERT_NE(Request(3, body), nullptr);
    EXPECT_FALSE(Guide()->needReserCamera);
    EXPECT_EQ(WrittenText(), Text("95010"));
    Next();
    EXPECT_EQ(WrittenText(), Text("95011"));
    Next();
    ASSERT_TRUE(game.RunUntil([] { return Hand() != nullptr; }, 3.f));
    TapHand();
    UIBuild* build = Shown<UIBuild>(EUITYPE::UIBuild);
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(GuideGone());

    // Bought: guide 4 asks for a maintainer, hired for nothing from the first card.
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIBuild);
    Build("M1weixiuchang");
    const float money = game.Manager().GetMoney();
    const float diamonds = game.Manager().Diamond();
    ASSERT_NE(Request(4), nullptr);
    EXPECT_EQ(WrittenText(), Text("95012"));
    Next();
    TapHand();
    UIEquipmentLevelUp* facility = Shown<UIEquipmentLevelUp>(EUITYPE::UIEquipmentLevelUp);
    ASSERT_NE(facility, nullptr);
    game.RunFor(0.3f);
    EXPECT_TRUE(HandOn(facility->btnChangeStaff.get()));
    TapHand();
    UISatffMarket* market = Shown<UISatffMarket>(EUITYPE::UIStaffMarket);
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(game.Prefs().getInt("FirstBuyCarage", 0), 1);
    game.RunFor(0.3f);
    StaffMarketItem* first = market->ObjStaff->parent()->child(1)->getComponent<StaffMarketItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_staff.Star, 3);  // made before the marker: a three-star candidate
    const std::string hired = first->_staff.Name;
    const std::string post = market->EID;
    EXPECT_TRUE(HandOn(first->btnBuy.get()));
    TapHand();
    EXPECT_EQ(WrittenText(), Text("95013"));
    EXPECT_EQ(Shown<UISatffMarket>(EUITYPE::UIStaffMarket), nullptr);
    EXPECT_EQ(Shown<UIEquipmentLevelUp>(EUITYPE::UIEquipmentLevelUp), nullptr);
    EXPECT_NE(game.Prefs().getString(post + "CurStaff").find(hired), std::string::npos);
    EXPECT_GE(game.Manager().GetMoney(), money);  // the running income only
    EXPECT_FLOAT_EQ(game.Manager().Diamond(), diamonds);
    Next();
    EXPECT_TRUE(GuideGone());
}

// A garage whose chair is not built yet has no post to hire for: the guide ends there.
TEST_F(LaterGuideTest, TheHireGuideEndsCleanlyWhenTheGarageHasNoPostYet)
{
    ASSERT_TRUE(started);
    Build("M1weixiuchang");
    ASSERT_NE(Request(4), nullptr);
    Next();
    TapHand();
    EXPECT_TRUE(GuideGone());
    EXPECT_EQ(Shown<UISatffMarket>(EUITYPE::UIStaffMarket), nullptr);
    EXPECT_FALSE(game.Prefs().hasKey("FirstBuyCarage"));
}

TEST_F(LaterGuideTest, TheSpeedUpGuideGrantsOneSpeedUpThroughTheSideButton)
{
    ASSERT_TRUE(started);
    game.Prefs().setInt("GodManGuide", 1);  // as the closed course's build stores it
    ASSERT_NE(Request(12), nullptr);
    EXPECT_EQ(WrittenText(), Text("130015"));
    Next();
    ASSERT_NE(SpeedUpItem::Instance.get(), nullptr);
    EXPECT_TRUE(HandOn(&SpeedUpItem::Instance->gameObject()));
    TapHand();
    UISpeedUp* popup = Shown<UISpeedUp>(EUITYPE::UISpeedUp);
    ASSERT_NE(popup, nullptr);
    game.RunFor(0.3f);
    EXPECT_TRUE(HandOn(popup->adBtn.get()));
    TapHand();
    EXPECT_TRUE(GuideGone());
    game.RunFor(0.5f);
    EXPECT_EQ(Shown<UISpeedUp>(EUITYPE::UISpeedUp), nullptr);
    EXPECT_EQ(game.Prefs().getInt("SpeedUpGuide", 0), 1);
    EXPECT_EQ(game.Prefs().getInt("GuideSpeedUp", -1), 0);  // read back by the popup
    EXPECT_FLOAT_EQ(game.Engine().time().timeScale(), 2.f);
}

TEST_F(LaterGuideTest, TheGodOfWealthGuideTakesHisOfferForFree)
{
    ASSERT_TRUE(started);
    game.Manager().BuildGodMan();
    game.RunFor(0.5f);
    GodMan* god = game.Engine().scene().findObjectOfType<GodMan>();
    ASSERT_NE(god, nullptr);
    ASSERT_EQ(god->_state, GodMan::State::Idle);
    ASSERT_NE(Request(50), nullptr);
    EXPECT_EQ(god->Cd, 0);  // his cooldown ended for the guide
    ASSERT_TRUE(game.RunUntil([] { return Hand() != nullptr; }, 3.f));
    TapAt({40.f, 40.f});  // the overlay never moves this guide on
    TapHand();
    UIGetMoney* popup = Shown<UIGetMoney>(EUITYPE::UIGetMoney);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game.Prefs().getInt("GodManGuide", 0), 1);
    game.RunFor(0.3f);
    EXPECT_TRUE(HandOn(popup->btnAds.get()));
    TapHand();
    EXPECT_TRUE(GuideGone());
    game.RunFor(0.5f);
    EXPECT_EQ(Shown<UIGetMoney>(EUITYPE::UIGetMoney), nullptr);
    EXPECT_EQ(god->_state, GodMan::State::Do);  // the money rain
}

// Requested when he was idle, but he walks, works or is gone by the time the guide opens: the
// guide ends without an offer instead of pointing at nothing.
TEST_F(LaterGuideTest, TheGodOfWealthGuideEndsCleanlyWhenHeIsBusyOrGone)
{
    ASSERT_TRUE(started);
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "busy");
        game.Manager().BuildGodMan();
        game.RunFor(0.5f);
        GodMan* god = game.Engine().scene().findObjectOfType<GodMan>();
        ASSERT_NE(god, nullptr);
        if (gone) {
            game.Engine().scene().destroy(god->gameObject());
            game.Tick();
        } else {
            god->_state = GodMan::State::Move;
        }
        game.Manager().ShowGuide(50, nullptr);
        game.RunFor(1.5f);
        EXPECT_EQ(Guide(), nullptr);
        EXPECT_EQ(Shown<UIGetMoney>(EUITYPE::UIGetMoney), nullptr);
        EXPECT_FALSE(MyClient::IsGuide);
        if (!gone) god->_state = GodMan::State::Idle;
    }
}

class CarRepairGuideTest : public LaterGuideTest {
protected:
    // The closed course, its first car and the garage built; the first breakdown already met.
    CarRepairGuideTest()
        : LaterGuideTest(guidetest::LaterOptions({{"CarGuide", 1}, {"M1kemu2", 1}, {"M1kemu2che0", 1}, {"M1weixiuchang", 1}}))
    {
    }

    SubjectTwo_Car* BuiltCar()
    {
        for (GF::Equipment* e : game.Engine().scene().findObjectsOfType<GF::Equipment>(true))
            if (e->GUID == "M1kemu2che0") return e->gameObject().getComponent<SubjectTwo_Car>();
        return nullptr;
    }
};

TEST_F(CarRepairGuideTest, EveryTapOnTheHandShortensTheRepairUntilItIsDone)
{
    ASSERT_TRUE(started);
    SubjectTwo_Car* car = BuiltCar();
    ASSERT_NE(car, nullptr);
    const engine::Ref<SubjectTwo_Car> watched(*car);
    car->ToBreak();
    car->Repairing(40.f, nullptr);  // the first repair asks for guide 5 and waits for it
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 3.f));
    EXPECT_EQ(Guide()->car.get(), &car->gameObject());
    EXPECT_EQ(WrittenText(), Text("130020"));
    EXPECT_FALSE(car->IsCountingDown());
    Next();
    EXPECT_EQ(game.Prefs().getInt("GuideRepair", 0), 1);
    ASSERT_TRUE(game.RunUntil([&] { return watched && watched->IsCountingDown(); }, 2.f));
    const float money = game.Manager().GetMoney();
    int taps = 0;
    while (watched && watched->isRepairing && taps < 30) {
        TapHand();
        ++taps;
    }
    EXPECT_LT(taps, 25);  // a twentieth of the repair a tap
    EXPECT_GT(game.Manager().GetMoney(), money);
    EXPECT_EQ(WrittenText(), Text("130021"));
    EXPECT_EQ(Hand(), nullptr);
    Next();
    EXPECT_TRUE(GuideGone());
}

TEST_F(CarRepairGuideTest, WithNoCarUnderRepairTheGuideEndsAndTheMarkerStays)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Request(5), nullptr);
    EXPECT_EQ(WrittenText(), Text("130020"));
    Next();
    EXPECT_TRUE(GuideGone());
    EXPECT_EQ(game.Prefs().getInt("GuideRepair", 0), 1);
    EXPECT_FALSE(MyClient::IsGuide);
}

TEST_F(LaterGuideTest, TheSubjectTwoGuideEndsInTheFirstDrivingLevel)
{
    ASSERT_TRUE(started);
    Build("M1kemu2");
    ASSERT_NE(Request(2), nullptr);
    EXPECT_EQ(WrittenText(), Text("95007"));
    Next();
    EXPECT_EQ(WrittenText(), Text("95008"));
    Next();
    EXPECT_TRUE(HandOn(uitest::UiGame::Main()->btnMiniGame.get()));
    TapHand();
    ASSERT_NE(UIMiniGame::Instance.get(), nullptr);
    EXPECT_EQ(WrittenText(), Text("95009"));
    Next();
    EXPECT_TRUE(HandOn(UIMiniGame::Instance->btnSubjectTwo.get()));
    TapHand();
    ASSERT_FALSE(UIMiniGame::Instance->STItems.empty());
    STItem* first = UIMiniGame::Instance->STItems[0].get();
    EXPECT_TRUE(HandOn(first->btnPlay.get()));
    const int hearts = UIMiniGame::Instance->hp;
    TapHand();
    EXPECT_TRUE(GuideGone());
    EXPECT_EQ(UIMiniGame::Instance->hp, hearts - 1);
    EXPECT_TRUE(game.Manager().IsInGuide);  // so leaving the level closes the hub
}

}  // namespace
