// The whole start-up chain on fixture content, from launch to the first map, with the device
// offline at first: the no-network panel holds the client until the player retries online.
#include "framework/FrameworkFixture.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/procedures/ProcedurePreload.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"

#include <gtest/gtest.h>

namespace {

class StartupIntegration : public frameworktest::FrameworkTest {
protected:
    StartupIntegration()
    {
        frameworktest::registerFixturePanels();
        AssetManager::ResetForTests();
    }
    ~StartupIntegration() override { AssetManager::ResetForTests(); }

    // The interface root the scene holds: camera, three layer roots, the panel manager.
    void buildInterface()
    {
        engine::Scene::Batch batch(scene());
        engine::GameObject& root = scene().createObject("UIRoot");
        scene().createObject("UICamera", &root).addComponent<engine::Camera>();
        for (const char* layer : {"MainRoot", "MiddleRoot", "TipRoot"}) scene().createObject(layer, &root);
        root.addComponent<UIRoot>();
        root.addComponent<UIManager>();
    }

    static UIBase* panel(EUITYPE type) { return UIManager::Instance ? UIManager::Instance->GetUI(type) : nullptr; }
    static frameworktest::FixtureNetCheckPanel* netCheck()
    {
        return dynamic_cast<frameworktest::FixtureNetCheckPanel*>(panel(EUITYPE::UINetCheck));
    }
};

}  // namespace

TEST_F(StartupIntegration, OfflineStartWaitsForRetryThenEntersTheFirstMap)
{
    device().setNetworkReachable(false);
    engine->time().setTimeScale(2.f);
    buildInterface();
    buildGame();

    ASSERT_TRUE(runUntil([] { return netCheck() != nullptr; }));
    EXPECT_NE(panel(EUITYPE::UILoading), nullptr);
    EXPECT_TRUE(machine().IsIn<GF::ProcedurePreload>());

    // Retry while still offline: the panel goes and comes back; the client keeps waiting.
    netCheck()->OnRetryClick();
    frames(1);
    EXPECT_EQ(netCheck(), nullptr);
    ASSERT_TRUE(runUntil([] { return netCheck() != nullptr; }, 4.f));
    EXPECT_FALSE(MyClient::IsReady);

    // The network returning does not close the panel by itself.
    device().setNetworkReachable(true);
    engine->run(1.f);
    EXPECT_FALSE(MyClient::IsReady);
    ASSERT_NE(netCheck(), nullptr);

    netCheck()->OnRetryClick();
    ASSERT_TRUE(runUntilIn<GF::ProcedureGameMain>(3.f));
    EXPECT_TRUE(MyClient::IsReady);
    ASSERT_TRUE(runUntil([] { return panel(EUITYPE::UILoading) == nullptr; }, 1.f));

    engine->run(2.f);
    EXPECT_EQ(initOver->count, 1);
    EXPECT_EQ(engine->time().timeScale(), 1.f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"exp:72", "reload@0"}));
    EXPECT_EQ(MyClient::Day, 1);
    EXPECT_FALSE(GF::GameEntry::StartupFailed());
    EXPECT_EQ(netCheck(), nullptr);
}

TEST_F(StartupIntegration, OnlineStartOpensNoNetworkPanel)
{
    buildInterface();
    buildGame();
    bool sawNetCheck = false;
    ASSERT_TRUE(runUntil([&] {
        sawNetCheck = sawNetCheck || netCheck() != nullptr;
        return GF::GameEntry::Procedure && machine().IsIn<GF::ProcedureGameMain>();
    }));
    EXPECT_FALSE(sawNetCheck);
    EXPECT_EQ(initOver->count, 1);
}
