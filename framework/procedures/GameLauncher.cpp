#include "framework/procedures/GameLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioFrameworkTypes.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/localization/LocalizationFrameworkTypes.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/ProcedureChangeScene.h"
#include "framework/procedures/ProcedureFrameworkTypes.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/scene/SceneFrameworkTypes.h"
#include "framework/sdk/SdkFrameworkTypes.h"
#include "framework/ui/UiFrameworkTypes.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

namespace GF {

namespace {

void registerClientTypes(engine::TypeRegistry& registry) { registry.add<MyClient>("MyClient"); }

}  // namespace

void GameLauncher::RegisterGameTypes()
{
    for (engine::TypeRegistry::Registrar registrar :
         {&registerProcedureFrameworkTypes, &registerUiFrameworkTypes, &registerSceneFrameworkTypes,
          &registerAudioFrameworkTypes, &registerLocalizationFrameworkTypes, &registerSdkFrameworkTypes,
          &registerClientTypes})
        engine::TypeRegistry::addRegistrar(registrar);
}

GameLauncher::GameLauncher(engine::EngineSettings settings, IMapHost* mapHost)
{
    RegisterGameTypes();

    m_engine = std::make_unique<engine::Engine>(std::move(settings));
    m_mapHost = mapHost ? mapHost : &m_nullHost;
    ProcedureChangeScene::SetMapHost(m_mapHost);
    AssetManager::Instance().Init();
    try {
        BuildScene();
    } catch (const std::exception& e) {
        m_sceneError = std::string("launch scene: ") + e.what();
        MyDebug::LogError(m_sceneError);
    }
    // A host the caller gave wins over the scene's game manager, which set itself on waking.
    if (mapHost) ProcedureChangeScene::SetMapHost(mapHost);
}

GameLauncher::~GameLauncher()
{
    // The client stores the map index and game time as it goes.
    m_engine.reset();
    // No dangling host once the run is over (a game manager may have replaced ours).
    if (ProcedureChangeScene::MapHost() == m_mapHost) ProcedureChangeScene::SetMapHost(nullptr);
}

void GameLauncher::BuildScene()
{
    AssetManager& assets = AssetManager::Instance();
    const std::string asset = std::string(kSceneBundle) + "/" + kSceneTemplate;
    const std::string file = assets.AssetPathRoot() + kSceneBundle + "/" + kSceneTemplate + ".template.json";
    // Only a missing bundle is a missing asset; a template that does not parse says why itself.
    std::shared_ptr<const engine::Template> prefab;
    if (std::filesystem::is_directory(assets.AssetPathRoot() + kSceneBundle))
        prefab = assets.LoadAsset<engine::Template>(kSceneBundle, kSceneTemplate);
    if (!prefab) throw std::runtime_error("template '" + asset + "' is missing from the content (" + file + ")");

    // The template keeps the scene's roots under one object so that they can refer to each
    // other; they become roots of the scene, in file order, as the scene's own objects are.
    engine::Scene& scene = m_engine->scene();
    engine::GameObject& holder = prefab->instantiate(scene);
    std::vector<engine::GameObject*> roots;
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (engine::GameObject* child = holder.child(i)) roots.push_back(child);
    for (engine::GameObject* root : roots) root->setParent(nullptr, false);
    scene.destroyImmediate(holder);

    if (!scene.findObjectOfType<GameEntry>(true))
        throw std::runtime_error("template '" + asset + "' has no GameEntry, so nothing can start (" + file + ")");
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

bool GameLauncher::StartupFailed() const { return !m_sceneError.empty() || GameEntry::StartupFailed(); }

std::vector<std::string> GameLauncher::StartupErrors() const
{
    std::vector<std::string> errors = GameEntry::StartupErrors();
    if (!m_sceneError.empty()) errors.insert(errors.begin(), m_sceneError);
    return errors;
}

}  // namespace GF
