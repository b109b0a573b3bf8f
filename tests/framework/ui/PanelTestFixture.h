/*
 * Gives the panel tests a running engine, an interface root and panels that report what happens to
 * them. The fixture registers the component types, starts the engine, loads the root from its
 * template and then picks up the manager. Tests open panels through that manager, and each
 * TestPanel step lands in the fixture's log through a static pointer. Setup and teardown both
 * reset the process-wide state, so one test's bus and assets do not reach the next.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/DelayedCall.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioFrameworkTypes.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/bus/INotification.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiFrameworkTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace paneltest {

// A panel that writes every step it is given into a shared log as "<panel>.<step>".
class TestPanel : public UIBase {
public:
    // Static because panels are created from templates, where no log can be passed in. While it is
    // null, steps are dropped.
    static inline std::vector<std::string>* log = nullptr;

    std::vector<GF::MVC::NotificationValue> received;
    int closeTaps = 0;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override
    {
        UIBase::Init(param);
        received = param;
        note("init");
    }
    void OnEnter() override
    {
        UIBase::OnEnter();
        note("enter");
    }
    void OnResume() override
    {
        UIBase::OnResume();
        note("resume");
    }
    void OnPause() override
    {
        UIBase::OnPause();
        note("pause");
    }
    void OnExit() override
    {
        UIBase::OnExit();
        note("exit");
    }

    // A close button as the popups have it: guarded, then a 0.25 s closing tween.
    void OnCloseClick()
    {
        // Counted before the guard, so refused taps are included.
        ++closeTaps;
        if (!BeginClose()) return;
        // The reference does not keep the panel alive, so a panel destroyed during the 0.25 s is
        // seen as gone instead of leaving a dangling pointer in the callback.
        engine::Ref<UIBase> self(this);
        engine::DelayedCall::start(0.25f, [self] { UIManager::Instance->CloseUI(self); });
    }

private:
    void note(const char* step)
    {
        if (log) log->push_back(gameObject().name() + "." + step);
    }
};

// Records the bodies of one notification.
class BodyListener : public GF::MVC::ComponentEx {
public:
    explicit BodyListener(std::string name) : m_name(std::move(name)) {}
    std::vector<std::string> ListNotificationInterests() override { return {m_name}; }
    void HandleNotification(GF::MVC::INotification& n) override { bodies.push_back(n.Body().ToString()); }
    std::vector<std::string> bodies;

private:
    std::string m_name;
};

// A headless engine over the panel fixture bundles, with the interface root of "other/UIRoot"
// in the scene and an empty bus.
class PanelTest : public ::testing::Test {
protected:
    PanelTest()
    {
        // The type registry outlives a single test, so a static initializer registers the types
        // once per process.
        static const bool registered = [] {
            auto& types = engine::TypeRegistry::instance();
            types.add<TestPanel>("TestPanel");
            registerUiFrameworkTypes(types);
            registerAudioFrameworkTypes(types);
            return true;
        }();
        (void)registered;
        resetStatics();
        engine::EngineSettings s;
        s.platform.contentRoot = DS_FIXTURES_DIR "/framework/ui";
        s.platform.seed = 1;
        engine = std::make_unique<engine::Engine>(s);
        AssetManager::Instance().Init();
        TestPanel::log = &log;
        uiRoot = &makeRoot("UIRoot");
        manager = UIManager::Instance.get();
    }

    ~PanelTest() override
    {
        // The static pointer is cleared first, so panels going down with the engine write nothing
        // and it cannot dangle later. The engine then goes before the statics, so the scene is
        // torn down ahead of the bus and asset reset.
        TestPanel::log = nullptr;
        engine.reset();
        resetStatics();
    }

    static void resetStatics()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
        AssetManager::ResetForTests();
    }

    engine::GameObject& makeRoot(const char* templateName)
    {
        auto prefab = AssetManager::Instance().LoadAsset<engine::Template>("other", templateName);
        engine::GameObject& root = prefab->instantiate(scene());
        // The name is fixed whatever the template, so object paths start with "UIRoot" for each
        // root.
        root.setName("UIRoot");
        return root;
    }

    engine::Scene& scene() { return engine->scene(); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick();
    }

    // Throws std::bad_cast if the panel is not a TestPanel, whereas live() returns null for that
    // and for a type with no panel.
    TestPanel& open(EUITYPE type) { return dynamic_cast<TestPanel&>(manager->OpenUI(type)); }
    TestPanel* live(EUITYPE type) { return dynamic_cast<TestPanel*>(manager->GetUI(type)); }
    engine::GameObject& layer(const char* name) { return *uiRoot->findChild(name); }

    // Declared before the log, the engine would by default be destroyed after it; the destructor's
    // explicit reset avoids that order.
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> log;
    engine::GameObject* uiRoot = nullptr;
    UIManager* manager = nullptr;
};

}  // namespace paneltest
