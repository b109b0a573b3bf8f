#pragma once

// The real game on map 1 past its loading screen, on a wall clock the test moves, with the
// staff posts of the enrolment office at hand.
#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ManualClock.h"
#include "framework/ui/UIManager.h"
#include "simulation/controllers/Registration.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UISatffMarket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace stafftest {

inline const engine::DateTime kNoon{2026, 3, 15, 12, 0, 0, 0};

inline uitest::UiGame::Options PastTheTutorialCandidates(uitest::UiGame::Options options = {})
{
    // Past the tutorial's shaped candidates, so every batch is made by the ordinary roll.
    options.stored.emplace("Guide4New", 20);
    return options;
}

class StaffGame : public ::testing::Test {
protected:
    explicit StaffGame(uitest::UiGame::Options options = PastTheTutorialCandidates()) : game(options)
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return uitest::UiGame::Loading() == nullptr; });
        SetClock(kNoon);
        if (started) {
            game.Manager().AddMoney(1e7f);
            game.Manager().SetDiamond(1e5f);
        }
    }

    void SetClock(engine::DateTime date)
    {
        auto clock = std::make_unique<engine::ManualClock>(date);
        m_clock = clock.get();
        game.Engine().platform().setClock(std::move(clock));
    }
    void AdvanceClock(double seconds) { m_clock->advance(seconds); }

    static GF::Building* Office()
    {
        Registration* office = Registration::Instance.get();
        return office ? office->data.get() : nullptr;
    }
    // The built posts of the office that need staff.
    static std::vector<GF::Equipment*> OfficePosts()
    {
        std::vector<GF::Equipment*> posts;
        if (GF::Building* b = Office())
            for (const auto& e : b->Equipments)
                if (e && e->Level > 0 && e->NeedsStaff()) posts.push_back(e.get());
        return posts;
    }
    // Members standing at the post on the map.
    static int MembersAt(const GF::Equipment& post)
    {
        int n = 0;
        for (const auto& s : GF::Map::Instance->Staffs)
            if (s && s->SD.EID == post.GUID) ++n;
        return n;
    }

    UISatffMarket* OpenMarket(const GF::Equipment& post)
    {
        auto& panel = UIManager::Instance->OpenUI(EUITYPE::UIStaffMarket, {Office()->GUID, post.GUID});
        game.RunFor(0.3f);
        return dynamic_cast<UISatffMarket*>(&panel);
    }
    static UISatffMarket* Market() { return uitest::UiGame::Panel<UISatffMarket>(EUITYPE::UIStaffMarket); }
    // The live candidate cards, in list order (the template excluded).
    static std::vector<StaffMarketItem*> Cards(UISatffMarket& market)
    {
        std::vector<StaffMarketItem*> cards;
        engine::GameObject* list = market.ObjStaff->parent();
        for (std::size_t i = 1; i < list->childCount(); ++i)
            if (auto* card = list->child(i)->getComponent<StaffMarketItem>()) cards.push_back(card);
        return cards;
    }
    // Hires the first card that has a candidate; the market then closes by itself.
    std::string HireFirst(UISatffMarket& market)
    {
        for (StaffMarketItem* card : Cards(market))
            if (card->hasStaff) {
                const std::string name = card->_staff.Name;
                card->OnBuyClick();
                if (card->hasStaff) card->OnBuyClick();  // a cheaper candidate asks once
                game.RunFor(0.7f);
                return name;
            }
        return {};
    }

    uitest::UiGame game;
    bool started = false;

private:
    engine::ManualClock* m_clock = nullptr;
};

}  // namespace stafftest
