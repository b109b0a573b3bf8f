/*
 * Tests a state machine whose states are addressed by their C++ type, and a config reader that
 * reports its result through events. The procedure tests drive the machine by hand and compare a
 * trace written by its steps. The config tests replace the asset reader with a lambda, call
 * ReadData and inspect the events collected by the fixture.
 */
#include "engine/app/ConfigComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/ProcedureMachine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Steps hold no link to the fixture, so they write through this pointer. It is set only while a
// fixture exists; a hook that runs outside that time would dereference null.
std::vector<std::string>* g_trace = nullptr;

// Each value of N gives a distinct type, which is what lets one template supply several procedures
// to a machine that looks them up by type.
template <int N>
class Step : public engine::ProcedureBase {
public:
    void OnEnter(engine::ProcedureMachine&) override { g_trace->push_back("enter" + std::to_string(N)); }
    void OnUpdate(engine::ProcedureMachine& m, float, float) override
    {
        g_trace->push_back("update" + std::to_string(N));
        if (next) next(m);
    }
    void OnLeave(engine::ProcedureMachine&, bool shutdown) override
    {
        g_trace->push_back((shutdown ? "shutdown" : "leave") + std::to_string(N));
    }
    // Optional action run last in OnUpdate, after the trace entry; when empty, the step just stays
    // current.
    std::function<void(engine::ProcedureMachine&)> next;
};

class ProcedureMachineTest : public ::testing::Test {
protected:
    ProcedureMachineTest() { g_trace = &trace; }
    ~ProcedureMachineTest() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(ProcedureMachineTest, ChangesStateFromUpdateAndKeepsInstances)
{
    engine::ProcedureMachine m;
    auto first = std::make_unique<Step<1>>();
    // Taken before ownership moves to the machine, to compare with GetProcedure after the step has
    // been left.
    auto* one = first.get();
    m.AddProcedure(std::move(first));
    m.AddProcedure(std::make_unique<Step<2>>());
    one->next = [](engine::ProcedureMachine& mm) { mm.ChangeState<Step<2>>(); };
    m.Start<Step<1>>();
    m.Update(0.1f, 0.1f);
    // Two updates give one update per step: a step entered through a change is not updated in the
    // same pass.
    m.Update(0.1f, 0.1f);
    EXPECT_TRUE(m.IsIn<Step<2>>());
    EXPECT_EQ(m.GetProcedure<Step<1>>(), one);
    m.Shutdown();
    EXPECT_FALSE(m.IsRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"enter1", "update1", "leave1", "enter2", "update2", "shutdown2"}));
}

TEST_F(ProcedureMachineTest, UnknownOrDuplicateProceduresAreProgrammingErrors)
{
    engine::ProcedureMachine m;
    m.AddProcedure(std::make_unique<Step<1>>());
    EXPECT_THROW(m.AddProcedure(std::make_unique<Step<1>>()), std::logic_error);
    EXPECT_THROW(m.Start<Step<2>>(), std::logic_error);
    m.Start<Step<1>>();
    EXPECT_THROW(m.Start<Step<1>>(), std::logic_error);
    EXPECT_THROW(m.ChangeState<Step<2>>(), std::logic_error);
    // A refused change must not leave the current step first.
    EXPECT_TRUE(m.IsIn<Step<1>>());
}

TEST_F(ProcedureMachineTest, NamedValuesKeepTheirKind)
{
    engine::ProcedureMachine m;
    m.SetData("NextSceneId", 4);
    EXPECT_EQ(m.GetData<int>("NextSceneId"), 4);
    // Asking for another type yields the fallback; the stored int is not converted to text.
    EXPECT_EQ(m.GetData<std::string>("NextSceneId", "none"), "none");
    m.SetData("NextSceneId", 5);
    EXPECT_EQ(m.GetData<int>("NextSceneId"), 5);
    EXPECT_TRUE(m.RemoveData("NextSceneId"));
    EXPECT_FALSE(m.HasData("NextSceneId"));
    EXPECT_EQ(m.GetData<int>("NextSceneId", -1), -1);
}

class ConfigComponentTest : public testsupport::EngineTest {
protected:
    ConfigComponentTest()
    {
        auto& object = scene().createObject("Framework");
        events = &object.addComponent<engine::EventComponent>();
        config = &object.addComponent<engine::ConfigComponent>();
        // Both outcomes go into one list, so a size of 1 also proves that success and failure were
        // not both raised.
        for (auto id : {engine::GameEventArgs::LoadConfigSuccess, engine::GameEventArgs::LoadConfigFailure})
            events->Subscribe(id, [this](const engine::GameEventArgs& e) { raised.push_back(e); });
    }

    void read(std::string text)
    {
        // The reader ignores the path and returns the text it captured by value; the path given to
        // ReadData matters only for messages.
        config->SetAssetReader([text](std::string_view) { return std::optional<std::string>(text); });
        config->ReadData("Configs/Test.txt", &marker);
    }

    engine::EventComponent* events = nullptr;
    engine::ConfigComponent* config = nullptr;
    std::vector<engine::GameEventArgs> raised;
    int marker = 0;
};

TEST_F(ConfigComponentTest, ReadsNamedValuesAndRaisesOneEvent)
{
    // Rows start with a tab, so the columns are an empty one, name, remark and value. Lines
    // starting with # and the blank line add nothing, the fifth column is ignored, and an empty
    // value still counts, which leaves two entries.
    read("# Default Config\r\n#\tName\tRemark\tValue\r\n\n\tGame.Id\tgame\tDrivingSchool\textra\n\tEmpty\t\t\n");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].Id, engine::GameEventArgs::LoadConfigSuccess);
    EXPECT_EQ(raised[0].UserData, &marker);
    EXPECT_EQ(config->GetString("Game.Id"), "DrivingSchool");
    EXPECT_TRUE(config->HasConfig("Empty"));
    EXPECT_EQ(config->Count(), 2);
}

TEST_F(ConfigComponentTest, MalformedLinesFailWithLineAndField)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"#\thead\n\t\tno name\tvalue\n", "Configs/Test.txt: line 2, field Name"},
        {"\tGame.Id\tremark\n", "Configs/Test.txt: line 1, field Value"},
        {"\tA\t\t1\n\tA\t\t2\n", "Configs/Test.txt: line 2, field Name: A appears twice"},
    };
    for (const Case& c : cases) {
        raised.clear();
        engine::LogCapture log;
        read(c.text);
        ASSERT_EQ(raised.size(), 1u) << c.text;
        EXPECT_EQ(raised[0].Id, engine::GameEventArgs::LoadConfigFailure);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(raised[0].ErrorMessage.rfind(c.expected, 0), 0u) << raised[0].ErrorMessage;
        EXPECT_TRUE(log.contains(c.expected));
    }
    // The third text has a good first row, yet nothing of a failed read is kept.
    EXPECT_EQ(config->Count(), 0);
}

TEST_F(ConfigComponentTest, MissingFileFails)
{
    config->SetAssetReader([](std::string_view) { return std::optional<std::string>(); });
    config->ReadData("Configs/None.txt", nullptr);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].Id, engine::GameEventArgs::LoadConfigFailure);
    EXPECT_NE(raised[0].ErrorMessage.find("Configs/None.txt"), std::string::npos);
}
