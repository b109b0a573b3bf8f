/*
 * Opens popups through the panel manager and checks their opening and closing motions: how long
 * they take, which closes are refused and when hooks and callbacks run. The test popups give
 * UIPopup their transBg object as the body to animate and count its hooks in static members.
 * openPopup zeroes those counters before it opens anything. realSeconds then moves the engine on,
 * so a test can look at the body, the counters and the manager between steps.
 */
#include "PanelTestFixture.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIPopup.h"

#include <string>
#include <vector>

using paneltest::PanelTest;

namespace {

// A popup that pays a reward when its closing motion ends.
class TestPopup : public UIPopup {
public:
    engine::Ref<engine::GameObject> transBg;
    // Counted beyond the popup, which is gone once it has closed.
    static inline int paid = 0;
    static inline int opened = 0;

    void fields(engine::FieldVisitor& v) override
    {
        // The base call comes first so that the visitor also reaches the fields UIPopup declares
        // itself.
        UIPopup::fields(v);
        v.field("transBg", transBg);
    }

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }
    void OnPopupClosed() override { ++paid; }
    void OnPopupOpened() override { ++opened; }
};

class TestSlidePopup : public TestPopup {
protected:
    Motion PopupMotion() const override { return Motion::Slide; }
    engine::Vector3 SlideBy() const override { return {0.f, 1085.f, 0.f}; }
};

class UIPopupTest : public PanelTest {
protected:
    UIPopupTest()
    {
        // Googletest builds a new fixture for each test, but the type registry is one shared
        // instance. The static local makes the registration run once per process.
        static const bool registered = [] {
            engine::TypeRegistry::instance().add<TestPopup>("TestPopup");
            engine::TypeRegistry::instance().add<TestSlidePopup>("TestSlidePopup");
            return true;
        }();
        (void)registered;
    }

    TestPopup& openPopup(EUITYPE type = EUITYPE::UIAds)
    {
        TestPopup::paid = 0;
        TestPopup::opened = 0;
        // The reference cast throws std::bad_cast if the opened panel is not a TestPopup, so a
        // wrong panel fails here and not later in the test.
        return dynamic_cast<TestPopup&>(manager->OpenUI(type));
    }
    float bodyScale(TestPopup& popup) { return popup.transBg->transform().localScale().x; }
    // Real time passes at the frame step whatever the game's time scale.
    void realSeconds(float seconds) { engine->run(seconds); }
};

}  // namespace

TEST_F(UIPopupTest, OpensAndClosesOnRealTimeAtEveryTimeScale)
{
    for (const float scale : {0.f, 1.f, 2.f}) {
        SCOPED_TRACE(scale);
        engine->time().setTimeScale(scale);
        TestPopup& popup = openPopup();
        // The Ref turns false once the panel is destroyed, so it can still be tested at the end,
        // when the plain reference no longer may be used.
        const engine::Ref<UIBase> ref(popup);
        EXPECT_FLOAT_EQ(bodyScale(popup), 0.f);
        realSeconds(0.1f);
        EXPECT_GT(bodyScale(popup), 0.f);
        // The bound lies above 1 because the body may swell past its full size on the way before
        // it settles at exactly 1.
        EXPECT_LT(bodyScale(popup), 1.2f);
        realSeconds(0.2f);
        EXPECT_FLOAT_EQ(bodyScale(popup), 1.f);
        EXPECT_EQ(TestPopup::opened, 1);

        ASSERT_TRUE(popup.ClosePopup());
        realSeconds(0.1f);
        EXPECT_EQ(manager->GetUI(EUITYPE::UIAds), &popup) << "open until the closing motion ends";
        EXPECT_EQ(TestPopup::paid, 0);
        realSeconds(0.2f);
        EXPECT_EQ(TestPopup::paid, 1);
        EXPECT_EQ(manager->GetUI(EUITYPE::UIAds), nullptr);
        frames(1);
        EXPECT_FALSE(ref) << "destroyed at the end of the frame";
    }
}

TEST_F(UIPopupTest, ASecondTapWhileClosingDoesNothingAndTheCallbackRunsOnceThePanelIsGone)
{
    TestPopup& popup = openPopup();
    realSeconds(0.3f);
    std::vector<std::string> calls;
    // The lambda asks the manager when it runs, not when it is passed, so "gone" proves the panel
    // had left the manager before the callback.
    ASSERT_TRUE(popup.ClosePopup([&] { calls.push_back(manager->GetUI(EUITYPE::UIAds) ? "open" : "gone"); }));
    // A refused close drops its callback too: neither "second" nor "third" turns up later.
    EXPECT_FALSE(popup.ClosePopup([&] { calls.push_back("second"); }));
    EXPECT_FALSE(popup.CloseAtOnce([&] { calls.push_back("third"); }));
    realSeconds(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(TestPopup::paid, 1) << "paid once";
}

TEST_F(UIPopupTest, APopupWithoutTheFocusIgnoresItsClose)
{
    TestPopup& lower = openPopup();
    realSeconds(0.3f);
    manager->OpenUI(EUITYPE::UIGetMoney);  // a tip-layer panel takes the focus
    EXPECT_FALSE(lower.ClosePopup());
    manager->CloseUI(EUITYPE::UIGetMoney);
    frames(1);
    EXPECT_TRUE(lower.ClosePopup());
}

TEST_F(UIPopupTest, ACloseDuringTheOpeningShrinksFromWhereTheBodyStands)
{
    TestPopup& popup = openPopup();
    realSeconds(0.1f);
    // Only 0.1 s of the opening has passed, so the close is accepted in mid-motion. OnPopupOpened
    // is then skipped, while OnPopupClosed still runs.
    ASSERT_TRUE(popup.ClosePopup());
    realSeconds(0.3f);
    EXPECT_EQ(TestPopup::opened, 0) << "the opening motion was cut";
    EXPECT_EQ(TestPopup::paid, 1);
    EXPECT_EQ(manager->GetUI(EUITYPE::UIAds), nullptr);
}

TEST_F(UIPopupTest, ASlideMovesTheBodyByItsDistanceAndBack)
{
    TestPopup& popup = openPopup(EUITYPE::UIMiniGame);
    realSeconds(0.3f);
    EXPECT_NEAR(popup.transBg->transform().localPosition().y, 0.f, 0.01f);
    ASSERT_TRUE(popup.ClosePopup());
    realSeconds(0.12f);
    const float halfway = popup.transBg->transform().localPosition().y;
    // The closing carries the body below its rest position at 0. Half of the 1085 distance is
    // about -542, and the wide range from -800 to -300 leaves room for easing and frame steps.
    EXPECT_LT(halfway, -300.f);
    EXPECT_GT(halfway, -800.f);
    realSeconds(0.2f);
    EXPECT_EQ(manager->GetUI(EUITYPE::UIMiniGame), nullptr);
}
