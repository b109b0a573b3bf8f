// Toasts and the reward burst on the real content, over the main screen.
#include "UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/AudioMixer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "ui/main/UIToast.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

// Remembers the bodies of one notification.
class Listener : public GF::MVC::ComponentEx {
public:
    // The name is handed over through addComponent, so one class can record whichever notification
    // a test asks for.
    explicit Listener(std::string name) : m_name(std::move(name)) {}
    std::vector<std::string> ListNotificationInterests() override { return {m_name}; }
    // Bodies are kept as text, in order of arrival: an amount of 20 is stored as "20".
    void HandleNotification(GF::MVC::INotification& n) override { bodies.push_back(n.Body().ToString()); }
    std::vector<std::string> bodies;

private:
    std::string m_name;
};

// Each test launches its own game. A constructor cannot use ASSERT, so the result of the launch is
// kept in started, and a test must assert it before calling Toast(), which dereferences the
// instance unchecked.
class ToastTest : public ::testing::Test {
protected:
    ToastTest() : game(UiGame::Options{}) { started = game.RunToMainScreen(); }
    UIToast& Toast() { return *UIToast::Instance.get(); }
    std::string Shown() { return Toast().txtToast->text(); }

    UiGame game;
    bool started = false;
};

// A toast shown while another runs is dropped, not queued, and does not prolong the wait. Had
// "two" at 1.0 s restarted the 1.75 s, "four" at 1.8 s would be refused as well.
TEST_F(ToastTest, APlainToastRunsAloneForOneAndThreeQuarterSecondsOfGameTime)
{
    ASSERT_TRUE(started);
    ASSERT_NE(UIToast::Instance.get(), nullptr);
    // Each step: game seconds to run first, then a plain toast; the text shown afterwards.
    struct Step {
        float after;
        const char* msg;
        const char* shown;
    };
    const Step timeline[] = {
        {0.f, "one", "one"},   {1.f, "two", "one"},       {0.7f, "three", "one"},  // 1.7 s: still the first
        {0.1f, "four", "four"},                                                     // 1.8 s: accepted
    };
    for (const Step& s : timeline) {
        game.RunFor(s.after);
        // The text is read right after the call, with no frame between, so an unchanged text means
        // that this call was refused.
        Toast().ShowToast(s.msg, 150.f, false);
        EXPECT_EQ(Shown(), s.shown) << s.msg;
    }
    EXPECT_FLOAT_EQ(Toast().toastGroup->transform().localPosition().y, 150.f);

    // At time scale 2 the toast takes 0.875 s of real time.
    game.RunFor(2.f);
    // RunFor counts unscaled time. At scale 2, 0.8 s of it is 1.6 s of game time, still below
    // 1.75, and the further 0.2 s brings it to 2.0.
    game.Engine().time().setTimeScale(2.f);
    Toast().ShowToast("five", 0.f, false);
    game.RunFor(0.8f);
    Toast().ShowToast("six", 0.f, false);
    EXPECT_EQ(Shown(), "five");
    game.RunFor(0.2f);
    Toast().ShowToast("seven", 0.f, false);
    EXPECT_EQ(Shown(), "seven");
}

// The two kinds write to separate texts, txtToast and txtManagerToast, so a refused plain toast
// leaves "plain" standing even after that toast has ended.
TEST_F(ToastTest, TheIncomeToastIsNotGatedButGatesPlainToasts)
{
    ASSERT_TRUE(started);
    Toast().ShowToast("plain", 0.f, false);
    game.RunFor(1.f);
    Toast().Show(1500.f);
    EXPECT_EQ(Toast().txtManagerToast->text(), "The vending machine earned you 1.5K");
    // The plain toast ends first; the income toast still holds plain ones back.
    game.RunFor(1.f);
    // At 2.0 s the plain toast from 0 s is past its 1.75 s, but the income toast from 1.0 s is
    // only 1 s old, so the refusal comes from the latter.
    Toast().ShowToast("held back", 0.f, false);
    EXPECT_EQ(Shown(), "plain");
    game.RunFor(0.8f);  // the income toast is over too
    // This time no plain toast has run for a while, so the income toast alone must cause the
    // refusal 1 s later.
    Toast().Show(20.f);
    game.RunFor(1.f);
    Toast().ShowToast("dropped", 0.f, false);
    EXPECT_EQ(Shown(), "plain");
    game.RunFor(0.9f);
    Toast().ShowToast("after", 0.f, false);
    EXPECT_EQ(Shown(), "after");
}

TEST_F(ToastTest, TheExperienceToastAnnouncesTheStarBurstAndGoesByItself)
{
    ASSERT_TRUE(started);
    // The listener has to exist before the toasts are shown, since it records only what is sent
    // from then on.
    Listener& stars = game.Engine().scene().createObject("Stars").addComponent<Listener>(GF::MVC::MSG::ShowStar);
    Toast().ShowAddExpToast(20);
    Toast().ShowAddExpToast(1);  // not gated: both run
    // No frame has run since the calls, so the notification is delivered inside ShowAddExpToast
    // itself.
    EXPECT_EQ(stars.bodies, (std::vector<std::string>{"20", "1"}));
    std::vector<std::string> texts;
    // Each call adds its own clone under the toast object, so the texts are gathered from the
    // children in order.
    for (std::size_t i = 0; i < Toast().gameObject().childCount(); ++i)
        if (engine::GameObject* child = Toast().gameObject().child(i); child->name() == "objAddExp(Clone)")
            texts.push_back(child->getComponentInChildren<engine::Text>()->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"EXP 20", "EXP 1"}));
    game.RunFor(1.6f);
    for (std::size_t i = 0; i < Toast().gameObject().childCount(); ++i)
        EXPECT_NE(Toast().gameObject().child(i)->name(), "objAddExp(Clone)");
}

// The burst of a reward, made the way paying panels make it.
engine::GameObject& Burst(const char* name)
{
    // The burst goes under UIRoot and into its scene, so the UI manager must already be up when
    // this is called.
    auto effect = AssetManager::Instance().LoadAsset<engine::Template>("other", name);
    return effect->instantiate(UIManager::Instance->UIRoot->gameObject().scene(), &UIManager::Instance->UIRoot->gameObject());
}

// Hidden pieces remain children of the effect. Counting with activeOnly false tells whether pieces
// were made, with true whether they still show.
int Pieces(engine::GameObject& effect, bool activeOnly)
{
    int n = 0;
    for (std::size_t i = 0; i < effect.childCount(); ++i)
        if (effect.child(i)->name() == "objMoney(Clone)" && (!activeOnly || effect.child(i)->activeSelf())) ++n;
    return n;
}

TEST_F(ToastTest, TheMoneyBurstFliesToItsCounterOnceTheDailyStepIsBehindThePlayer)
{
    ASSERT_TRUE(started);
    const auto sounds = [&] { return game.Engine().mixer().playCount("getMoney"); };

    // Before "DailyGuide": only the sound.
    engine::Ref<engine::GameObject> quiet(Burst("money"));
    game.Tick();
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(Pieces(*quiet, false), 0);

    // The value is stored while the game runs, and the next burst already follows it, without a
    // restart.
    game.Prefs().setInt("DailyGuide", 1);
    engine::Ref<engine::GameObject> diamonds(Burst("diamond"));
    game.Tick();
    EXPECT_EQ(Pieces(*diamonds, true), 10);
    game.RunFor(1.5f);
    // World positions are compared because the pieces and the counter hang under different
    // parents, where local coordinates would not match.
    const engine::Vector3 counter = UiGame::Main()->txtDiamand->transform().position();
    for (std::size_t i = 0; i < diamonds->childCount(); ++i) {
        const engine::GameObject& piece = *diamonds->child(i);
        if (piece.name() != "objMoney(Clone)") continue;
        EXPECT_FALSE(piece.activeSelf());
        EXPECT_NEAR(piece.transform().position().x, counter.x, 0.5f);
        EXPECT_NEAR(piece.transform().position().y, counter.y, 0.5f);
    }
    // About 3.1 s after the diamonds began, both references are empty: the burst object destroys
    // itself, even the one that never made pieces.
    game.RunFor(1.6f);
    EXPECT_FALSE(quiet);
    EXPECT_FALSE(diamonds);
}

TEST_F(ToastTest, ABurstWithoutAMainScreenHidesItsPieces)
{
    ASSERT_TRUE(started);
    game.Prefs().setInt("DailyGuide", 1);
    engine::Ref<engine::GameObject> burst(Burst("money"));
    // This frame makes the ten pieces while the main screen still exists, so the screen disappears
    // in mid-burst and not before it.
    game.Tick();
    // The screen goes (a map change) while the pieces spread out.
    UIManager::Instance->CloseUI(EUITYPE::UIMain);
    game.RunFor(0.5f);
    // The burst must outlive its target here, as the piece counts below dereference it.
    ASSERT_TRUE(burst);
    EXPECT_EQ(Pieces(*burst, true), 0);
    EXPECT_EQ(Pieces(*burst, false), 10);
    // Without a counter to fly to, the burst still ends by itself.
    game.RunFor(3.f);
    EXPECT_FALSE(burst);
}

}  // namespace
