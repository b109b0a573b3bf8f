/*
 * Supplies the bus tests with a recording listener and a fixture that starts from an empty bus.
 * listen() puts a Listener on a new scene object and wires it to the fixture's log, which bus()
 * sends then fill. The bus and the mediator count are static, so reset() runs in both constructor
 * and destructor to keep tests apart.
 */
#pragma once

#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace bustest {

// A bus-aware behaviour that records what it hears as "<label>:<name>".
class Listener : public GF::MVC::ComponentEx {
public:
    using Action = std::function<void(Listener&, GF::MVC::INotification&)>;

    Listener(std::string label, std::vector<std::string> interests, std::vector<std::string>* log, Action action = {})
        : label(std::move(label)), interests(std::move(interests)), log(log), action(std::move(action))
    {
    }

    std::vector<std::string> ListNotificationInterests() override { return interests; }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        if (log) log->push_back(label + ":" + n.Name());
        if (action) action(*this, n);
    }

    std::string label;
    std::vector<std::string> interests;
    // Not owned, and may be null: then nothing is recorded but the action still runs.
    std::vector<std::string>* log;
    Action action;
};

// A fresh engine and an empty bus with the mediator count back at 0.
class BusTest : public testsupport::EngineTest {
protected:
    BusTest() { reset(); }
    ~BusTest() override { reset(); }

    static void reset()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
    }

    // The returned reference belongs to the scene object and is dead once that object is
    // destroyed.
    Listener& listen(std::string label, std::vector<std::string> interests, Listener::Action action = {})
    {
        auto& object = scene().createObject(label);
        return object.addComponent<Listener>(label, std::move(interests), &log, std::move(action));
    }

    static GF::MVC::Facade& bus() { return *GF::MVC::Facade::getInstance(); }

    std::vector<std::string> log;
};

}  // namespace bustest
