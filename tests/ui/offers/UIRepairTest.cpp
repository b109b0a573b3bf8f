// The repair panel: its texts by kind, the countdown, the finish offer, the close, and the
// tutorial panel its end closes (only the one open when it opened).
#include "OffersMoreGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioFrameworkTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "engine/ui/Text.h"
#include "simulation/facility/Equipment.h"
#include "stations/cars/BreakableCar.h"
#include "ui/offers/UIRepair.h"

namespace {

using offerstest::OffersMoreTest;

// Passed through the RepairTest constructor to OffersMoreTest, so each RepairTest game starts with
// "CarGuide" stored as 1.
uitest::UiGame::Options Repairs()
{
    uitest::UiGame::Options options;
    options.stored = {{"CarGuide", 1}};
    return options;
}

class RepairTest : public OffersMoreTest {
protected:
    RepairTest() : OffersMoreTest(Repairs()) {}

    // Gives the first car that is both of the road course kind and carries an Equipment, because
    // the panel is opened with that Equipment and not with the car. Null when no car meets both
    // conditions, so a caller checks before use.
    BreakableCar* RoadCar()
    {
        for (BreakableCar* car : game.Engine().scene().findObjectsOfType<BreakableCar>(true))
            if (car->Kind() == CarKind::RoadCourse && car->gameObject().getComponent<GF::Equipment>()) return car;
        return nullptr;
    }
    // The order of the values is what the panel expects: kind, seconds, equipment. The game runs
    // 0.3 s after the opening, so the countdown has already moved when the caller gets the panel.
    UIRepair* OpenRepair(RepairEnum type, float seconds, GF::Equipment* car)
    {
        UIRepair* panel = Open<UIRepair>(EUITYPE::UIRepair, {static_cast<int>(type), seconds, car});
        game.RunFor(0.3f);
        return panel;
    }
};

TEST(UIRepairFormat, MinutesAndSecondsOfTheTimeLeft)
{
    // Both parts are padded to two digits: 75 is 1 x 60 + 15 and gives "01:15". A negative time is
    // shown as zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {600, "10:00"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UIRepair::FormatLeft(seconds), text) << seconds;
}

TEST_F(RepairTest, ShowsTheTextsOfItsKindAndCountsDownOnGameTime)
{
    ASSERT_TRUE(started);
    struct Case {
        RepairEnum type;
        bool guideRepair;
        const char* title;
        const char* button;
        bool freeMarker;
    };
    const Case cases[] = {{RepairEnum::car, false, "维修中...", "立即维修", true},
                          {RepairEnum::people, true, "看诊中...", "立即诊治", false}};
    // Both kinds run in the same game, so each pass has to close its panel before the next one
    // opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.guideRepair) game.Prefs().setInt("GuideRepair", 1);
        // Opened without OpenRepair and its 0.3 s, so the text can be read at its starting value.
        // The fraction is dropped: 65.9 shows as 65 seconds, "01:05". The empty value stands in
        // the place of the car.
        UIRepair* panel = Open<UIRepair>(EUITYPE::UIRepair, {static_cast<int>(c.type), 65.9f, GF::MVC::NotificationValue{}});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->titleText->text(), c.title);
        EXPECT_EQ(panel->btnText->text(), c.button);
        EXPECT_EQ(panel->objFreeBtn->activeSelf(), c.freeMarker);
        EXPECT_EQ(panel->leftTime->text(), "01:05");
        game.Engine().time().setTimeScale(2.f);
        game.RunFor(5.15f);  // 10.3 s of game time
        game.Engine().time().setTimeScale(1.f);
        // The text goes from 65 to 54, eleven steps in 10.3 s, which fits one step at the start
        // and one more after each full second. Subtracting the time directly would give 65.9 -
        // 10.3 = 55.6 and "00:55".
        EXPECT_EQ(panel->leftTime->text(), "00:54");
        panel->OnClickClose();
        // The second call comes before another frame has run and must do no harm while the first
        // closing is under way.
        panel->OnClickClose();
        game.RunFor(0.3f);
        EXPECT_EQ(Shown<UIRepair>(EUITYPE::UIRepair), nullptr);
    }
}

TEST_F(RepairTest, TheFinishOfferEndsTheCarsRepairOnce)
{
    ASSERT_TRUE(started);
    BreakableCar* car = RoadCar();
    ASSERT_NE(car, nullptr);
    // Starts the car's own countdown, without which the offer would have nothing to end and the
    // later check would pass for no reason.
    car->Repairing(40.f, nullptr);
    ASSERT_TRUE(car->IsCountingDown());
    int ends = 0;
    // The lambda holds a reference to the local counter, so it has to leave the list before this
    // function returns.
    game.Manager().Repaird.push_back([&ends](engine::GameObject*) { ++ends; });
    UIRepair* panel = OpenRepair(RepairEnum::car, 40.f, car->gameObject().getComponent<GF::Equipment>());
    panel->OnClickAd();
    // A second tap in the same frame: the repair must still end once, so the counter stays at 1.
    panel->OnClickAd();
    EXPECT_TRUE(panel->isReward);
    EXPECT_FALSE(car->IsCountingDown());
    EXPECT_EQ(ends, 1);
    game.RunFor(0.3f);
    EXPECT_EQ(Shown<UIRepair>(EUITYPE::UIRepair), nullptr);
    // Removes the last entry, which is the lambda above as long as nothing was added behind it. No
    // ASSERT stands between the two lines, so a failed check cannot skip the removal.
    game.Manager().Repaird.pop_back();
}

TEST_F(RepairTest, TheTreatmentOfferOnlyNotesItIsTaken)
{
    ASSERT_TRUE(started);
    UIRepair* panel = OpenRepair(RepairEnum::people, 30.f, nullptr);
    // With the people kind the panel only sets its reward flag and stays open, while the car kind
    // ends the repair and closes.
    panel->OnClickAd();
    EXPECT_TRUE(panel->isReward);
    game.RunFor(0.3f);
    EXPECT_EQ(Shown<UIRepair>(EUITYPE::UIRepair), panel) << "stays open";
}

// A headless engine over a small bundle: the interface root, a tutorial panel stand-in and the
// repair panel, so the end of the countdown meets a tutorial panel the real content lacks.
class RepairGuideTest : public ::testing::Test {
protected:
    RepairGuideTest()
    {
        // The registry is shared by the whole process and the fixture is built anew for each test,
        // so a static initialiser keeps the registration to one run. It has to come before the
        // templates are instantiated.
        static const bool registered = [] {
            auto& types = engine::TypeRegistry::instance();
            registerUiFrameworkTypes(types);
            registerAudioFrameworkTypes(types);
            types.add<UIRepair>("UIRepair");
            return true;
        }();
        (void)registered;
        Reset();
        engine::EngineSettings s;
        s.platform.contentRoot = DS_FIXTURES_DIR "/ui/offers";
        s.platform.seed = 1;
        engine = std::make_unique<engine::Engine>(s);
        AssetManager::Instance().Init();
        // UIManager::Instance is read only after the root is in the scene; the test asserts that
        // it is set.
        AssetManager::Instance().LoadAsset<engine::Template>("other", "UIRoot")->instantiate(engine->scene()).setName("UIRoot");
        ui = UIManager::Instance.get();
    }
    // The engine goes first, so its scene is gone before the shared state is cleared.
    ~RepairGuideTest() override
    {
        engine.reset();
        Reset();
    }
    // Clears state that outlives an engine: the facade, the mediator count and the asset manager.
    // It runs on both sides of a test, so neither an earlier test nor this one leaks into another.
    static void Reset()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
        AssetManager::ResetForTests();
    }

    std::unique_ptr<engine::Engine> engine;
    UIManager* ui = nullptr;
};

TEST_F(RepairGuideTest, ItsEndClosesOnlyTheTutorialPanelThatWasOpenWhenItOpened)
{
    ASSERT_NE(ui, nullptr);
    struct Case {
        const char* name;
        bool guideBefore;
        bool guideAfter;
        bool guideLeft;
    };
    const Case cases[] = {{"the guide open at the opening", true, false, false},
                          {"a guide that came up later", false, true, true},
                          {"no guide", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the repair panel, which tells an earlier guide from a later one by what
        // is open at its own opening.
        if (c.guideBefore) ui->OpenUI(EUITYPE::UIGuide);
        auto& panel = dynamic_cast<UIRepair&>(ui->OpenUI(EUITYPE::UIRepair, {static_cast<int>(RepairEnum::car), 2.f}));
        EXPECT_EQ(panel.leftTime->text(), "00:02");
        if (c.guideAfter) ui->OpenUI(EUITYPE::UIGuide);
        // After 1.5 of the 2 s the text already reads zero but the panel is still there. The next
        // 0.6 s bring the total to 2.1 s, past the end, and from then on the panel reference must
        // not be used.
        engine->run(1.5f);
        EXPECT_EQ(panel.leftTime->text(), "00:00");
        ASSERT_NE(ui->GetUI(EUITYPE::UIRepair), nullptr);
        engine->run(0.6f);
        EXPECT_EQ(ui->GetUI(EUITYPE::UIRepair), nullptr);
        EXPECT_EQ(ui->GetUI(EUITYPE::UIGuide) != nullptr, c.guideLeft);
        // The second case leaves its guide open; without this the third would start with a guide
        // it says is absent.
        if (UIBase* left = ui->GetUI(EUITYPE::UIGuide)) ui->CloseUI(engine::Ref<UIBase>(*left));
        engine->run(0.1f);
    }
}

}  // namespace
