/*
 * Checks what the vending machine pays for the time it has been filling, by a tap or by itself
 * when full. The fixture builds the machine by hand; a test then sets gain and stars, lets real
 * time pass, taps the model and compares the money before and after. Each collection starts the
 * filling again, so one machine can serve several waits in a row. Without a star nothing fills, so
 * the paying tests set one before they build the machine.
 */
#include "stations/events/SaleMachine.h"

#include "EventsFixture.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/WorldText.h"

#include <string>

namespace {

using engine::GameObject;

class SaleMachineTest : public eventstest::EventsTest {
protected:
    // Only the model is made as a tap target. The icon and the amount text start hidden, and the
    // links are set before the first frame runs.
    SaleMachine& machine()
    {
        GameObject& root = scene().createObject("SaleMachine");
        GameObject& model = target("model", {});
        model.setParent(&root);
        GameObject& icon = scene().createObject("money", &root);
        icon.setActive(false);
        GameObject& eft = scene().createObject("eft", &root);
        GameObject& txt = scene().createObject("txt", &root);
        txt.setActive(false);
        txt.addComponent<engine::WorldText>();
        scene().createObject("coin", &txt).addComponent<engine::SpriteRenderer>();
        SaleMachine& m = root.addComponent<SaleMachine>();
        m.objMachine = &model;
        m.transMoney = &icon;
        m.moneyEft = &eft.addComponent<engine::ParticleSystem>();
        m.txtMoney = txt.getComponent<engine::WorldText>();
        frames(1);
        return m;
    }
};

// What a tap pays after a wait of real time, at a total gain per minute and a game speed. A
// collection of 60 s or more pays at least the 1 of an early tap: under 300 a minute the
// formula gives 0, and waiting longer must not pay less.
TEST_F(SaleMachineTest, ATapPaysByTheWaitOnRealTime)
{
    struct Case {
        float gain;
        float wait;
        float timeScale;
        float paid;
        bool burst;
    };
    // The larger sums are the seconds times a 300th of the gain, rounded down: 1000 gives 3, so
    // 120 s pay 360; 600 gives 2, so 61 s pay 122; 299 gives 0, which the minimum lifts to 1. The
    // 59 s at double speed would be 118 s of game time, yet pay only 1.
    const Case cases[] = {
        {1000.f, 30.f, 1.f, 1.f, false},  {1000.f, 120.f, 1.f, 360.f, true}, {1000.f, 120.f, 2.f, 360.f, true},
        {299.f, 59.f, 1.f, 1.f, false},   {299.f, 61.f, 1.f, 1.f, true},     {299.f, 200.f, 1.f, 1.f, true},
        {600.f, 59.f, 2.f, 1.f, false},   {600.f, 61.f, 2.f, 122.f, true},
    };
    setStars(1);
    SaleMachine& m = machine();
    for (const Case& c : cases) {
        setGain(c.gain);
        // A burst left over from the case before would otherwise count as this one's.
        m.moneyEft->stop();
        engine->time().setTimeScale(c.timeScale);
        // The press frame adds one more frame before the release collects.
        runReal(c.wait - 2.f / 30.f);
        // Read two frames before the full wait: 61 s is then about 60.93 s, still past the minute.
        EXPECT_EQ(m.transMoney->activeSelf(), c.wait > 60.f) << c.wait;
        const float before = money();
        tap(*m.objMachine);
        const std::string label = std::to_string(c.gain) + " " + std::to_string(c.wait) + " x" + std::to_string(c.timeScale);
        // The margin grows with the sum: about 0.73 on 360, a few frames of filling at 0.1 a
        // frame, but only 0.012 on a payment of 1.
        EXPECT_NEAR(money() - before, c.paid, c.paid * 0.002f + 0.01f) << label;
        EXPECT_EQ(m.moneyEft->isPlaying(), c.burst) << label;
        EXPECT_FALSE(m.transMoney->activeSelf()) << label;
        EXPECT_LT(m.clickInterval, 0.1f) << label << ": the filling starts again";
    }
}

TEST_F(SaleMachineTest, AFullMachineCollectsByItselfAtFiveMinutes)
{
    setGain(1000.f);
    setStars(1);
    SaleMachine& m = machine();
    const float before = money();
    runReal(299.9f);
    EXPECT_FLOAT_EQ(money(), before);
    runReal(0.2f);
    // 300 s at 3 a second, paid without a tap.
    EXPECT_NEAR(money() - before, 900.f, 0.5f);
    EXPECT_NEAR(m.money, 900.f, 0.5f) << "the income toast is started with it";
}

TEST_F(SaleMachineTest, WithoutAStarTheMachineNeverFillsAndATapDoesNothing)
{
    setGain(1000.f);
    SaleMachine& m = machine();
    runReal(120.f);
    EXPECT_FLOAT_EQ(m.clickInterval, 0.f);
    EXPECT_FALSE(m.transMoney->activeSelf());
    // Not even the 1 of an early tap is paid.
    tap(*m.objMachine);
    EXPECT_FLOAT_EQ(money(), 0.f);
}

// The rising amounts are reused: a collection after the last one faded takes its copy again.
TEST_F(SaleMachineTest, RisingAmountsComeFromAPoolAndKeepTheirSizeOnScreen)
{
    setGain(1000.f);
    setStars(1);
    SaleMachine& m = machine();
    tap(*m.objMachine);
    ASSERT_EQ(m.transMoneys.size(), 1u);
    GameObject* copy = m.transMoneys[0].get();
    EXPECT_EQ(copy->getComponent<engine::WorldText>()->text(), "+1");
    EXPECT_TRUE(copy->activeSelf());
    runReal(1.1f);
    // The same object is watched throughout: transMoneys staying at one entry shows that the
    // second tap made no new copy.
    EXPECT_FALSE(copy->activeSelf()) << "faded and put back";
    ASSERT_EQ(m.objTxts.size(), 1u);
    camera->setOrthographicSize(80);
    tap(*m.objMachine);
    EXPECT_EQ(m.transMoneys.size(), 1u);
    EXPECT_TRUE(copy->activeSelf());
    // A reused copy must fit the zoom in force now, not the one of its first showing.
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 0.6f);
}

}  // namespace
