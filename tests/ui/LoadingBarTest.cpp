// The loading panel alone on the real template: the bar's timing against the moments the
// client gets ready, "InitOver" comes and the age notice opens and closes.
#include "support/EngineTest.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "ui/main/UILoading.h"
#include "ui/main/UiMainTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LoadingBarTest : public testsupport::EngineTest {
protected:
    LoadingBarTest() { Build(); }
    ~LoadingBarTest() override
    {
        engine.reset();
        AssetManager::ResetForTests();
        MyClient::ResetStaticsForTests();
        GF::MVC::Facade::ResetForTests();
    }

    // A fresh engine on the real content with the interface root the launch scene holds.
    void Build()
    {
        engine.reset();
        GF::MVC::Facade::ResetForTests();
        GF::MVC::Controller::ResetForTests();
        MyClient::ResetStaticsForTests();
        engine::EngineSettings s = settings();
        s.platform.contentRoot = DS_CONTENT_DIR;
        engine = std::make_unique<engine::Engine>(s);
        GF::GameLauncher::RegisterGameTypes();
        registerUiMainTypes(engine::TypeRegistry::instance());
        AssetManager::ResetForTests();
        AssetManager::Instance().Init();
        engine::Scene::Batch batch(scene());
        engine::GameObject& root = scene().createObject("UIRoot");
        scene().createObject("UICamera", &root).addComponent<engine::Camera>();
        for (const char* layer : {"MainRoot", "MiddleRoot", "TipRoot"}) scene().createObject(layer, &root);
        root.addComponent<UIRoot>();
        root.addComponent<UIManager>();
    }

    UILoading* Loading() const { return dynamic_cast<UILoading*>(UIManager::Instance->GetUI(EUITYPE::UILoading)); }
    static void InitOver() { GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::InitOver); }
};

// Seconds from the client getting ready; a negative time is before it, -100 never.
struct BarCase {
    const char* name;
    float initOver;
    float ageOpen;
    float ageClose;
    float closesAt;  // -1: still open at the end
};

TEST_F(LoadingBarTest, TheBarFillsInThirtySecondsOrFifteenTimesFasterOnceTheMapIsSetUp)
{
    const BarCase cases[] = {
        {"map set up after 3 s", 3.f, -100.f, -100.f, 4.8f},
        {"map set up at once", 0.f, -100.f, -100.f, 2.f},
        {"map set up after the bar is full", 35.f, -100.f, -100.f, 35.f},
        {"map never set up", -100.f, -100.f, -100.f, -1.f},
        // Decided: nothing is left to wait for, so the bar runs fast from its start.
        {"map set up before the client is ready", -1.f, -100.f, -100.f, 2.f},
        // Paused from 1 s to the end of the closing tween (5.25 s), then 29 s left at 15x.
        {"age notice across the set-up", 3.f, 1.f, 5.f, 5.25f + 29.f / 15.f},
        // Paused from 1 s to 3.25 s before the set-up at 10 s: 19.75 s of normal speed left by then.
        {"age notice before the set-up", 10.f, 1.f, 3.f, 10.f + (30.f - 1.f - (10.f - 3.25f)) / 15.f},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        UIManager::Instance->OpenUI(EUITYPE::UILoading);
        UILoading* panel = Loading();
        ASSERT_NE(panel, nullptr);
        engine::Image* bar = panel->imgProgress.get();
        ASSERT_NE(bar, nullptr);

        const float step = engine->frameStep();
        float t = -2.f;  // the client gets ready at 0
        float closed = -1.f;
        bool ageOpened = false, ageClosed = false, overSent = false;
        while (t < 40.f && closed < 0.f) {
            if (!MyClient::IsReady && t >= 0.f) MyClient::IsReady = true;
            if (!overSent && c.initOver > -100.f && t >= c.initOver) {
                overSent = true;
                InitOver();
            }
            if (!ageOpened && c.ageOpen > -100.f && t >= c.ageOpen) {
                ageOpened = true;
                Loading()->OnAgeClick();
            }
            if (!ageClosed && c.ageClose > -100.f && t >= c.ageClose) {
                ageClosed = true;
                Loading()->OnCloseClick();
            }
            engine->tick();
            t += step;
            if (!Loading()) closed = t;
        }
        if (c.closesAt < 0.f) {
            EXPECT_LT(closed, 0.f);
            ASSERT_NE(Loading(), nullptr);
            EXPECT_FLOAT_EQ(Loading()->imgProgress->fillAmount(), 1.f);
            EXPECT_EQ(Loading()->txtProgress->text(), "100%");
        } else {
            EXPECT_NEAR(closed, c.closesAt, 0.1f);
        }
    }
}

TEST_F(LoadingBarTest, TheProgressTextFollowsTheFill)
{
    UIManager::Instance->OpenUI(EUITYPE::UILoading);
    MyClient::IsReady = true;
    engine->run(3.f);
    // 3 s of 30: a tenth, give or take the frame the bar started in.
    EXPECT_NEAR(Loading()->imgProgress->fillAmount(), 0.1f, 0.005f);
    const std::string text = Loading()->txtProgress->text();
    EXPECT_TRUE(text == "10%" || text == "9%") << text;
}

TEST_F(LoadingBarTest, TheWipeKeepsExactlyItsMarkers)
{
    engine::Prefs& prefs = engine->platform().prefs();
    prefs.setInt("af_loading_start_first", 7);
    prefs.setString("af_ad_complete", "yes");
    prefs.setInt("Map1Money", 5000);
    prefs.setInt("GUIDE_", 1);
    prefs.setFloat("UITop", 1.f);
    UILoading::WipeFirstRun(prefs);
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"af_ad_complete", "af_loading_start_first"}));
    EXPECT_EQ(prefs.getInt("af_loading_start_first"), 1);
    EXPECT_EQ(prefs.getInt("af_ad_complete"), 1);

    UILoading::WipeFirstRun(prefs);
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"af_ad_complete", "af_loading_start_first"}));
    prefs.deleteAll();
    prefs.setInt("af_login_first", 3);
    UILoading::WipeFirstRun(prefs);
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"af_login_first"}));
}

}  // namespace
