/*
 * Plays the Emoji overlay's rings, bars, speech bubble and income text and samples them at chosen
 * moments. The overlay is instantiated from the content bundle under a student object, so the
 * tests depend on the template's child order as well as on the code. Time moves only through
 * frames() and seconds(), and most animations are checked on the way, then just past their end.
 * The toast texts come from the DataManager singleton, which the fixture fills before a test and
 * empties after it.
 */
#include "stations/Emoji.h"

#include "data/DataManager.h"
#include "data/FakeDataManagerHost.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/WorldText.h"
#include "simulation/student/State.h"
#include "stations/StationsTypes.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::WorldText;

// NaN compares false with every number, so a plain test for zero or less lets it through. It is
// used both as a duration and as a value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The shipped overlay over a bare agent, with toast lines for two states.
class EmojiTest : public testsupport::EngineTest {
protected:
    EmojiTest() : assets(std::string(DS_CONTENT_DIR) + "/AssetBundle/Android")
    {
        // Has to come before overlay(), which instantiates the template and expects to find an
        // Emoji component on it.
        registerStationsTypes(engine::TypeRegistry::instance());
        host.texts = {{"96170", "Off I go"}, {"96105", "So slow"}};
        GF::DataManager& data = GF::DataManager::Instance();
        data.SetHost(&host);
        // A row ties a state to a chance and to text ids that the host resolves. Chance 1 makes
        // the line certain, while DoEat's 0 means its draw fails although it has a text.
        data.toastDatas = {{StateToInt(State::Graduate), 1.f, {"96170"}},
                           {StateToInt(State::Registr_QueueUp), 1.f, {"96105"}},
                           {StateToInt(State::DoEat), 0.f, {"96105"}}};
        agent = &scene().createObject("Student");
        emoji = &overlay(*agent);
    }
    // The singleton outlives the fixture but the host is a member of it, so the pointer must be
    // withdrawn before the host is destroyed.
    ~EmojiTest() override
    {
        GF::DataManager& data = GF::DataManager::Instance();
        data.SetHost(nullptr);
        data.toastDatas.clear();
    }

    Emoji& overlay(GameObject& parent)
    {
        GameObject& root = assets.loadTemplate("character", "Emoji")->instantiate(scene(), &parent);
        Emoji* e = root.getComponent<Emoji>();
        EXPECT_TRUE(e);
        return *e;
    }
    // Counts real seconds at 30 frames each, whatever the time scale: seconds(0.2f) runs 6 frames.
    // At scale 2 the same call covers twice the game time.
    void seconds(float realSeconds) { frames(static_cast<int>(std::lround(realSeconds * 30.f))); }

    // The child must exist and carry a SpriteRenderer, as the result is dereferenced unchecked. In
    // a ring child 0 holds the fill angle; in a bar child 1 is the part that grows.
    static SpriteRenderer& sprite(GameObject& o, std::size_t child)
    {
        return *o.child(child)->getComponent<SpriteRenderer>();
    }
    // 360 is a full ring and 0 an empty one.
    float ringFill() { return sprite(*emoji->objProgress, 0).getFloat("_Fill"); }
    float toastAlpha() { return emoji->Toast->getColor("_Color").a; }

    engine::AssetBundleManager assets;
    datatest::FakeDataManagerHost host;
    GameObject* agent = nullptr;
    // The overlay is a child of the agent and dies with it, so this pointer must not be used after
    // the agent is destroyed.
    Emoji* emoji = nullptr;
};

TEST_F(EmojiTest, TemplateWiresEveryElementAndStartsWithNothingShown)
{
    for (GameObject* o :
         {&*emoji->objProgress, &*emoji->objSubjectOne, &*emoji->objSubjectTwo, &*emoji->objSubjectThree,
          &*emoji->objSubjectFour, &*emoji->objMoto, &*emoji->objYLJ, &*emoji->objWJJ, &*emoji->objZTC, &*emoji->objZZJ,
          &*emoji->objRepletion, &*emoji->objIll, &*emoji->objIllProgress})
        EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_FLOAT_EQ(ringFill(), 360.f);
    EXPECT_FLOAT_EQ(sprite(*emoji->objIllProgress, 0).getFloat("_Fill"), 360.f);
    // Other tests reach these children by index, so a reordered template should fail here first.
    ASSERT_TRUE(emoji->objIllProgress->child(2)->getComponent<WorldText>());
    ASSERT_TRUE(emoji->objRepletion->child(1)->getComponent<SpriteRenderer>());
    // The bubble and the two texts are hidden by alpha, not by deactivating their objects as the
    // elements above are.
    EXPECT_FLOAT_EQ(toastAlpha(), 0.f);
    EXPECT_FLOAT_EQ(emoji->txtMsg->alpha(), 0.f);
    EXPECT_FLOAT_EQ(emoji->Text->alpha(), 0.f);
    EXPECT_FALSE(emoji->isShowing);
}

TEST_F(EmojiTest, ProgressRingEmptiesOverTheServiceTimeOnGameTime)
{
    struct Case {
        float timeScale;
        float realSecondsToEmpty;  // 0: never
    };
    // Ten seconds of service take 10 real seconds at normal speed and 5 at double speed. With game
    // time stopped the ring stays full however long the test waits.
    for (const Case c : {Case{1.f, 10.f}, Case{2.f, 5.f}, Case{0.f, 0.f}}) {
        SCOPED_TRACE(c.timeScale);
        engine->time().setTimeScale(c.timeScale);
        emoji->ShowProgress(10.f);
        EXPECT_TRUE(emoji->objProgress->activeSelf());
        EXPECT_FLOAT_EQ(ringFill(), 360.f);
        if (c.realSecondsToEmpty == 0.f) {
            seconds(20.f);
            EXPECT_TRUE(emoji->objProgress->activeSelf());
            EXPECT_FLOAT_EQ(ringFill(), 360.f);
            continue;
        }
        seconds(c.realSecondsToEmpty / 2.f);
        EXPECT_NEAR(ringFill(), 180.f, 5.f);
        // Stops 0.1 s before the end, where the ring must still be up; the next 0.2 s carry it 0.1
        // s past the end.
        seconds(c.realSecondsToEmpty / 2.f - 0.1f);
        EXPECT_TRUE(emoji->objProgress->activeSelf());
        seconds(0.2f);
        EXPECT_FALSE(emoji->objProgress->activeSelf());
        EXPECT_FLOAT_EQ(ringFill(), 0.f);
    }
}

TEST_F(EmojiTest, ANewServiceRestartsTheRingFromFull)
{
    emoji->ShowProgress(10.f);
    seconds(8.f);
    emoji->ShowProgress(4.f);
    EXPECT_FLOAT_EQ(ringFill(), 360.f);
    seconds(3.f);  // the first ring would have run out here
    EXPECT_TRUE(emoji->objProgress->activeSelf());
    // Three of the four new seconds are gone, which leaves a quarter of 360.
    EXPECT_NEAR(ringFill(), 90.f, 5.f);
    seconds(1.2f);
    EXPECT_FALSE(emoji->objProgress->activeSelf());
}

TEST_F(EmojiTest, ServiceTimeOfNothingEndsTheRingAtTheNextFrame)
{
    // Zero, negative and NaN durations share one rule: the ring jumps to its end state on the next
    // frame, with no division by the duration showing up in the fill.
    for (const float time : {0.f, -3.f, kNaN}) {
        SCOPED_TRACE(time);
        emoji->ShowProgress(time);
        frames(1);
        EXPECT_FALSE(emoji->objProgress->activeSelf());
        EXPECT_FLOAT_EQ(ringFill(), 0.f);
    }
    // Bars obey the same rule: with a NaN duration the fill stands at its final height, 0.5 * 0.88
    // = 0.44, after one frame.
    emoji->ShowSubjectTwo(0.2f, 0.5f, kNaN);
    frames(1);
    EXPECT_FLOAT_EQ(sprite(*emoji->objSubjectTwo, 1).size.y, 0.5f * 0.88f);
    EXPECT_EQ(scene().hookErrorCount(), 0u);
}

TEST_F(EmojiTest, SkillAndFullnessFractions)
{
    struct Case {
        float value, skill, fullness;
    };
    // The skill column fits v / (v + 80): 20 / 100 = 0.2 and 80 / 160 = 0.5. At -80 the divisor
    // would be zero and the answer is 0. Fullness is v / 100 and is not limited here, so 150 gives
    // 1.5 and -80 gives -0.8. NaN gives 0 in both.
    for (const Case c : {Case{0.f, 0.f, 0.f}, Case{20.f, 0.2f, 0.2f}, Case{80.f, 0.5f, 0.8f},
                         Case{150.f, 150.f / 230.f, 1.5f}, Case{-80.f, 0.f, -0.8f}, Case{kNaN, 0.f, 0.f}}) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(Emoji::SkillFraction(c.value), c.skill);
        EXPECT_FLOAT_EQ(Emoji::RepletionFraction(c.value), c.fullness);
    }
}

TEST_F(EmojiTest, EachBarGrowsFromOldToNewThenFadesOut)
{
    using Show = void (Emoji::*)(float, float, float);
    struct Case {
        Show show;
        engine::Ref<GameObject> Emoji::*bar;
        float oldValue, newValue, endHeight;
    };
    const float from = Emoji::SkillFraction(20.f);  // 0.2
    const float to = Emoji::SkillFraction(40.f);    // 1/3
    // A full bar is 0.88 high, so a third ends at about 0.293. The last two rows both aim at 1.25:
    // ShowZZJ really grows to 1.1, while ShowRepletion stops at 0.88.
    const std::vector<Case> cases = {
        {&Emoji::ShowSubjectOne, &Emoji::objSubjectOne, from, to, to * 0.88f},
        {&Emoji::ShowSubjectTwo, &Emoji::objSubjectTwo, from, to, to * 0.88f},
        {&Emoji::ShowSubjectThree, &Emoji::objSubjectThree, from, to, to * 0.88f},
        {&Emoji::ShowSubjectFour, &Emoji::objSubjectFour, from, to, to * 0.88f},
        {&Emoji::ShowMoto, &Emoji::objMoto, from, to, to * 0.88f},
        {&Emoji::ShowYLJ, &Emoji::objYLJ, from, to, to * 0.88f},
        {&Emoji::ShowWJJ, &Emoji::objWJJ, from, to, to * 0.88f},
        {&Emoji::ShowZTC, &Emoji::objZTC, from, to, to * 0.88f},
        {&Emoji::ShowZZJ, &Emoji::objZZJ, 0.9f, 1.25f, 1.25f * 0.88f},  // only fullness is held to a full bar
        {&Emoji::ShowRepletion, &Emoji::objRepletion, 0.9f, Emoji::RepletionFraction(125.f), 0.88f},
    };
    for (const Case& c : cases) {
        GameObject& bar = *std::invoke(c.bar, *emoji);
        SCOPED_TRACE(bar.name());
        std::invoke(c.show, *emoji, c.oldValue, c.newValue, 1.f);
        SpriteRenderer& fill = sprite(bar, 1);
        EXPECT_TRUE(bar.activeSelf());
        EXPECT_FLOAT_EQ(fill.size.x, 0.16f);
        EXPECT_FLOAT_EQ(fill.size.y, c.oldValue * 0.88f);
        seconds(0.5f);
        // Growth is linear, so half the time gives the mean of both heights. For ShowRepletion
        // that is 0.836, which shows the limit is applied to the target; growing towards 1.1 and
        // cutting off would already read 0.88 here.
        EXPECT_NEAR(fill.size.y, (c.oldValue * 0.88f + c.endHeight) / 2.f, 0.02f);
        EXPECT_FLOAT_EQ(sprite(bar, 0).getColor("_Color").a, 1.f);
        seconds(0.55f);
        EXPECT_FLOAT_EQ(fill.size.y, c.endHeight);
        seconds(0.4f);
        for (const std::size_t child : {0u, 1u})
            EXPECT_EQ(sprite(bar, child).getColor("_Color"), (engine::Color{1, 1, 1, 0}));
        // The faded bar stays active and is invisible through alpha alone.
        EXPECT_TRUE(bar.activeSelf());
    }
    // Shown again, a faded bar is opaque at once.
    emoji->ShowSubjectOne(from, to, 1.f);
    EXPECT_FLOAT_EQ(sprite(*emoji->objSubjectOne, 0).getColor("_Color").a, 1.f);
}

TEST_F(EmojiTest, SpeechBubbleShowsTheStatesLineAndHidesAfterItsHoldOnRealTime)
{
    // Both rounds use the same overlay and the same real times, so a hold measured on game time
    // would end too early in the second round.
    for (const float timeScale : {1.f, 2.f}) {
        SCOPED_TRACE(timeScale);
        engine->time().setTimeScale(timeScale);
        emoji->ShowToast(StateToInt(State::Graduate));
        EXPECT_TRUE(emoji->isShowing);
        EXPECT_EQ(emoji->txtMsg->text(), "Off I go");
        seconds(0.2f);
        EXPECT_FLOAT_EQ(toastAlpha(), 1.f);
        EXPECT_FLOAT_EQ(emoji->txtMsg->alpha(), 1.f);
        // The marks add up from the first call: 1.0 s for the second toast, 2.4 s still showing,
        // 2.6 s no longer showing, 2.8 s fully faded. isShowing therefore clears before the
        // fade-out has finished.
        seconds(0.8f);
        // Dropped while the first is up, and not shown later either.
        emoji->ShowToast(StateToInt(State::Registr_QueueUp));
        EXPECT_EQ(emoji->txtMsg->text(), "Off I go");
        seconds(1.4f);
        EXPECT_TRUE(emoji->isShowing);
        EXPECT_FLOAT_EQ(toastAlpha(), 1.f);
        seconds(0.2f);
        EXPECT_FALSE(emoji->isShowing);
        seconds(0.2f);
        EXPECT_FLOAT_EQ(toastAlpha(), 0.f);
        EXPECT_FLOAT_EQ(emoji->txtMsg->alpha(), 0.f);
        EXPECT_EQ(emoji->txtMsg->text(), "Off I go");
    }
}

TEST_F(EmojiTest, NoLineForTheStateShowsNoBubble)
{
    // DoEat's draw always fails; Npc has no row; 99 is no state at all.
    for (const int state : {StateToInt(State::DoEat), StateToInt(State::Npc), 99}) {
        SCOPED_TRACE(state);
        emoji->ShowToast(state);
        EXPECT_FALSE(emoji->isShowing);
        seconds(0.2f);
        EXPECT_FLOAT_EQ(toastAlpha(), 0.f);
    }
    // A state that does have a line still works afterwards, so the failed requests have not left
    // the bubble marked as busy.
    emoji->ShowToast(StateToInt(State::Registr_QueueUp));
    EXPECT_EQ(emoji->txtMsg->text(), "So slow");
}

TEST_F(EmojiTest, CureRingCountsDownInMinutesAndSeconds)
{
    emoji->ShowIllProgress(75);
    WorldText& label = *emoji->objIllProgress->child(2)->getComponent<WorldText>();
    EXPECT_TRUE(emoji->objIllProgress->activeSelf());
    EXPECT_EQ(label.text(), "01:15");
    seconds(15.f);
    EXPECT_EQ(label.text(), "01:00");
    // 60 of 75 seconds remain: 60 / 75 * 360 = 288.
    EXPECT_NEAR(sprite(*emoji->objIllProgress, 0).getFloat("_Fill"), 288.f, 1.f);
    // 74.4 s have passed and 0.6 s remain. The label rounds up, so it reads 00:01 until the time
    // is really over.
    seconds(59.4f);
    EXPECT_EQ(label.text(), "00:01");
    EXPECT_TRUE(emoji->objIllProgress->activeSelf());
    seconds(0.7f);
    EXPECT_EQ(label.text(), "00:00");
    EXPECT_FALSE(emoji->objIllProgress->activeSelf());

    // A negative time shows 00:00 at once instead of a minus sign, and the ring goes on the next
    // frame.
    emoji->ShowIllProgress(-5);
    EXPECT_EQ(label.text(), "00:00");
    frames(1);
    EXPECT_FALSE(emoji->objIllProgress->activeSelf());
}

TEST_F(EmojiTest, CountdownText)
{
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are not wrapped into hours and may take three digits: 6000 / 60 = 100.
    for (const Case c :
         {Case{0, "00:00"}, Case{59, "00:59"}, Case{61, "01:01"}, Case{6000, "100:00"}, Case{-5, "00:00"}})
        EXPECT_EQ(Emoji::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(EmojiTest, IllnessIconFollowsTheRequest)
{
    emoji->ShowIll(true);
    EXPECT_TRUE(emoji->objIll->activeSelf());
    emoji->ShowIll(false);
    EXPECT_FALSE(emoji->objIll->activeSelf());
}

TEST_F(EmojiTest, IncomeTextRisesAndFades)
{
    GameObject& text = emoji->Text->gameObject();
    // Moved away on purpose, so the check below proves that AddMoney sets the start position
    // itself.
    text.transform().setLocalPosition({3, 3, 3});
    emoji->AddMoney(1500.f);
    EXPECT_EQ(emoji->Text->text(), "+1.5K");
    EXPECT_EQ(text.transform().localPosition(), (engine::Vector3{0, 0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(emoji->Text->alpha(), 1.f);
    // The text climbs from 0.25 to 0.75 within a second, hence 0.5 at half time. Its alpha holds
    // at 1 for the first half and falls to 0 during the second.
    seconds(0.5f);
    EXPECT_NEAR(text.transform().localPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(emoji->Text->alpha(), 1.f, 0.07f);
    // 7.5 frames round to 8, so the sample is a little late and alpha is nearer 0.47; the
    // tolerance allows for that.
    seconds(0.25f);
    EXPECT_NEAR(emoji->Text->alpha(), 0.5f, 0.07f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, 0.75f);
    EXPECT_FLOAT_EQ(emoji->Text->alpha(), 0.f);

    // A second income mid-way starts over rather than being faded by the first.
    emoji->AddMoney(25.f);
    seconds(0.4f);
    emoji->AddMoney(7.f);
    // 0.8 s after the first income its fade would have brought alpha down to about 0.4, so a full
    // 1 shows that the old animation was stopped.
    seconds(0.4f);
    EXPECT_EQ(emoji->Text->text(), "+7");
    EXPECT_FLOAT_EQ(emoji->Text->alpha(), 1.f);
}

TEST_F(EmojiTest, FacesTheCameraWhateverTheAgentsTurn)
{
    // The overlay is a child and would inherit this turn, so its world rotation has to be set
    // again after the agent moves.
    agent->transform().setEulerAngles({0, 137, 0});
    frames(1);
    EXPECT_LT(engine::Quaternion::angle(emoji->transform().rotation(), engine::Quaternion::euler({-45, -45, 0})),
              0.01f);
}

TEST_F(EmojiTest, AgentDestroyedMidAnimationStopsEverythingQuietly)
{
    emoji->ShowProgress(10.f);
    emoji->ShowSubjectThree(0.1f, 0.4f, 1.f);
    emoji->ShowToast(StateToInt(State::Graduate));
    emoji->ShowIllProgress(30);
    emoji->AddMoney(12.f);
    seconds(0.5f);
    // A Ref turns false once its target is destroyed, which makes it usable for the check after
    // the agent is gone.
    const engine::Ref<Emoji> gone = emoji;
    scene().destroy(*agent);
    frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(engine::TweenManager::current().activeCount(), 0u);
    // Long enough for the bar, the bubble and the income text to have run out, so a callback left
    // behind would fire and be counted as a hook error.
    seconds(3.f);
    EXPECT_EQ(scene().hookErrorCount(), 0u);
}

}  // namespace
