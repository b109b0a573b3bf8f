// The hub's cards and tiles: which cards are open, the covers that keep a closed card's play
// button from a tap, and the tiles' locks and progress.
#include "HubGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/client/MyClient.h"
#include "minigames/hub/MiniGameItem.h"

#include <initializer_list>
#include <string>

namespace {

using hubtest::HubGame;

// Adds selective clearing of stored progress, so one test can run many unlock states against the
// same open hub.
class CardsTest : public HubGame {
protected:
    // Deletes the stored keys that begin with one of the prefixes. rfind with position 0 can match
    // at the start only, so "ST" removes both "ST1" and "ST_31" but leaves "MGHP" alone.
    void Forget(std::initializer_list<const char*> prefixes)
    {
        for (const std::string& key : Prefs().keys())
            for (const char* prefix : prefixes)
                if (key.rfind(prefix, 0) == 0) Prefs().deleteKey(key);
    }
};

// A card's own ST key or that of the card before opens it. Driving keys are "ST" plus the card
// number, bulldozer keys "ST_3" plus the number, so "ST_35" is bulldozer card 5. From bulldozer
// card 6 on, UnlockMap3 is needed as well, even for a card already done. The tick follows the
// PassMiniGame key alone, which is why a skipped card is open without one.
TEST_F(CardsTest, ACardIsOpenWhenItOrTheOneBeforeIsDoneAndLateBulldozerCardsWaitForTheThirdMap)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        int gameType;
        // Counted from 1, hence the minus one wherever it indexes a list.
        int card;
        std::vector<const char*> stored;
        bool open;
        // The lock stands for an earlier card not done, the cover for the missing third map; no
        // case shows both.
        bool lock;
        bool cover;
        bool tick;
    };
    const Case cases[] = {
        {"driving 1 is always open", 1, 1, {}, true, false, false, false},
        {"driving 2 waits for 1", 1, 2, {}, false, true, false, false},
        {"driving 2 after 1", 1, 2, {"ST1"}, true, false, false, false},
        {"driving 3 won", 1, 3, {"ST3", "PassMiniGame3"}, true, false, false, true},
        {"driving 3 skipped: done, no tick", 1, 3, {"ST3"}, true, false, false, false},
        {"bulldozer keys are its own", 3, 2, {"ST1", "PassMiniGame1"}, false, true, false, false},
        {"bulldozer 2 after its 1", 3, 2, {"ST_31"}, true, false, false, false},
        {"bulldozer 5 needs no third map", 3, 5, {"ST_34"}, true, false, false, false},
        {"bulldozer 6 without the third map", 3, 6, {"ST_35"}, false, false, true, false},
        {"bulldozer 6 with the third map", 3, 6, {"ST_35", "UnlockMap3"}, true, false, false, false},
        {"bulldozer 7 done but the third map locked", 3, 7, {"ST_37", "PassMiniGame_37"}, false, false, true, true},
    };
    UIMiniGame& hub = OpenHub();
    ASSERT_EQ(hub.STItems.size(), GF::DataManager::Instance().config.MiniGameLevelID.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so keys left by the previous case would open cards that this
        // one expects closed.
        Forget({"ST", "PassMiniGame", "UnlockMap3"});
        for (const char* key : c.stored) Prefs().setInt(key, 1);
        // Going back to the menu and entering again makes the cards show the keys just stored.
        // Both games fill the same card objects, so the list also has to be entered through the
        // right button for the game type.
        hub.OnBackClick();
        if (c.gameType == 3)
            hub.OnST3Click();
        else
            hub.OnSTClick();
        const STItem& item = *hub.STItems[static_cast<std::size_t>(c.card - 1)];
        EXPECT_EQ(item.realId, c.card);
        EXPECT_EQ(item.gameType, c.gameType);
        // A driving card looks its level id up in the configured list, while a bulldozer card uses
        // its own number as the level.
        EXPECT_EQ(item.level, c.gameType == 3 ? c.card : GF::DataManager::Instance().config.MiniGameLevelID[c.card - 1]);
        EXPECT_EQ(item.IsOpen(), c.open);
        EXPECT_EQ(item.objLock->activeSelf(), c.lock);
        EXPECT_EQ(item.spTemp->activeSelf(), c.cover);
        EXPECT_EQ(item.tlg->isOn(), c.tick);
        EXPECT_EQ(item.txtInfo->text(), std::string(c.gameType == 3 ? "Bulldozer Level" : "Driving Level") +
                                             "-<color=#f09235><size=48>" + std::to_string(c.card) + "</size></color>");
    }
}

TEST_F(CardsTest, ALockedCardsPlayDoesNothingWhetherTappedOrCalled)
{
    ASSERT_TRUE(started);
    UIMiniGame& hub = OpenHub();
    hub.OnSTClick();
    Run(0.1f);
    STItem& locked = *hub.STItems[1];
    ASSERT_FALSE(locked.IsOpen());
    // Counted after the list is open, so that anything logged on entering stays out of the
    // comparison.
    const auto eventsBefore = game.Events().size();
    // The cover takes the tap; a call past it is refused by the card itself.
    const engine::ClickResult tap = Click(locked.btnPlay->gameObject());
    EXPECT_FALSE(tap);
    // Calls the card directly, past the button, so its own check has to refuse. The tick after it
    // gives a delayed effect the chance to show before the heart count, stored keys, events and
    // level are compared.
    locked.Play();
    game.Tick();
    EXPECT_EQ(hub.hp, 10);
    EXPECT_FALSE(Prefs().hasKey("MGHP"));
    EXPECT_EQ(game.Events().size(), eventsBefore);
    EXPECT_EQ(game.Manager().MiniGameRealLevel, 0);
    EXPECT_EQ(HeartPanel(), nullptr);

    // The open card's button takes the tap and starts the level.
    ASSERT_TRUE(Click(hub.STItems[0]->btnPlay->gameObject()));
    EXPECT_EQ(hub.hp, 9);
    // The real level is the card number; the level below it is the configured id behind that card.
    EXPECT_EQ(game.Manager().MiniGameRealLevel, 1);
    EXPECT_EQ(game.Manager().MiniGameLevel, GF::DataManager::Instance().config.MiniGameLevelID[0]);
    ASSERT_FALSE(game.Events().empty());
    EXPECT_EQ(game.Events().back(), "minigameK2_beginLv");
}

TEST_F(CardsTest, TheListOpensAtTheHighestCardWonAndTheMenuComesBack)
{
    ASSERT_TRUE(started);
    // The two games keep their highest win under separate keys, so the driving list opens three
    // card heights down and the bulldozer list one.
    Prefs().setInt("MaxLevel", 3);
    Prefs().setInt("MaxLevel_3", 1);
    UIMiniGame& hub = OpenHub();
    EXPECT_TRUE(hub.objMenu->activeSelf());
    EXPECT_FALSE(hub.objST->activeSelf());
    auto& content = *engine::RectTransform::of(*hub.objSTItem->parent());
    hub.btnSubjectTwo->onClick().invoke();
    EXPECT_TRUE(hub.objST->activeSelf());
    EXPECT_TRUE(hub.btnBack->gameObject().activeSelf());
    EXPECT_FALSE(hub.objMenu->activeSelf());
    EXPECT_FALSE(hub.btnClose->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 3 * UIMiniGame::kCardHeight);
    EXPECT_EQ(game.Events().back(), "minigameK2_entryBtn");
    hub.btnBack->onClick().invoke();
    EXPECT_TRUE(hub.objMenu->activeSelf());
    EXPECT_TRUE(hub.btnClose->gameObject().activeSelf());
    EXPECT_FALSE(hub.objST->activeSelf());
    hub.OnST3Click();
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, UIMiniGame::kCardHeight);
    EXPECT_EQ(game.Events().back(), "minigameK3_entryBtn");

    // Where the list stood comes back after another panel was over the hub.
    content.setAnchoredPosition({0.f, 270.f});
    // The offset was set by hand and not derived from a won level, so finding it again proves that
    // the position was remembered.
    RegainFocus();
    EXPECT_FLOAT_EQ(hub.ContectY, 270.f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 270.f);
}

// Stars are summed over the maps: 2 + 1 stays below four, 3 + 1 reaches it. Below four the test
// button replaces the play button on any tested day, but the locked art is shown on day 1 only.
TEST_F(CardsTest, TheBulldozerTileIsLockedBelowFourStarsAndTheTilesCountTheFirstHundredWins)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        int map1;
        int map2;
        int day;
        bool lockArt;
        bool testButton;
    };
    const Case cases[] = {
        {"three stars, first day", 2, 1, 1, true, true},
        {"four stars over two maps", 3, 1, 1, false, false},
        {"three stars, later day: open art, locked button", 2, 1, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().setInt("Map1StarCount", c.map1);
        Prefs().setInt("Map2StarCount", c.map2);
        MyClient::Day = c.day;
        // Stars and day are set before the hub opens, and the hub is closed after each case, so
        // each opening starts from the new values.
        UIMiniGame& hub = OpenHub();
        EXPECT_EQ(hub.objS3Lock->activeSelf(), c.lockArt);
        EXPECT_EQ(hub.objS3Unlock->activeSelf(), !c.lockArt);
        EXPECT_EQ(hub.btnS3Test->gameObject().activeSelf(), c.testButton);
        EXPECT_EQ(hub.btnS3Play->gameObject().activeSelf(), !c.testButton);
        CloseHub();
    }

    // Driving counts 1, 2 and 100 but not 101, which lies past the first hundred; the key with the
    // underscore belongs to the bulldozer tile.
    for (const char* key : {"PassMiniGame1", "PassMiniGame2", "PassMiniGame100", "PassMiniGame101", "PassMiniGame_33"})
        Prefs().setInt(key, 1);
    UIMiniGame& hub = OpenHub();
    const auto tiles = hub.objMenu->getComponentsInChildren<MiniGameItem>();
    ASSERT_EQ(tiles.size(), 2u);
    for (const MiniGameItem* tile : tiles) {
        SCOPED_TRACE(tile->GameType);
        // Out of a hundred levels a win is one percent, so three driving wins read "3%" and fill
        // 0.03 of the bar.
        const int won = tile->GameType == 3 ? 1 : 3;
        EXPECT_EQ(tile->txtProgress->text(), std::to_string(won) + "%");
        EXPECT_FLOAT_EQ(tile->imgProgress->fillAmount(), won / 100.f);
    }
}

}  // namespace
