// The money offer on the real game: the daily count by full date, grants, declines, the
// double tap and the plus button that opens it.
#include "OffersMoreGame.h"

#include "app/ScriptDriver.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Map.h"
#include "ui/main/UIToast.h"
#include "ui/offers/UIAds.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using offerstest::OffersMoreTest;

// The tests change the ads record inside the shared DataManager to get round numbers. The fixture
// keeps a copy and writes it back, and row stays null if the record is missing, which the tests
// that change it assert first.
class UIAdsTest : public OffersMoreTest {
protected:
    UIAdsTest()
    {
        row = GF::DataManager::Instance().GetAdsParameter(UIAds::kAdsParameterRow);
        if (row) saved = *row;
    }
    ~UIAdsTest() override
    {
        // Runs even when an ASSERT leaves a test early, so changed parameters do not reach the
        // next test in the same process.
        if (row) *row = saved;
    }

    UIAds& OpenAds()
    {
        // The result is used unchecked, so the popup must really open. The 0.3 s let its opening
        // motion end before a test reads or taps it.
        UIAds* ads = Open<UIAds>(EUITYPE::UIAds);
        game.RunFor(0.3f);
        return *ads;
    }
    // Closing motion over and the payment made.
    void Settle() { game.RunFor(0.4f); }
    float Money() { return game.Manager().GetMoney(); }
    // Without the main screen no running income lands between two readings of the money.
    void StopIncome()
    {
        UIManager::Instance->CloseUI(EUITYPE::UIMain);
        game.Tick();
    }
    std::string Toast() { return UIToast::Instance ? UIToast::Instance->txtToast->text() : std::string(); }

    GF::AdsParameter* row = nullptr;
    GF::AdsParameter saved;
};

// A stored count holds for its own date alone. With 3.7 cut to 3, a count of 0 stored for
// 03/15/2026 stays 0, while the same 0 stored for 02/15/2026 or 03/15/2025 becomes 3, although the
// day of the month is equal.
TEST_F(UIAdsTest, TheDailyCountResetsOnANewDateOnlyByTheFullDate)
{
    ASSERT_TRUE(started);
    ASSERT_NE(row, nullptr);
    row->Parameter1 = 3.7f;  // the fraction is cut off
    struct Case {
        const char* name;
        bool storeDay;
        bool dayAsOldInt;  // an older save's day of the month
        std::string storedDay;
        int storedCount;
        int shown;
    };
    const Case cases[] = {
        {"nothing stored", false, false, "", 0, 3},
        {"today", true, false, "03/15/2026", 1, 1},
        {"today, none left", true, false, "03/15/2026", 0, 0},
        {"yesterday", true, false, "03/14/2026", 0, 3},
        {"same day of another month", true, false, "02/15/2026", 0, 3},
        {"same day of another year", true, false, "03/15/2025", 0, 3},
        {"an old save's day of the month", true, true, "", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the popup writes both keys, so the date left by the case before must go first;
        // otherwise "nothing stored" would find today's date.
        game.Prefs().deleteKey("AdsDay");
        game.Prefs().setInt("AdsCount", c.storedCount);
        // Stored as an int and equal to today's day of the month, this must still be taken for
        // another date and give the full count.
        if (c.storeDay && c.dayAsOldInt) game.Prefs().setInt("AdsDay", 15);
        if (c.storeDay && !c.dayAsOldInt) game.Prefs().setString("AdsDay", c.storedDay);
        UIAds& ads = OpenAds();
        EXPECT_EQ(ads.AdCount, c.shown);
        EXPECT_EQ(ads.txtCount->text(), MyClient::Instance->GetLocalization("270005") + std::to_string(c.shown));
        EXPECT_EQ(game.Prefs().getString("AdsDay"), "03/15/2026");
        EXPECT_EQ(game.Prefs().getInt("AdsCount"), c.shown);
        ads.OnCloseClick();
        Settle();
        ASSERT_EQ(Shown<UIAds>(EUITYPE::UIAds), nullptr);
    }
}

// The count drops at the tap, the money arrives after the closing motion. Starting at 3, the takes
// leave 2, 1 and 0, and each pays 30 times the income.
TEST_F(UIAdsTest, EachTakePaysTheMultipleOfTheIncomeUntilNoneAreLeft)
{
    ASSERT_TRUE(started);
    ASSERT_NE(row, nullptr);
    row->Parameter1 = 3.f;
    row->Parameter2 = 30.f;
    StopIncome();
    // Read after the main screen is closed, so the income used for the expected sums stays apart
    // from running earnings.
    const float income = static_cast<float>(GF::Map::Instance->GetTotalGain(1));
    ASSERT_GT(income, 0.f);
    for (int take = 1; take <= 3; ++take) {
        SCOPED_TRACE(take);
        UIAds& ads = OpenAds();
        EXPECT_EQ(ads.txtValue->text(), "X" + GF::GFUtil::Instance().FormatCurrency(30.f * income, 2));
        EXPECT_TRUE(ads.btnAds->gameObject().child(1)->activeSelf()) << "free marker";
        const float before = Money();
        ads.OnAdsClick();
        EXPECT_EQ(game.Prefs().getInt("AdsCount"), 3 - take);
        EXPECT_FLOAT_EQ(Money(), before) << "paid once the popup is gone";
        Settle();
        EXPECT_EQ(Shown<UIAds>(EUITYPE::UIAds), nullptr);
        EXPECT_FLOAT_EQ(Money() - before, 30.f * income);
    }
    // Fourth opening with nothing left: the tap must answer with a toast, keep the same popup open
    // and change neither money nor count.
    UIAds& ads = OpenAds();
    const float before = Money();
    ads.OnAdsClick();
    Settle();
    EXPECT_EQ(Toast(), MyClient::Instance->GetLocalization("93033"));
    EXPECT_EQ(Shown<UIAds>(EUITYPE::UIAds), &ads) << "stays open";
    EXPECT_FLOAT_EQ(Money(), before);
    EXPECT_EQ(game.Prefs().getInt("AdsCount"), 0);
}

// The first tap decides. Taking first goes from 5 to 4 and pays one grant however many taps
// follow; closing first keeps 5 and pays nothing.
TEST_F(UIAdsTest, TapsDuringTheClosingMotionTakeNothingMore)
{
    ASSERT_TRUE(started);
    ASSERT_NE(row, nullptr);
    row->Parameter1 = 5.f;
    row->Parameter2 = 10.f;
    StopIncome();
    // Taken after Parameter2 is set and the income stopped, since the grant depends on both.
    const float grant = UIAds::Grant();
    struct Case {
        const char* name;
        bool closeFirst;
        int left;
        float paid;
    };
    const Case cases[] = {{"take twice", false, 4, grant}, {"close, then take", true, 5, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a stored date the next opening refills the count to 5, so both cases start from
        // the same number.
        game.Prefs().deleteKey("AdsDay");
        UIAds& ads = OpenAds();
        const float before = Money();
        if (c.closeFirst) Tap(ads.btnClose);
        Tap(ads.btnAds);
        Tap(ads.btnAds);
        // One frame on, the popup is still closing, so the next tap tests the motion itself and
        // not just two taps in one frame.
        game.Tick();
        Tap(ads.btnAds);
        Settle();
        EXPECT_EQ(Shown<UIAds>(EUITYPE::UIAds), nullptr);
        EXPECT_EQ(game.Prefs().getInt("AdsCount"), c.left);
        EXPECT_FLOAT_EQ(Money() - before, c.paid);
    }
}

// The two motions run on different clocks. At time scale 0 the popup stays at scale 0 for 0.5 s;
// at 2 the 0.15 real seconds give 0.3 s of game time and it opens fully. Closing then finishes
// although game time stands still again.
TEST_F(UIAdsTest, OpensOnGameTimeAndClosesOnRealTime)
{
    ASSERT_TRUE(started);
    game.Engine().time().setTimeScale(0.f);
    UIAds* ads = Open<UIAds>(EUITYPE::UIAds);
    game.RunFor(0.5f);
    EXPECT_FLOAT_EQ(ads->transBg->transform().localScale().x, 0.f) << "no game time passed";
    game.Engine().time().setTimeScale(2.f);
    game.RunFor(0.15f);
    EXPECT_FLOAT_EQ(ads->transBg->transform().localScale().x, 1.f);
    game.Engine().time().setTimeScale(0.f);
    ads->OnCloseClick();
    game.RunFor(0.4f);
    EXPECT_EQ(Shown<UIAds>(EUITYPE::UIAds), nullptr);
    game.Engine().time().setTimeScale(1.f);
}

// The click goes by object path through the event system instead of calling the handler, so a
// renamed or moved button fails here with the detail text.
TEST_F(UIAdsTest, TheMainScreensPlusButtonOpensIt)
{
    ASSERT_TRUE(started);
    const engine::ClickResult click =
        game.Engine().events().click("UIRoot/MainRoot/UIMain/transUITop/MoneyFrame/btnAddMoney");
    ASSERT_TRUE(click) << click.detail;
    EXPECT_NE(Shown<UIAds>(EUITYPE::UIAds), nullptr);
}

TEST_F(UIAdsTest, TheDriverScriptTakesOneGrantFromThePlusButton)
{
    ASSERT_TRUE(started);
    ASSERT_NE(row, nullptr);
    // The driver advances the game through this callback, so its waits move the fixture's own
    // game.
    app::ScriptDriver driver(game.Engine(), [this] { game.Tick(); });
    std::ifstream script(DS_SOURCE_DIR "/scripts/money_offer.jsonl");
    ASSERT_TRUE(script) << "scripts/money_offer.jsonl";
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and # lines give no answer, so the indices below count commands and not
        // lines of the script.
        if (line.empty() || line.front() == '#') continue;
        answers.push_back(nlohmann::json::parse(driver.Answer(line)));
        EXPECT_TRUE(answers.back().value("ok", false)) << line << " -> " << answers.back().dump();
    }
    // Checked before the fixed indices are used; adding or removing a command in the script means
    // renumbering them.
    ASSERT_EQ(answers.size(), 15u);
    const float grant = UIAds::Grant();
    ASSERT_GT(grant, 0.f);
    EXPECT_EQ(answers[5]["text"], "X" + GF::GFUtil::Instance().FormatCurrency(grant, 2));
    // Compares the money read before the take with the money read after the popup is gone, which
    // must differ by one grant.
    EXPECT_FLOAT_EQ(answers[11]["money"].get<float>() - answers[7]["money"].get<float>(), grant);
    EXPECT_EQ(answers[12]["value"], static_cast<int>(row->Parameter1) - 1);
    EXPECT_EQ(answers[13]["value"], "03/15/2026");
    EXPECT_NE(answers[4]["panels"].dump().find("UIAds"), std::string::npos) << "opened";
    EXPECT_EQ(answers[10]["panels"].dump().find("UIAds"), std::string::npos) << "closed";
}

}  // namespace
