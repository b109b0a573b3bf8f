// The staff market: candidates per building and their renewal, hire, dismissal and re-hire,
// the refresh modes, and what a killed session leaves in the store.
#include "StaffGame.h"

#include "../../support/ChildProcess.h"
#include "data/DataManager.h"
#include "data/JsonRecord.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/management/UIEquipmentLevelUp.h"

#include <signal.h>

#include <filesystem>
#include <optional>

namespace {

using stafftest::StaffGame;

// Checks the staff market against a running game and against what it writes to the preference
// store. Most tests open the market for a post of the office, act through its cards or buttons,
// then read the candidate list back from the store and compare it with the panel. Candidates,
// renewal time and refresh mode are stored per building, under keys that begin with the building's
// GUID, while the hired member is stored under the post's GUID. A hire closes the market, so a
// test that goes on has to open it again and fetch new cards. One test runs its session in a child
// process to see what survives a sudden end.
struct SaleStaffList {
    std::vector<GF::StaffData> Data;
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Data", self.Data);
    }
};

// A missing or unreadable list comes back empty, so callers check for three entries before they
// index into it.
std::vector<GF::StaffData> Stored(engine::Prefs& prefs, const std::string& bid)
{
    auto list = GF::JsonRecord::Parse<SaleStaffList>(prefs.getString(bid + "SaleStaff"));
    return list ? list->Data : std::vector<GF::StaffData>{};
}

// A cycle lasts 14400 seconds. Nine hours after the start, 14400 - 32400 gives -18000, and adding
// whole cycles until the value is no longer negative gives 10800, three hours left. A full 14400
// stays as it is, so the wrapped range includes both ends.
TEST(UISatffMarketTime, RemainingSecondsAndTheirWrapNeverOverflow)
{
    // Ticks are finer than seconds, which lets the cases fall half a second to either side of the
    // end. Both must give 0, so the division truncates toward zero rather than rounding down.
    constexpr int64_t s = engine::DateTime::TicksPerSecond;
    const int64_t now = engine::DateTime{2026, 3, 15, 12, 0, 0, 0}.ticks();
    struct Case {
        int64_t start;
        int64_t remaining;
        int wrapped;
    };
    const Case cases[] = {
        {now, 14400, 14400},
        {now - 14400 * s + s / 2, 0, 0},       // half a second before the end truncates to 0
        {now - 14400 * s - s / 2, 0, 0},       // and half a second after it
        {now - 9 * 3600 * s, -5 * 3600, 3 * 3600},
        {0, -(now / s) + 14400, UISatffMarket::WrapIntoCycle(-(now / s) + 14400)},  // year 1
    };
    for (const Case& c : cases) {
        // From year 1 the remaining time is about -64 billion seconds, beyond 32 bits, so it has
        // to stay in 64 bits until it is wrapped.
        EXPECT_EQ(UISatffMarket::RemainingSeconds(c.start, now), c.remaining) << c.start;
        const int w = UISatffMarket::WrapIntoCycle(c.remaining);
        EXPECT_EQ(w, c.wrapped);
        // For the year 1 case the expected wrap comes from the function itself, so these bounds
        // are what really test its result.
        EXPECT_GE(w, 0);
        EXPECT_LE(w, 14400);
    }
    EXPECT_EQ(UISatffMarket::FormatCountdown(14400), "04:00:00");
    EXPECT_EQ(UISatffMarket::FormatCountdown(14399), "03:59:59");
    // A negative remainder prints as zero, not with a sign.
    EXPECT_EQ(UISatffMarket::FormatCountdown(-3), "00:00:00");
}

TEST_F(StaffGame, FirstOpeningMakesThreeCandidatesStoredAtOnceAndCountsDownFromFourHours)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    UISatffMarket* market = OpenMarket(*posts[0]);
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(Cards(*market).size(), 3u);
    const auto stored = Stored(game.Prefs(), Office()->GUID);
    ASSERT_EQ(stored.size(), 3u);
    for (const auto& s : stored) EXPECT_FALSE(s.Name.empty());
    // The start of the cycle is stored as a decimal tick count, here exactly the noon the game
    // clock is set to.
    EXPECT_EQ(game.Prefs().getString(Office()->GUID + "RefreshTime"), std::to_string(stafftest::kNoon.ticks()));
    EXPECT_EQ(market->txtCD->text(), "04:00:00");
    // Slightly more than a second, so the countdown must pass one whole second and no more.
    game.RunFor(1.1f);
    EXPECT_EQ(market->txtCD->text(), "03:59:59");
}

TEST_F(StaffGame, StoredRenewalTimesAtOpening)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    const std::string bid = Office()->GUID;
    const int64_t noon = stafftest::kNoon.ticks();
    struct Case {
        const char* what;
        std::string stored;  // empty: absent
        bool renewed;
        const char* shown;
    };
    // One and nine hours ago both show three hours left, since 9 - 2 * 4 = 1 hour into a cycle;
    // what separates them is whether the candidates were replaced. Text that is not a number keeps
    // the candidates and starts a full countdown.
    const Case cases[] = {
        {"one hour ago", std::to_string(noon - 3600LL * engine::DateTime::TicksPerSecond), false, "03:00:00"},
        {"nine hours ago", std::to_string(noon - 9 * 3600LL * engine::DateTime::TicksPerSecond), true, "03:00:00"},
        {"the start of the calendar", "0", true, nullptr},
        {"not a number", "12x", false, "04:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first opening makes sure a candidate list is stored, so the second has something to
        // keep or replace.
        UISatffMarket* first = OpenMarket(*posts[0]);
        ASSERT_NE(first, nullptr);
        first->Close();
        game.RunFor(0.4f);
        const auto before = Stored(game.Prefs(), bid);
        // Written while the market is closed, because the stored time is judged at the next
        // opening.
        game.Prefs().setString(bid + "RefreshTime", c.stored);
        UISatffMarket* market = OpenMarket(*posts[0]);
        ASSERT_NE(market, nullptr);
        const auto after = Stored(game.Prefs(), bid);
        ASSERT_EQ(after.size(), 3u);
        // The first candidate's name serves as the sign of a renewal.
        EXPECT_EQ(after[0].Name != before[0].Name, c.renewed);
        if (c.shown) {
            EXPECT_EQ(market->txtCD->text(), c.shown);
        }
        // Also covers the calendar start case, whose exact countdown is not spelled out.
        EXPECT_LE(market->offsetTime, UISatffMarket::kCycleSeconds);
        EXPECT_GE(market->offsetTime, 0);
        market->Close();
        game.RunFor(0.4f);
    }
}

// Follows one post through hire, dismissal and a second hire. Dismissal clears the stored record
// and the card at once but leaves the figure on the map, so the second hire has to remove it or
// two members would stand at one post.
TEST_F(StaffGame, HireDismissAndRehireKeepOneMemberAtThePost)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    GF::Equipment& post = *posts[0];
    const std::string bid = Office()->GUID;

    UISatffMarket* market = OpenMarket(post);
    ASSERT_NE(market, nullptr);
    const float money = game.Manager().GetMoney();
    const std::string first = HireFirst(*market);
    ASSERT_FALSE(first.empty());
    EXPECT_LT(game.Manager().GetMoney(), money);
    EXPECT_EQ(Market(), nullptr) << "the market closes by itself after a hire";
    ASSERT_NE(post.Staff.get(), nullptr);
    EXPECT_EQ(post.Staff->SD.Name, first);
    EXPECT_EQ(MembersAt(post), 1);
    EXPECT_TRUE(game.Prefs().hasKey(post.GUID + "CurStaff"));
    const auto afterHire = Stored(game.Prefs(), bid);
    ASSERT_EQ(afterHire.size(), 3u);
    // The list keeps its three places after a hire; an empty name marks the one that was taken.
    EXPECT_TRUE(afterHire[0].Name.empty()) << "the hired candidate's card stays empty";

    market = OpenMarket(post);
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->Cur->gameObject().activeSelf());
    EXPECT_FALSE(Cards(*market)[0]->hasStaff);
    // The market stays open after a dismissal, which is why the second hire below can use the same
    // pointer.
    market->OnFireClick();
    EXPECT_FALSE(game.Prefs().hasKey(post.GUID + "CurStaff"));
    EXPECT_FALSE(market->Cur->gameObject().activeSelf());
    EXPECT_TRUE(market->objNoStaff->activeSelf());
    EXPECT_EQ(MembersAt(post), 1) << "the dismissed member stays until the map is loaded again";

    const std::string second = HireFirst(*market);
    ASSERT_FALSE(second.empty());
    ASSERT_NE(post.Staff.get(), nullptr);
    EXPECT_EQ(post.Staff->SD.Name, second);
    EXPECT_EQ(MembersAt(post), 1) << "the re-hire replaces the member still standing there";
}

// A refresh steps the building's mode 3, 2, 1 and back to 3, and the step from 1 brings the
// five-star candidate. Modes outside that range, such as 7 or 0, go to 3 without one. The first
// refresh of the whole game leaves the mode at 3.
TEST_F(StaffGame, RefreshByOfferStepsTheModeAndBringsAFiveStarAtModeOne)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    const std::string bid = Office()->GUID;
    struct Case {
        std::optional<int> mode;  // stored for the building; absent: the configured 3
        bool modeKeySeen;         // "StaffMarketMode" stored before (not the game's first refresh)
        int after;
        bool fiveStarFirst;
    };
    const Case cases[] = {
        {std::nullopt, false, 3, false}, {3, true, 2, false}, {2, true, 1, false},
        {1, true, 3, true},              {7, true, 3, false}, {0, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode ? *c.mode : -1);
        // Two keys share a name: with the building's GUID in front it holds that building's mode,
        // without it the mark that the game has refreshed before. Both are set before the market
        // opens.
        if (c.mode)
            game.Prefs().setInt(bid + "StaffMarketMode", *c.mode);
        else
            game.Prefs().deleteKey(bid + "StaffMarketMode");
        if (c.modeKeySeen)
            game.Prefs().setInt("StaffMarketMode", 1);
        else
            game.Prefs().deleteKey("StaffMarketMode");
        UISatffMarket* market = OpenMarket(*posts[0]);
        ASSERT_NE(market, nullptr);
        market->OnRefreshClick();
        // The default of 3 means an absent key also counts as mode 3, so the first case passes
        // whether or not the mode is written.
        const int stored = game.Prefs().getInt(bid + "StaffMarketMode", 3);
        EXPECT_EQ(stored, c.after);
        const auto list = Stored(game.Prefs(), bid);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].Star == 5, c.fiveStarFirst);
        if (c.fiveStarFirst) {
            EXPECT_EQ(list[0].Cost, 300);
            EXPECT_EQ(list[0].CostType, 1);
            // The five-star candidate is an exception for the first place; the other two stay
            // within the school's stars.
            EXPECT_LE(list[1].Star, game.Manager().GetStarCount());
            EXPECT_LE(list[2].Star, game.Manager().GetStarCount());
        }
        EXPECT_EQ(game.Prefs().getInt("StaffMarketMode", 0), 1);
        EXPECT_EQ(game.Prefs().getInt("SuperStaff", 0), 0);
        EXPECT_EQ(market->txtCD->text(), "04:00:00");
        market->Close();
        game.RunFor(0.4f);
    }
}

TEST_F(StaffGame, AModeOutsideOneToThreeShowsNoPicture)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    for (int mode : {0, 4, 7, -1}) {
        SCOPED_TRACE(mode);
        game.Prefs().setInt(Office()->GUID + "StaffMarketMode", mode);
        UISatffMarket* market = OpenMarket(*posts[0]);
        ASSERT_NE(market, nullptr);
        ASSERT_EQ(market->star.size(), 3u);
        // Compares sprite pointers: the picture must be none of the three star sprites.
        for (const auto& s : market->star) EXPECT_NE(market->imgTips->sprite().get(), s.get());
        market->Close();
        game.RunFor(0.4f);
    }
}

// Puts a five-star member in the store first, so the candidate on the first card is a step down.
// The first click may only raise the question: the card keeps its candidate and the money is
// untouched. The second click hires.
TEST_F(StaffGame, ACheaperCandidateThanTheMemberAsksOnceThenHires)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    GF::StaffData best(Office()->GUID, posts[0]->GUID, 7);
    best.Star = 5;
    // Stored before the market opens, so the member is there when the market compares candidates
    // with it.
    game.Prefs().setString(posts[0]->GUID + "CurStaff", GF::JsonRecord::Write(best));
    UISatffMarket* market = OpenMarket(*posts[0]);
    ASSERT_NE(market, nullptr);
    StaffMarketItem* card = Cards(*market)[0];
    // The question is asked for a lesser candidate, so the test depends on this card having fewer
    // stars.
    ASSERT_LT(card->_staff.Star, 5);
    const float money = game.Manager().GetMoney();
    card->OnBuyClick();
    EXPECT_TRUE(card->hasStaff);
    EXPECT_TRUE(card->hasTips);
    EXPECT_EQ(game.Manager().GetMoney(), money);
    card->OnBuyClick();
    EXPECT_FALSE(card->hasStaff);
}

TEST(UISatffMarketKill, AHiredCandidateStaysTakenAfterTheSessionIsKilled)
{
    std::filesystem::path folder;
    std::string bid;
    std::string hired;
    const std::string report = testsupport::InChild([](int) {
        // The fixture is created by hand inside the child, so TestBody is overridden to make the
        // class concrete; the work is in Run.
        struct Session : StaffGame {
            void TestBody() override {}
            std::string Run()
            {
                // The early returns carry no folder or hired line, so the parent's assertions fail
                // and print the reason.
                if (!started) return "not started\n";
                const auto posts = OfficePosts();
                if (posts.empty()) return "no post\n";
                UISatffMarket* market = OpenMarket(*posts[0]);
                if (!market) return "no market\n";
                StaffMarketItem* card = Cards(*market)[0];
                const std::string name = card->_staff.Name;
                card->OnBuyClick();
                // The card still has its candidate if the first click merely asked, so a second
                // click confirms the hire.
                if (card->hasStaff) card->OnBuyClick();
                // Killed while the market is still open: nothing runs on the way out.
                return "folder " + game.Engine().platform().dataFolder().string() + "\nbid " + Office()->GUID +
                       "\nhired " + name + "\n";
            }
        };
        // Never destroyed: the child ends like a killed app, with nothing run on the way out.
        auto* session = new Session;
        const std::string text = session->Run();
        // Buffered output is flushed by hand because the child does not go through a normal
        // shutdown.
        std::fflush(nullptr);
        return text;
    });
    testsupport::ForEachReportLine(report, [&](const std::string& kind, std::istringstream& rest) {
        std::string value;
        // Leading blanks are skipped, then the rest of the line is taken whole, so a path or name
        // containing spaces survives.
        std::getline(rest >> std::ws, value);
        if (kind == "folder") folder = value;
        if (kind == "bid") bid = value;
        if (kind == "hired") hired = value;
    });
    ASSERT_FALSE(folder.empty()) << report;
    ASSERT_FALSE(hired.empty()) << report;
    {
        // Opened in a scope of its own, so the store is released before its folder is deleted.
        auto prefs = engine::Prefs::open(folder / "prefs.db");
        const auto list = Stored(*prefs, bid);
        ASSERT_EQ(list.size(), 3u);
        for (const auto& s : list) EXPECT_NE(s.Name, hired) << "the hired candidate is on sale again";
        EXPECT_TRUE(list[0].Name.empty());
    }
    std::error_code ec;
    // The error code overload keeps a failed cleanup from throwing.
    std::filesystem::remove_all(folder, ec);
}

// Names are held while in use, and a renewal must give back those of the candidates it drops.
// Before the renewals the member and two candidates hold names; afterwards the member and three
// candidates do, hence one more however many rounds have run.
TEST_F(StaffGame, ARenewalFreesTheNamesOfTheCandidatesItReplacesAndKeepsTheMembers)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    UISatffMarket* market = OpenMarket(*posts[0]);
    ASSERT_NE(market, nullptr);
    const std::string member = HireFirst(*market);
    ASSERT_FALSE(member.empty());
    market = OpenMarket(*posts[0]);
    ASSERT_NE(market, nullptr);
    // A reference to the live list, so the counts taken after the renewals see its new contents.
    const std::vector<std::string>& inUse = GF::DataManager::Instance()._dicNames;
    const auto count = [&](const std::string& name) { return std::count(inUse.begin(), inUse.end(), name); };
    const std::size_t before = inUse.size();
    std::vector<std::string> replaced;
    for (const GF::StaffData& s : market->staffs)
        if (!s.Name.empty()) replaced.push_back(s.Name);
    ASSERT_EQ(replaced.size(), 2u) << "two candidates left beside the hired one";
    // Twenty rounds make a leak plain: names that were not given back would pile up with each one.
    for (int round = 0; round < 20; ++round) market->Refresh(true);
    EXPECT_EQ(inUse.size(), before + 1) << "names in use: the member, the three candidates on offer";
    EXPECT_EQ(count(member), 1);
    for (const GF::StaffData& s : market->staffs) EXPECT_GE(count(s.Name), 1) << s.Name;
    for (const std::string& name : replaced) {
        // A freed name may be drawn again, so a replaced candidate's name is checked only if it is
        // not on offer now.
        const bool onOffer = std::any_of(market->staffs.begin(), market->staffs.end(),
                                         [&](const GF::StaffData& s) { return s.Name == name; });
        if (!onOffer && name != member) {
            EXPECT_EQ(count(name), 0) << name << " is still held";
        }
    }
    const std::string stored = game.Prefs().getString("DicName0");
    EXPECT_NE(stored.find(member), std::string::npos) << "the saved list keeps the member";
}

// The names every active text on the screen shows.
std::vector<std::string> ShownTexts(const engine::Scene& scene)
{
    std::vector<std::string> shown;
    scene.forEachObject([&](engine::GameObject& object) {
        if (const auto* text = object.getComponent<engine::Text>()) shown.push_back(text->text());
    }, false);
    return shown;
}

// Replaces a member while the facility panel is open behind the market, and reads all visible
// texts frame by frame. The old name must vanish with the hire itself, not when the market closes.
TEST_F(StaffGame, AReplacementHireNamesOnlyTheNewcomerFromTheHireOn)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    GF::Equipment& post = *posts[0];
    UISatffMarket* market = OpenMarket(post);
    ASSERT_NE(market, nullptr);
    const std::string old = HireFirst(*market);
    ASSERT_FALSE(old.empty());

    // The facility panel on the post's staff tab, the market opened from its change-staff button.
    UIManager::Instance->OpenUI(EUITYPE::UIEquipmentLevelUp,
                                {GF::MVC::NotificationValue(Office()), GF::MVC::NotificationValue(&post), 1});
    game.RunFor(0.3f);
    auto* panel = uitest::UiGame::Panel<UIEquipmentLevelUp>(EUITYPE::UIEquipmentLevelUp);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->txtSatffName->text(), old);
    panel->ChangeStaff();
    game.RunFor(0.3f);
    market = Market();
    ASSERT_NE(market, nullptr);
    StaffMarketItem* card = nullptr;
    // Takes the first card that still has a candidate and whose name differs from the old
    // member's, so the two names can be told apart on screen.
    for (StaffMarketItem* c : Cards(*market))
        if (c->hasStaff && c->_staff.Name != old && !card) card = c;
    ASSERT_NE(card, nullptr);
    const std::string newcomer = card->_staff.Name;
    card->OnBuyClick();
    if (card->hasStaff) card->OnBuyClick();  // a cheaper candidate asks once

    // Every frame from the hire until well after the market has gone.
    bool newcomerShown = false;
    // The texts are read before the tick, so frame 0 is the state the click itself left behind.
    for (int frame = 0; frame < 45; ++frame) {
        const std::vector<std::string> shown = ShownTexts(game.Engine().scene());
        EXPECT_EQ(std::count(shown.begin(), shown.end(), old), 0) << "the old name is shown " << frame << " frames on";
        // Remembers a single sighting, since the newcomer's name need not be visible in all 45
        // frames.
        newcomerShown = newcomerShown || std::count(shown.begin(), shown.end(), newcomer) > 0;
        game.Tick();
    }
    EXPECT_TRUE(newcomerShown);
    EXPECT_EQ(Market(), nullptr);
    EXPECT_EQ(panel->txtSatffName->text(), newcomer);
    ASSERT_NE(post.Staff.get(), nullptr);
    EXPECT_EQ(post.Staff->SD.Name, newcomer);
    EXPECT_EQ(MembersAt(post), 1);
}

}  // namespace
