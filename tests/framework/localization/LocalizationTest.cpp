/*
 * Checks how a text id becomes words on screen: the lookup by id and language, the two behaviours
 * that put a looked-up text on a label, and the event that tells them to look again. Lookups go
 * through the client, which takes its language from the device. The behaviour tests use a
 * switched-off parent or a template, so that the id is set before the behaviour wakes and does its
 * lookup. Event listeners are shared by the whole process, so tests that add some check that the
 * count is back at zero.
 */
#include "framework/util/ServicesHarness.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "framework/localization/LocalizationEvent.h"
#include "framework/localization/LocalizationFrameworkTypes.h"
#include "framework/localization/LocalizationHelp.h"
#include "framework/localization/NoStaff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using servicestest::ServicesTest;

namespace {

class LocalizationTest : public ServicesTest {
protected:
    // Loads the texts but leaves the language alone, so a test that does not call deviceLanguage
    // looks up in the English column.
    LocalizationTest() { loadTexts(); }
    // The client's language as the preload sets it from the device.
    void deviceLanguage(const char* system)
    {
        device().setSystemLanguage(system);
        client->InitLocalization();
    }
};

}  // namespace

// The fixture's row 100 holds a different word in each column, so a wrong column shows.
TEST_F(LocalizationTest, DeviceLanguagePicksTheColumn)
{
    struct Case {
        const char* system;
        SystemLanguage language;
        const char* text;
    };
    // Plain "Chinese" counts as simplified, while a language without a column, such as Japanese,
    // and an empty name fall back to English.
    const std::vector<Case> cases = {
        {"Chinese", SystemLanguage::ChineseSimplified, "简体"},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified, "简体"},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional, "繁體"},
        {"English", SystemLanguage::English, "English"},
        {"Japanese", SystemLanguage::English, "English"},
        {"", SystemLanguage::English, "English"},
    };
    EXPECT_EQ(client->GetLocalization("100"), "English") << "before the preload sets the language";
    for (const Case& c : cases) {
        deviceLanguage(c.system);
        EXPECT_EQ(client->language, c.language) << c.system;
        EXPECT_EQ(client->GetLocalization("100"), c.text) << c.system;
    }
}

TEST_F(LocalizationTest, BackslashNBecomesALineBreak)
{
    EXPECT_EQ(client->GetLocalization("200"), "one\ntwo\nthree");
    deviceLanguage("ChineseSimplified");
    EXPECT_EQ(client->GetLocalization("93025"), "第一\n第二");
}

TEST_F(LocalizationTest, BadIdsAreLoggedWithTheirOwnTexts)
{
    struct Case {
        const char* id;
        const char* text;    // null: any non-empty text (the error's description)
        const char* logged;  // null: nothing logged
    };
    // Blanks around a number and a minus before zero are accepted. A well-formed number without a
    // row, such as 7 or -100, gives an empty text, whereas input that is no int gives a non-empty
    // one. 2147483648 is one more than the largest 32-bit int, so it counts as no id at all.
    const std::vector<Case> cases = {
        {"0", "zero", nullptr},
        {" 100\t", "English", nullptr},
        {"-0", "zero", nullptr},
        {"7", "", "不存在编号为7的多语言配置"},
        {"-100", "", "不存在编号为-100的多语言配置"},
        {"", nullptr, "参数不是ID:"},
        {"ten", nullptr, "参数不是ID:ten"},
        {"12ab", nullptr, "参数不是ID:12ab"},
        {"2147483648", nullptr, "参数不是ID:2147483648"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const std::string text = client->GetLocalization(c.id);
        if (c.text) {
            EXPECT_EQ(text, c.text) << '"' << c.id << '"';
        } else {
            EXPECT_FALSE(text.empty()) << '"' << c.id << '"';
        }
        if (c.logged) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, std::string("SDKLog>>>>") + c.logged)) << c.id;
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.id;
        }
    }
}

TEST_F(LocalizationTest, HelpAndSignShowTheirTextAndFollowALanguageChange)
{
    engine::GameObject& label = scene().createObject("Label");
    engine::Text& text = label.addComponent<engine::Text>();
    // This one wakes on being added, with its key still empty, so it shows nothing and adds no
    // listener; setting the key afterwards does not start a lookup.
    label.addComponent<LocalizationHelp>().key = "100";
    // Behaviours added in code wake at once, before a key could be set; a template sets the
    // key first, which is what instantiating through a prefab-like parent does here.
    engine::GameObject& parent = scene().createObject("Parent");
    // Children of a switched-off parent do not wake, which leaves time to set key and Id;
    // switching the parent on below wakes both.
    parent.setActive(false);
    engine::GameObject& help = scene().createObject("Help", &parent);
    engine::Text& helpText = help.addComponent<engine::Text>();
    help.addComponent<LocalizationHelp>().key = "93025";
    engine::GameObject& sign = scene().createObject("Sign", &parent);
    engine::WorldText& signText = sign.addComponent<engine::WorldText>();
    sign.addComponent<NoStaff>().Id = "200";
    parent.setActive(true);

    EXPECT_EQ(helpText.text(), "first\nsecond");
    EXPECT_EQ(signText.text(), "one\ntwo\nthree");
    EXPECT_EQ(LocalizationEvent::ListenerCount(LocalizationEventType::ChangeLanguage), 2u);

    deviceLanguage("ChineseTraditional");
    // Sent after the language has changed, because the listeners look their texts up again during
    // the broadcast and would otherwise find the old column.
    LocalizationEvent::BroadCast(LocalizationEventType::ChangeLanguage);
    EXPECT_EQ(helpText.text(), "第一\n第二");
    EXPECT_EQ(signText.text(), "一\n二\n三");

    scene().destroyImmediate(parent);
    EXPECT_EQ(LocalizationEvent::ListenerCount(LocalizationEventType::ChangeLanguage), 0u)
        << "destroyed behaviours leave no listener behind";
    EXPECT_EQ(text.text(), "") << "woke with an empty key";
}

// As content places them: the ids come from the template, before the behaviours wake.
TEST_F(LocalizationTest, TemplatesSetTheIdsBeforeTheTextsAreLookedUp)
{
    engine::TypeRegistry::addRegistrar(&registerLocalizationFrameworkTypes);
    engine::AssetBundleManager assets(servicestest::servicesContent() / "AssetBundle/Android");
    // LocalizationHelp stands before its Text here and NoStaff after its WorldText, so the lookup
    // has to work whichever of the two is listed first.
    const auto sign = engine::Template::parse(R"({
        "name": "Sign",
        "behaviours": [{"type": "LocalizationHelp", "key": "100"}, {"type": "Text"}],
        "children": [{"name": "Board", "behaviours": [{"type": "WorldText"}, {"type": "NoStaff", "Id": "93025"}]}]
    })", "Sign", "Sign.template.json", assets, nullptr);
    // No broadcast follows, so the language must be set before instantiating: the texts are looked
    // up as the objects wake.
    deviceLanguage("ChineseTraditional");
    engine::GameObject& made = sign->instantiate(scene());
    EXPECT_EQ(made.getComponent<engine::Text>()->text(), "繁體");
    EXPECT_EQ(made.find("Board")->getComponent<engine::WorldText>()->text(), "第一\n第二");
    scene().destroyImmediate(made);
    EXPECT_EQ(LocalizationEvent::ListenerCount(LocalizationEventType::ChangeLanguage), 0u);
}

TEST_F(LocalizationTest, HelpWithAnEmptyKeyLeavesItsTextAlone)
{
    engine::GameObject& parent = scene().createObject("Parent");
    parent.setActive(false);
    engine::GameObject& help = scene().createObject("Help", &parent);
    engine::Text& text = help.addComponent<engine::Text>();
    text.setText("as authored");
    help.addComponent<LocalizationHelp>();
    // Capturing starts before the wake-up, since looking up an empty id would log an error and so
    // give itself away.
    engine::LogCapture log;
    parent.setActive(true);
    EXPECT_EQ(text.text(), "as authored");
    EXPECT_EQ(LocalizationEvent::ListenerCount(LocalizationEventType::ChangeLanguage), 0u);
    EXPECT_TRUE(log.lines().empty());
    scene().destroyImmediate(parent);
}

// A listener is known by its CallBack object and the copies of it, not by what it does. The same
// one may be added several times and then runs once for each entry.
TEST(LocalizationEvent, ListenersRunInOrderAndGoAwayByTheirOwnCopy)
{
    std::vector<int> heard;
    const CallBack first([&] { heard.push_back(1); });
    const CallBack second([&] { heard.push_back(2); });
    // Does the same as first but was made separately, so removing it must not take an entry of
    // first away.
    const CallBack lookalike([&] { heard.push_back(1); });
    constexpr auto change = LocalizationEventType::ChangeLanguage;

    LocalizationEvent::BroadCast(change);  // no entry: nothing
    LocalizationEvent::RemoveListener(change, first);
    LocalizationEvent::AddListener(change, first);
    LocalizationEvent::AddListener(change, second);
    LocalizationEvent::AddListener(change, first);
    LocalizationEvent::BroadCast(change);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1}));

    LocalizationEvent::RemoveListener(change, lookalike);  // never added: nothing changes
    EXPECT_EQ(LocalizationEvent::ListenerCount(change), 3u);
    // The entries are first, second, first. Dropping the last leaves 1, 2 to be heard; dropping
    // the earlier one would give 2, 1.
    LocalizationEvent::RemoveListener(change, first);  // the last one added goes
    heard.clear();
    LocalizationEvent::BroadCast(change);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    LocalizationEvent::RemoveListener(change, first);
    LocalizationEvent::RemoveListener(change, second);
    EXPECT_EQ(LocalizationEvent::ListenerCount(change), 0u);
}

TEST(LocalizationEvent, AListenerAddedDuringABroadcastWaitsForTheNextOne)
{
    constexpr auto change = LocalizationEventType::ChangeLanguage;
    int late = 0;
    const CallBack lateOne([&] { ++late; });
    const CallBack adder([&] { LocalizationEvent::AddListener(change, lateOne); });
    LocalizationEvent::AddListener(change, adder);
    LocalizationEvent::BroadCast(change);
    EXPECT_EQ(late, 0);
    // The adder has to go before the second broadcast, or it would add lateOne once more and the
    // single removal below would leave one entry behind.
    LocalizationEvent::RemoveListener(change, adder);
    LocalizationEvent::BroadCast(change);
    EXPECT_EQ(late, 1);
    LocalizationEvent::RemoveListener(change, lateOne);
    EXPECT_EQ(LocalizationEvent::ListenerCount(change), 0u);
}
