#pragma once

// Map events over the panel fixtures: a game manager, a map whose total gain a test sets, the
// normal-event record of the god of wealth, a map camera looking straight down, and taps played
// through the engine's world taps.
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "framework/client/MyClient.h"
#include "framework/ui/PanelTestFixture.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eventstest {

// A facility whose income per minute a test chooses.
class FixedGainBuilding : public GF::Building {
public:
    float fixedGain = 0.f;
    void UpdateGain() override { Gain = fixedGain; }
};

class EventsTest : public paneltest::PanelTest {
protected:
    EventsTest()
    {
        MyClient::SceneIndex = 0;
        savedEvents = GF::DataManager::Instance().normalEventDatas;
        GF::NormalEventData god;
        god.EventId = "3";
        god.RewardNumber = 2.f;
        GF::DataManager::Instance().normalEventDatas = {god};
        manager_ = &scene().createObject("GameManager").addComponent<GameManager>();
        map = &scene().createObject("Map").addComponent<GF::Map>();
        gainer = &scene().createObject("School").addComponent<FixedGainBuilding>();
        gainer->Level = 1;
        map->Buildings.emplace_back(gainer);
        engine::GameObject& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 50, 0});
        cam.transform().setLocalEulerAngles({90, 0, 0});
        camera = &cam.addComponent<engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(40);
    }
    ~EventsTest() override { GF::DataManager::Instance().normalEventDatas = savedEvents; }

    void setGain(float perMinute) { gainer->fixedGain = perMinute; }
    void setStars(int stars) { manager_->SetStarCount(stars); }
    float money() const { return manager_->Money(); }
    engine::Prefs& prefs() { return engine->platform().prefs(); }

    // A tap target at a world point: a 4 m box.
    engine::GameObject& target(const char* name, engine::Vector3 at)
    {
        engine::GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().setSize({4, 4, 4});
        return o;
    }
    // A press and release over the object's position, as a player's quick tap.
    void tap(const engine::GameObject& o)
    {
        const engine::Vector3 s = camera->worldToScreenPoint(o.transform().position());
        engine->input().pressPointer(0, {s.x, s.y});
        frames(1);
        engine->input().releasePointer(0, {s.x, s.y});
        frames(1);
    }
    // Frames of 1/30 s of real time for `seconds`.
    void runReal(float seconds) { frames(static_cast<int>(std::lround(seconds * 30.f))); }

    GameManager* manager_ = nullptr;
    GF::Map* map = nullptr;
    FixedGainBuilding* gainer = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<GF::NormalEventData> savedEvents;
};

}  // namespace eventstest
