/*
 * Checks how an event component hands events to the handlers registered under an id. The fixture
 * gives each test one component on a scene object and a list for handlers to append to, so a test
 * subscribes, fires, and then compares what was heard and in which order.
 */
#include "engine/app/EventComponent.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using engine::EventComponent;
using engine::GameEventArgs;

namespace {

class EventComponentTest : public testsupport::EngineTest {
protected:
    EventComponent& events = scene().createObject("Event").addComponent<EventComponent>();
    std::vector<std::string> heard;

    static GameEventArgs event(std::string_view id) { return {std::string(id), "asset", "", nullptr}; }
};

TEST_F(EventComponentTest, HandlersOfTheIdHearItAtOnceInSubscriptionOrder)
{
    events.Subscribe(GameEventArgs::LoadConfigSuccess, [&](const GameEventArgs& e) { heard.push_back("first " + e.AssetName); });
    events.Subscribe(GameEventArgs::LoadConfigFailure, [&](const GameEventArgs&) { heard.push_back("other id"); });
    events.Subscribe(GameEventArgs::LoadConfigSuccess, [&](const GameEventArgs&) { heard.push_back("second"); });
    events.Fire(event(GameEventArgs::LoadConfigSuccess));
    EXPECT_EQ(heard, (std::vector<std::string>{"first asset", "second"}));
    EXPECT_EQ(events.Count(GameEventArgs::LoadConfigSuccess), 2);
}

TEST_F(EventComponentTest, ChangesDuringADeliveryApplyFromTheNextEvent)
{
    int late = 0;
    int removed = 0;
    int victim = 0;
    events.Subscribe("E", [&](const GameEventArgs&) {
        heard.push_back("remover");
        events.Unsubscribe(victim);
        events.Subscribe("E", [&](const GameEventArgs&) { ++late; });
    });
    // The remover captured this variable by reference and reads it only when it runs, so the id
    // may be assigned after that subscription.
    victim = events.Subscribe("E", [&](const GameEventArgs&) { ++removed; });
    events.Fire(event("E"));
    EXPECT_EQ(removed, 0) << "unsubscribed by an earlier handler of the same event";
    EXPECT_EQ(late, 0) << "subscribed during the delivery";
    events.Unsubscribe(12345);  // unknown: nothing changes
    events.Fire(event("E"));
    // The handler added in the first delivery hears this second event. The one added in this
    // delivery waits again, so the count is 1, not 2.
    EXPECT_EQ(late, 1);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
