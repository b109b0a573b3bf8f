/*
 * Checks how the facade registers, replaces, finds and removes mediators, commands and proxies,
 * and that its registries refuse a second instance. The helper classes write each callback they
 * get into the fixture's log, so a test sees which object was called as well as what a lookup
 * returns. The rules differ by kind: a repeated mediator name keeps the first object, while a
 * repeated command or proxy name puts the new one in place.
 */
#include "BusFixture.h"

#include "framework/bus/Controller.h"
#include "framework/bus/MacroCommand.h"
#include "framework/bus/Mediator.h"
#include "framework/bus/Model.h"
#include "framework/bus/Notification.h"
#include "framework/bus/Proxy.h"
#include "framework/bus/SimpleCommand.h"
#include "framework/bus/View.h"

#include <gtest/gtest.h>

#include <stdexcept>

using bustest::BusTest;
using namespace GF::MVC;

namespace {

// A mediator whose interests can change after registration.
class ShiftingMediator : public Mediator {
public:
    ShiftingMediator(std::string name, std::vector<std::string> interests, std::vector<std::string>* log)
        : Mediator(std::move(name)), interests(std::move(interests)), log(log)
    {
    }
    std::vector<std::string> ListNotificationInterests() override { return interests; }
    void HandleNotification(INotification& n) override { log->push_back(MediatorName() + ":" + n.Name()); }
    // Logged so that a test can tell a refused mediator, which gets no OnRegister, from an
    // accepted one.
    void OnRegister() override { log->push_back(MediatorName() + ":registered"); }
    void OnRemove() override { log->push_back(MediatorName() + ":removed"); }

    std::vector<std::string> interests;
    std::vector<std::string>* log;
};

// The tag shows which registered factory made the command that ran.
class RecordingCommand : public SimpleCommand {
public:
    RecordingCommand(std::string tag, std::vector<std::string>* log) : tag(std::move(tag)), log(log) {}
    void Execute(INotification& n) override { log->push_back(tag + ":" + n.Name()); }
    std::string tag;
    std::vector<std::string>* log;
};

// The factory copies tag and pointer, so it outlives this call, and builds a new command each time
// it is invoked. The log must outlive the factory.
CommandFactory recording(std::string tag, std::vector<std::string>* log)
{
    return [tag, log] { return std::make_unique<RecordingCommand>(tag, log); };
}

class TwoStepMacro : public MacroCommand {
public:
    explicit TwoStepMacro(std::vector<std::string>* log) : log(log) {}
    // Reads log, which is set by then: a virtual call from the base constructor would not reach
    // this override.
    void InitializeMacroCommand() override
    {
        AddSubCommand(recording("first", log));
        AddSubCommand(recording("second", log));
    }
    std::vector<std::string>* log;
};

// Logs registration and removal by name, so two proxies with one name give identical entries and
// the number of entries is what counts.
class CountingProxy : public Proxy {
public:
    CountingProxy(std::string name, std::vector<std::string>* log) : Proxy(std::move(name)), log(log) {}
    void OnRegister() override { log->push_back(ProxyName() + ":registered"); }
    void OnRemove() override { log->push_back(ProxyName() + ":removed"); }
    std::vector<std::string>* log;
};

}  // namespace

TEST_F(BusTest, SecondConstructionOfEachRegistryFails)
{
    bus();  // makes all four
    struct Case {
        std::function<void()> construct;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { Facade f; }, "Facade Singleton already constructed!"},
        {[] { View v; }, "View Singleton already constructed!"},
        {[] { Controller c; }, "Controller Singleton already constructed!"},
        {[] { Model m; }, "Model Singleton already constructed!"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE is reached only if the constructor returns. An exception other than
        // runtime_error is not caught here and fails the test by itself.
        try {
            c.construct();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(Facade::getInstance(), &bus());
}

TEST_F(BusTest, DuplicateMediatorNameKeepsTheFirst)
{
    auto first = std::make_shared<ShiftingMediator>("M", std::vector<std::string>{"x"}, &log);
    auto second = std::make_shared<ShiftingMediator>("M", std::vector<std::string>{"x"}, &log);
    bus().RegisterMediator(first);
    // Refused without an error: the log shows one registration and one delivery, not two of each.
    bus().RegisterMediator(second);
    bus().SendNotification("x");
    EXPECT_EQ(bus().RetrieveMediator("M"), first);
    EXPECT_EQ(log, (std::vector<std::string>{"M:registered", "M:x"}));
}

TEST_F(BusTest, RemovedMediatorLeavesNoObserverEvenWhenItsInterestsChanged)
{
    auto m = std::make_shared<ShiftingMediator>("M", std::vector<std::string>{"x", "y"}, &log);
    bus().RegisterMediator(m);
    // If removal asked for the interests again it would look under "z" and leave the observers of
    // x and y in place, and the two sends below would then add log entries.
    m->interests = {"z"};
    EXPECT_EQ(bus().RemoveMediator("M"), m);
    bus().SendNotification("x");
    bus().SendNotification("y");
    EXPECT_EQ(log, (std::vector<std::string>{"M:registered", "M:removed"}));
    // A second removal returns null and does not call OnRemove again.
    EXPECT_EQ(bus().RemoveMediator("M"), nullptr);
    EXPECT_EQ(bus().RetrieveMediator("M"), nullptr);
}

TEST_F(BusTest, UnnamedMediatorIsCalledMediator)
{
    // No name and an empty name both fall back to the same default.
    EXPECT_EQ(Mediator().MediatorName(), "Mediator");
    EXPECT_EQ(Mediator("").MediatorName(), "Mediator");
}

TEST_F(BusTest, CommandsRunPerNotificationAndCanBeReplacedOrRemoved)
{
    bus().RegisterCommand("go", recording("a", &log));
    bus().SendNotification("go");
    // Registering under a used name swaps the factory, so the second send logs "b:go" and no
    // further "a:go".
    bus().RegisterCommand("go", recording("b", &log));
    bus().SendNotification("go");
    EXPECT_TRUE(bus().HasCommand("go"));
    bus().RemoveCommand("go");
    // Removing an absent command does nothing.
    bus().RemoveCommand("go");
    bus().SendNotification("go");
    EXPECT_FALSE(bus().HasCommand("go"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:go", "b:go"}));
}

TEST_F(BusTest, MacroCommandRunsEachSubcommandOnceInOrder)
{
    TwoStepMacro macro(&log);
    // Built by hand because the macro is executed directly, without the bus.
    Notification n("go");
    macro.Execute(n);
    // Adds nothing to the log: the subcommands are used up by the first run, so one macro object
    // does its work once.
    macro.Execute(n);
    EXPECT_EQ(log, (std::vector<std::string>{"first:go", "second:go"}));
}

TEST_F(BusTest, ProxiesAreReplacedByNameAndRemovedOnce)
{
    auto first = std::make_shared<CountingProxy>("P", &log);
    auto second = std::make_shared<CountingProxy>("P", &log);
    bus().RegisterProxy(first);
    // The replaced proxy gets no OnRemove. The log thus shows two registrations but a single
    // removal, which belongs to the second proxy.
    bus().RegisterProxy(second);
    EXPECT_EQ(bus().RetrieveProxy("P"), second);
    EXPECT_EQ(bus().RemoveProxy("P"), second);
    EXPECT_EQ(bus().RemoveProxy("P"), nullptr);
    EXPECT_FALSE(bus().HasProxy("P"));
    EXPECT_EQ(log, (std::vector<std::string>{"P:registered", "P:registered", "P:removed"}));
}
