/*
 * Checks how the asset manager opens bundles and hands out typed assets, using a small content
 * folder on disk. The manager is one shared instance, so the fixture resets it around every test,
 * and a test must call Init before requests give anything. After that, a load opens baseasset
 * first, then the bundle asked for, and keeps both open. An asset that cannot be found gives null,
 * while a bundle that cannot be found throws.
 */
#include "framework/assets/AssetManager.h"

#include "engine/core/AudioClip.h"
#include "engine/core/Material.h"
#include "engine/core/Sprite.h"
#include "engine/platform/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kContent = DS_FIXTURES_DIR "/framework/assets";

class AssetManagerTest : public ::testing::Test {
protected:
    // The platform member is built before this body runs and outlives the destructor's body, so
    // both resets happen while it exists.
    AssetManagerTest() : platform(engine::PlatformSettings{.contentRoot = kContent}) { AssetManager::ResetForTests(); }
    ~AssetManagerTest() override { AssetManager::ResetForTests(); }

    static AssetManager& assets() { return AssetManager::Instance(); }

    // Loads one asset of the kind its bundle holds.
    static bool load(const std::string& bundle, const std::string& name)
    {
        // The type has to match the bundle, since asking for an asset as the wrong type gives
        // null. Bundles not named here, such as baseasset, are read as materials.
        if (bundle == "audio") return assets().LoadAsset<engine::AudioClip>(bundle, name) != nullptr;
        if (bundle == "icon") return assets().LoadAsset<engine::Sprite>(bundle, name) != nullptr;
        return assets().LoadAsset<engine::Material>(bundle, name) != nullptr;
    }

    engine::ScopedPlatform platform;
};

}  // namespace

TEST_F(AssetManagerTest, BaseAssetOpensBeforeAnyOtherBundleAndBundlesOpenOnce)
{
    struct Case {
        const char* title;
        std::vector<std::pair<std::string, std::string>> loads;
        std::vector<std::string> opened;
    };
    // In the last case the icon load opens baseasset and icon, and the sound adds audio. The two
    // remaining loads find their bundles open, which leaves baseasset, icon, audio.
    const std::vector<Case> cases = {
        {"the first sound opens baseasset, then audio", {{"audio", "BTN"}}, {"baseasset", "audio"}},
        {"a second load opens nothing", {{"audio", "BTN"}, {"audio", "BTN"}}, {"baseasset", "audio"}},
        {"baseasset first opens only baseasset", {{"baseasset", "white"}}, {"baseasset"}},
        {"bundles keep their first-use order",
         {{"icon", "coin"}, {"audio", "BTN"}, {"icon", "coin"}, {"baseasset", "white"}},
         {"baseasset", "icon", "audio"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Empties the list of open bundles left by the previous case; Init must then run again
        // before loading.
        AssetManager::ResetForTests();
        assets().Init();
        for (const auto& [bundle, name] : c.loads) EXPECT_TRUE(load(bundle, name)) << bundle << "/" << name;
        EXPECT_EQ(assets().OpenBundles(), c.opened);
    }
}

TEST_F(AssetManagerTest, InitChoosesTheShippedDataFolder)
{
    EXPECT_FALSE(assets().IsRelease());
    // Before Init every request gives nothing and opens nothing.
    EXPECT_EQ(assets().LoadAsset<engine::AudioClip>("audio", "BTN"), nullptr);
    EXPECT_TRUE(assets().OpenBundles().empty());

    assets().Init();
    EXPECT_TRUE(assets().IsRelease());
    EXPECT_EQ(assets().AssetPathRoot(), kContent + "/AssetBundle/Android/");
    auto first = assets().LoadAsset<engine::AudioClip>("audio", "BTN");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->length, 0.2f);
    // A repeated load must return the same object, not a second copy of the clip.
    EXPECT_EQ(assets().LoadAsset<engine::AudioClip>("audio", "BTN"), first);
}

TEST_F(AssetManagerTest, MissingAssetsGiveNothingAndMissingBundlesFail)
{
    assets().Init();
    EXPECT_EQ(assets().LoadAsset<engine::AudioClip>("audio", "nope"), nullptr);
    EXPECT_EQ(assets().LoadAsset<engine::Sprite>("audio", "BTN"), nullptr);  // held, but not as a sprite
    // Names never become paths: these stay inside the bundle folder or fail.
    EXPECT_EQ(assets().LoadAsset<engine::AudioClip>("audio", "../audio/BTN"), nullptr);
    EXPECT_EQ(assets().LoadAsset<engine::AudioClip>("audio", "..\\audio\\BTN"), nullptr);

    // Taken from the content root, the second name would lead to the real audio folder, so it must
    // be refused as a name rather than followed as a path.
    for (const char* bundle : {"nosuchbundle", "../assets/AssetBundle/Android/audio", "audio/.."}) {
        SCOPED_TRACE(bundle);
        EXPECT_THROW(assets().LoadAssetBundle(bundle), std::runtime_error);
        EXPECT_THROW(assets().LoadAsset<engine::AudioClip>(bundle, "BTN"), std::runtime_error);
    }
    // Failed openings leave no entry behind; these two come from the earlier loads.
    EXPECT_EQ(assets().OpenBundles(), (std::vector<std::string>{"baseasset", "audio"}));
}
