/*
 * Loads interface templates whose widgets name operations to call, clicks the widgets and checks
 * which operations ran, on which object and with what argument. HndTarget offers the operations
 * and notes each call in one static list shared by all its instances. The fixture clears that list
 * at the start of a test and takeCalls() empties it on reading, so a check sees only the calls
 * made since the last one. Other tests cover faulty bindings, destroyed targets, copied objects
 * and writing a template back.
 */
#include "UiFixture.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateWriter.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace uitest {
namespace {

// Records every call content makes on it, as "object:operation argument".
class HndTarget : public Behaviour {
public:
    static std::vector<std::string>& calls()
    {
        static std::vector<std::string> list;
        return list;
    }
    // A template refers to these names. The parameter of the method decides what a binding may
    // pass: nothing for Play, a whole number for Pick, a text for Say. A mismatch is refused when
    // the template loads.
    static void operations(OperationTable<HndTarget>& ops)
    {
        ops.add("Play", &HndTarget::Play);
        ops.add("Pick", &HndTarget::Pick);
        ops.add("Say", &HndTarget::Say);
        ops.add("Set", &HndTarget::Set);
    }

    void Play() { note("Play"); }
    void Pick(int index) { note("Pick " + std::to_string(index)); }
    void Say(const std::string& text) { note("Say " + text); }
    void Set(bool on) { note(on ? "Set true" : "Set false"); }

private:
    // Uses the object's name at the time of the call, which is how the tests tell a renamed copy
    // from its original.
    void note(const std::string& what) { calls().push_back(gameObject().name() + ":" + what); }
};

class BoundHandlerTest : public UiFixture {
protected:
    BoundHandlerTest() : assets(std::string(DS_FIXTURES_DIR) + "/engine/AssetBundle/Android")
    {
        // Has to happen before a template is loaded, because one that names an unregistered type
        // is refused. The list is cleared since it outlives the fixture and may hold calls of an
        // earlier test.
        TypeRegistry::instance().add<HndTarget>("HndTarget");
        HndTarget::calls().clear();
    }

    GameObject& make(const char* name)
    {
        GameObject& o = assets.loadTemplate("handlers", name)->instantiate(scene(), root);
        frames(1);
        return o;
    }
    void click(const std::string& path)
    {
        // The result converts to true only if the click was accepted; otherwise its detail says
        // why not.
        const ClickResult c = events().click(path);
        EXPECT_TRUE(c) << path << ": " << c.detail;
    }
    // Hands the list over and leaves an empty one in its place.
    static std::vector<std::string> takeCalls() { return std::exchange(HndTarget::calls(), {}); }

    AssetBundleManager assets;
};

TEST_F(BoundHandlerTest, RealClicksRunTheBoundOperationsWithTheirArguments)
{
    make("shop");
    const struct {
        const char* widget;
        std::vector<std::string> calls;
    } cases[] = {
        {"btnShop", {"Shop(Clone):Pick 3"}},
        {"btnHello", {"Sign:Say 你好", "Shop(Clone):Play"}},
        // A toggle hands its new value to an operation bound without an argument.
        {"tlgSound", {"Shop(Clone):Set false", "Shop(Clone):Set true"}},
    };
    for (const auto& c : cases) {
        click(std::string("Canvas/Shop(Clone)/") + c.widget);
        // Compares the order as well: btnHello has two bindings, and they must run as the template
        // lists them.
        EXPECT_EQ(takeCalls(), c.calls) << c.widget;
    }
}

TEST_F(BoundHandlerTest, BoundCallsRunBeforeCodeListenersAndWriteBackAsAuthored)
{
    GameObject& shop = make("shop");
    // Writes to the same list as the bound operations, so the order of the two entries shows which
    // ran first.
    shop.find("btnShop")->getComponent<Button>()->onClick().addListener([] { HndTarget::calls().push_back("code"); });
    click("Canvas/Shop(Clone)/btnShop");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"Shop(Clone):Pick 3", "code"}));

    const nlohmann::json written = TemplateWriter::write(shop);
    // References are written relative to the object being saved: "." is the shop itself and "Sign"
    // an object below it.
    const nlohmann::json& button = written["children"][1]["behaviours"][1];
    EXPECT_EQ(button["onClick"], nlohmann::json::parse(R"([
        {"target": {"ref": "Sign"}, "type": "HndTarget", "call": "Say", "text": "你好"},
        {"target": {"ref": "."}, "type": "HndTarget", "call": "Play"}])"));
}

TEST_F(BoundHandlerTest, BadBindingIsAContentErrorNamingTemplateAndPath)
{
    const struct {
        const char* file;
        // A part of the message that is particular to the fault. All cases break the same button,
        // so its path is checked once for all below.
        const char* detail;
    } cases[] = {
        {"unknowncall", "calls 'HndTarget::Jump', which is not an operation of 'HndTarget'"},
        {"unknowntype", "names 'NoSuchType', which is not a registered behaviour type"},
        {"wrongargument", "calls 'HndTarget::Pick', which takes an int argument, with a text argument"},
        {"missingargument", "calls 'HndTarget::Pick', which takes an int argument, with no argument"},
        {"wrongtarget", "field 'onClick[0]' refers to 'Plain', which has no HndTarget"},
        {"unknownkey", "has no key 'arg'"},
    };
    for (const auto& c : cases) {
        try {
            assets.loadTemplate("handlers", c.file);
            // Reached only if the load did not throw. It records a failure without leaving the
            // loop, so the remaining templates are still tried.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string(c.file) + ".template.json"), std::string::npos) << what;
            EXPECT_NE(what.find("object 'Panel/btn': behaviour 'Button'"), std::string::npos) << what;
            EXPECT_NE(what.find(c.detail), std::string::npos) << what;
        }
    }
}

TEST_F(BoundHandlerTest, ClickAfterTheTargetIsDestroyedDoesNothing)
{
    GameObject& shop = make("shop");
    scene().destroy(*shop.find("Sign"));
    // The frame lets the destruction take effect before the click.
    frames(1);
    click("Canvas/Shop(Clone)/btnHello");
    // Only the binding aimed at the lost object is skipped; the one after it still runs.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"Shop(Clone):Play"}));

    // Removes just the component this time. The object stays, but the binding has nothing left to
    // call, while the click itself still succeeds.
    scene().destroy(*shop.getComponent<HndTarget>());
    frames(1);
    click("Canvas/Shop(Clone)/btnHello");
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(BoundHandlerTest, CopiesKeepTheirBindingsAimedInsideTheCopy)
{
    GameObject& card = make("card");
    // A row made from the card standing in the list, as a list grows.
    GameObject& row = scene().instantiate(card, root);
    row.setName("Row");
    // The copies are set apart because a widget covered by another does not get its click.
    place(row, {300, 0, 200, 100});
    // A copy of the button alone still plays the card it was bound to.
    GameObject& spare = scene().instantiate(*card.find("btnPlay"), root);
    spare.setName("Spare");
    place(spare, {600, 0, 200, 100});
    frames(1);

    click("Canvas/Row/btnPlay");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"Row:Play"}));
    click("Canvas/Card(Clone)/btnPlay");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"Card(Clone):Play"}));
    click("Canvas/Spare");
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"Card(Clone):Play"}));
}

}  // namespace
}  // namespace uitest
