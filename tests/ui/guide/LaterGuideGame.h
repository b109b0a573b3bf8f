#pragma once

// The real game on map 1 past its first run, for the guides a later situation asks for: a guide
// is requested as its requester would, its texts are waited for and the overlay or the hand is
// tapped where a player would tap.
#include "tests/ui/UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/client/MyClient.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/guide/UIGuide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace guidetest {

inline uitest::UiGame::Options LaterOptions(std::map<std::string, int> stored = {})
{
    uitest::UiGame::Options options;
    // Past the first and fifth star's guides (a build's experience would ask for them) and the
    // tutorial's shaped staff candidates.
    stored.emplace("StarGuide1", 1);
    stored.emplace("StarGuide2", 1);
    stored.emplace("Guide4New", 20);
    options.stored = std::move(stored);
    options.now = engine::DateTime{2026, 3, 15, 12, 0, 0, 0};
    return options;
}

class LaterGuideTest : public ::testing::Test {
public:
    explicit LaterGuideTest(uitest::UiGame::Options options = LaterOptions()) : game(options)
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return uitest::UiGame::Loading() == nullptr; }, 30.f);
        // The start popups and their close go before a guide is asked for.
        game.RunFor(1.f);
    }

    static UIGuide* Guide() { return uitest::UiGame::Panel<UIGuide>(EUITYPE::UIGuide); }
    template <class P>
    static P* Shown(EUITYPE type)
    {
        return uitest::UiGame::Panel<P>(type);
    }

    // The guide as its requester asks for it; the panel once it is open.
    UIGuide* Request(int type, engine::GameObject* handed = nullptr)
    {
        game.Manager().ShowGuide(type, handed);
        game.RunUntil([] { return Guide() != nullptr; }, 5.f);
        return Guide();
    }

    // The text of a step once it is written and the overlay may be tapped ("" when it never is).
    std::string WrittenText()
    {
        if (!game.RunUntil([] { return Guide() && Guide()->canNext; }, 15.f)) return "";
        return Guide()->txt ? Guide()->txt->text() : "";
    }
    static std::string Text(const std::string& id)
    {
        const MyClient* client = MyClient::Instance.get();
        return client ? client->GetLocalization(id) : id;
    }
    // Waits for the text, then taps the overlay away from the hand.
    void Next()
    {
        ASSERT_TRUE(game.RunUntil([] { return Guide() && Guide()->canNext; }, 15.f));
        TapAt({40.f, 40.f});
    }

    static engine::GameObject* Hand()
    {
        UIGuide* guide = Guide();
        return guide && guide->btnGuide && guide->btnGuide->gameObject().activeInHierarchy() ? &guide->btnGuide->gameObject()
                                                                                               : nullptr;
    }
    // The hand once it shows, on the target's world position (the interface's world is the screen).
    ::testing::AssertionResult HandOn(const engine::GameObject* target)
    {
        if (!target) return ::testing::AssertionFailure() << "no target";
        if (!game.RunUntil([] { return Hand() != nullptr; }, 5.f)) return ::testing::AssertionFailure() << "no hand";
        game.Tick();
        const engine::Vector3 hand = Hand()->transform().position();
        const engine::Vector3 at = target->transform().position();
        if (std::abs(hand.x - at.x) > 1.f || std::abs(hand.y - at.y) > 1.f)
            return ::testing::AssertionFailure() << "hand at " << hand.x << "," << hand.y << ", target at " << at.x << "," << at.y;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult HandOn(const engine::Button* target) { return HandOn(target ? &target->gameObject() : nullptr); }
    // Taps the hand where it is, as a player's finger would.
    void TapHand()
    {
        ASSERT_TRUE(game.RunUntil([] { return Hand() != nullptr; }, 5.f));
        const engine::Vector3 at = Hand()->transform().position();
        TapAt({at.x, at.y});
    }
    void TapAt(engine::Vector2 screen)
    {
        game.Engine().input().tap(screen);
        game.Tick(2);
    }
    bool GuideGone(float seconds = 3.f)
    {
        return game.RunUntil([] { return Guide() == nullptr; }, seconds);
    }
    static GF::Building* Building(const char* name) { return GF::Map::Instance ? GF::Map::Instance->FindBuilding(name) : nullptr; }
    void Build(const char* name)
    {
        GF::Building* b = Building(name);
        ASSERT_NE(b, nullptr) << name;
        game.Manager().AddMoney(1e7f);
        if (b->Level <= 0) b->Unlock();
        game.Tick(2);
    }

    uitest::UiGame game;
    bool started = false;
};

}  // namespace guidetest
