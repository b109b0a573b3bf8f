#include "framework/procedures/GameLauncher.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioFrameworkTypes.h"
#include "framework/audio/AudioManager.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/localization/LocalizationFrameworkTypes.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/ProcedureChangeScene.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/scene/SceneFrameworkTypes.h"
#include "framework/sdk/SdkFrameworkTypes.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/UiFrameworkTypes.h"

#include <exception>
#include <filesystem>

namespace GF {

namespace {

void registerClientTypes(engine::TypeRegistry& registry) { registry.add<MyClient>("MyClient"); }

void stretchOverParent(engine::GameObject& object)
{
    engine::RectTransform& rect = engine::RectTransform::require(object);
    rect.setAnchorMin({0.f, 0.f});
    rect.setAnchorMax({1.f, 1.f});
    rect.setSizeDelta({0.f, 0.f});
}

}  // namespace

void GameLauncher::RegisterGameTypes()
{
    for (engine::TypeRegistry::Registrar registrar :
         {&registerUiFrameworkTypes, &registerSceneFrameworkTypes, &registerAudioFrameworkTypes,
          &registerLocalizationFrameworkTypes, &registerSdkFrameworkTypes, &registerClientTypes})
        engine::TypeRegistry::addRegistrar(registrar);
}

GameLauncher::GameLauncher(engine::EngineSettings settings, IMapHost* mapHost)
{
    RegisterGameTypes();

    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    m_mapHost = mapHost ? mapHost : &m_nullHost;
    ProcedureChangeScene::SetMapHost(m_mapHost);
    AssetManager::Instance().Init();

    engine::Scene& scene = m_engine->scene();
    GameEntry::Create(scene);
    scene.createObject("MyClient").addComponent<MyClient>();
    BuildInterfaceRoot();
    BuildAudio();
    scene.createObject("ThinkingSDK").addComponent<ThinkingSDK>();
}

GameLauncher::~GameLauncher()
{
    // The client stores the map index and game time as it goes.
    m_engine.reset();
    // No dangling host once the run is over (a game manager may have replaced ours).
    if (ProcedureChangeScene::MapHost() == m_mapHost) ProcedureChangeScene::SetMapHost(nullptr);
}

void GameLauncher::BuildInterfaceRoot()
{
    engine::Scene& scene = m_engine->scene();
    // Content may ship its own interface root (canvas settings, camera); else a plain one.
    try {
        const bool shipsRoot = std::filesystem::is_directory(AssetManager::Instance().AssetPathRoot() + "other");
        if (auto prefab = shipsRoot ? AssetManager::Instance().LoadAsset<engine::Template>("other", "UIRoot") : nullptr) {
            prefab->instantiate(scene).setName("UIRoot");
            return;
        }
    } catch (const std::exception& e) {
        MyDebug::Log(std::string("no interface root in the content, a plain one is used: ") + e.what());
    }
    engine::Scene::Batch batch(scene);
    engine::GameObject& root = scene.createObject("UIRoot");
    root.addComponent<engine::Canvas>();
    scene.createObject("UICamera", &root).addComponent<engine::Camera>().setOrthographic(true);
    for (const char* layer : {"MainRoot", "MiddleRoot", "TipRoot"}) stretchOverParent(scene.createObject(layer, &root));
    root.addComponent<UIRoot>();
    root.addComponent<UIManager>();
}

void GameLauncher::BuildAudio()
{
    engine::Scene& scene = m_engine->scene();
    engine::Scene::Batch batch(scene);
    engine::GameObject& root = scene.createObject("AudioManager");
    auto& music = scene.createObject("BGM", &root).addComponent<engine::AudioSource>();
    music.group = "BGM";
    auto& sound = scene.createObject("SFX", &root).addComponent<engine::AudioSource>();
    auto& manager = root.addComponent<AudioManager>();
    manager.bgmSource = &music;
    manager.soundSource = &sound;
}

bool GameLauncher::RunUntilGameMain(float maxRealSeconds)
{
    for (float t = 0.f; t < maxRealSeconds; t += m_engine->frameStep()) {
        if (InGameMain() || StartupFailed()) break;
        m_engine->tick();
    }
    return InGameMain();
}

bool GameLauncher::InGameMain() const
{
    engine::ProcedureComponent* procedures = GameEntry::Procedure.get();
    return procedures && procedures->Machine().IsIn<ProcedureGameMain>();
}

bool GameLauncher::StartupFailed() const { return GameEntry::StartupFailed(); }

std::vector<std::string> GameLauncher::StartupErrors() const { return GameEntry::StartupErrors(); }

}  // namespace GF
