// Templates and the plain asset kinds: "<kind> <bundle folder>\n<text>", the folder given
// relative to the source tree ("template tests/fixtures/engine/AssetBundle/Android/shapes") so
// nested templates and assets the text names resolve as they do in that bundle. The game's
// behaviour types are registered, so templates naming them have their fields read too.
#include "FuzzInput.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/AssetParser.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateWriter.h"
#include "engine/core/TypeRegistry.h"
#include "framework/audio/AudioFrameworkTypes.h"
#include "framework/client/MyClient.h"
#include "framework/localization/LocalizationFrameworkTypes.h"
#include "framework/scene/SceneFrameworkTypes.h"
#include "framework/sdk/SdkFrameworkTypes.h"
#include "framework/ui/UiFrameworkTypes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fuzz::FuzzInput;

void registerClientTypes(engine::TypeRegistry& registry) { registry.add<MyClient>("MyClient"); }

// Every bundle folder of the shipped content and the fixtures, opened once.
class Bundles {
public:
    Bundles()
    {
        const fs::path source = DS_SOURCE_DIR;
        for (const fs::path& top : {source / "content", source / "tests" / "fixtures"}) {
            for (const auto& entry : fs::recursive_directory_iterator(top)) {
                if (!entry.is_directory() || entry.path().filename() != "Android" ||
                    entry.path().parent_path().filename() != "AssetBundle")
                    continue;
                auto& manager = m_managers.emplace_back(std::make_unique<engine::AssetBundleManager>(entry.path()));
                for (const auto& bundle : fs::directory_iterator(entry.path())) {
                    if (!bundle.is_directory()) continue;
                    const std::string name = bundle.path().filename().string();
                    m_byFolder[fs::relative(bundle.path(), source).generic_string()] = {manager.get(),
                                                                                       manager->open(name)};
                }
            }
        }
    }

    struct Place {
        engine::AssetBundleManager* manager = nullptr;
        const engine::AssetBundle* bundle = nullptr;
    };

    // An unknown folder gives the first manager and no bundle: names must then carry one.
    Place Find(const std::string& folder) const
    {
        const auto it = m_byFolder.find(folder);
        return it != m_byFolder.end() ? it->second : Place{m_managers.front().get(), nullptr};
    }

private:
    std::vector<std::unique_ptr<engine::AssetBundleManager>> m_managers;
    std::map<std::string, Place, std::less<>> m_byFolder;
};

// A template that loads builds again without a fault, and written out it loads again and
// writes the same tree.
void CheckWrittenTreeReadsBack(const engine::Template& parsed, const Bundles::Place& place)
{
    engine::Scene scene;
    engine::Scene::Batch batch(scene);  // nothing wakes: only the tree is of interest
    std::string once;
    std::string twice;
    try {
        engine::GameObject& first = parsed.instantiate(scene);
        first.setName(parsed.root().name);
        once = engine::TemplateWriter::toText(first);
        const auto again = engine::Template::parse(once, "fuzz-again", "fuzz-again.template.json", *place.manager,
                                                   place.bundle);
        engine::GameObject& second = again->instantiate(scene);
        second.setName(parsed.root().name);
        twice = engine::TemplateWriter::toText(second);
    } catch (const engine::ContentError& e) {
        FuzzInput::Expect(false, "a loaded template builds, and written out loads again:",
                          std::string(e.what()) + " in " + once);
    }
    FuzzInput::Expect(nlohmann::json::parse(twice) == nlohmann::json::parse(once), "a written tree reads back the same:",
                      once + " then " + twice);
    scene.destroyAllImmediate();
}

std::unique_ptr<engine::Engine> g_engine;
std::unique_ptr<Bundles> g_bundles;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInput::SilenceLog();
    for (engine::TypeRegistry::Registrar registrar :
         {&registerUiFrameworkTypes, &registerSceneFrameworkTypes, &registerAudioFrameworkTypes,
          &registerLocalizationFrameworkTypes, &registerSdkFrameworkTypes, &registerClientTypes})
        engine::TypeRegistry::addRegistrar(registrar);
    engine::EngineSettings settings;
    settings.platform.contentRoot = DS_CONTENT_DIR;
    settings.platform.seed = 1;
    g_engine = std::make_unique<engine::Engine>(settings);
    g_bundles = std::make_unique<Bundles>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const std::size_t space = input.Header().find(' ');
    const std::string kind = input.Header().substr(0, space);
    const std::string folder = space == std::string::npos ? std::string() : input.Header().substr(space + 1);
    const Bundles::Place place = g_bundles->Find(folder);
    // A fault in the text is a ContentError; anything else escapes and is a finding.
    try {
        if (kind == engine::Template::kind) {
            const auto parsed =
                engine::Template::parse(input.Body(), "fuzz", "fuzz.template.json", *place.manager, place.bundle);
            CheckWrittenTreeReadsBack(*parsed, place);
        } else {
            engine::AssetParser::parse(kind, input.Body(), "fuzz", "fuzz." + kind);
        }
    } catch (const engine::ContentError&) {
    }
    return 0;
}
