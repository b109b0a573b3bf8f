/*
 * Tests loading typed assets by bundle and name from the fixture content on disk. A manager opens
 * a bundle on first use, keeps it, and shares loaded assets. The tests separate three kinds of
 * failure: something missing gives null, an unsafe name gives null with a warning, and a malformed
 * asset throws. The last test covers the shared manager that takes its root from the platform
 * settings.
 */
#include "engine/core/AnimationClip.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/AudioClip.h"
#include "engine/core/ContentError.h"
#include "engine/core/Material.h"
#include "engine/core/SkeletonData.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/TextAsset.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

const std::string kContentRoot = std::string(DS_FIXTURES_DIR) + "/engine";

class AssetBundleTest : public ::testing::Test {
protected:
    // A new manager for each test, so caches and the order of opened bundles start empty; the open
    // order test depends on that.
    AssetBundleManager assets{AssetBundleManager::bundleRootFor(kContentRoot)};
};

TEST_F(AssetBundleTest, LoadsEachKindByName)
{
    auto sprite = assets.load<Sprite>("shapes", "icon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "icon");
    EXPECT_EQ(sprite->size, (Vector2{64, 32}));
    // Channels run from 0 to 1, so a green of 128 out of 255 is expected as about 0.502.
    EXPECT_EQ(sprite->color, (Color{1.f, 128.f / 255.f, 0.f, 1.f}));

    auto clip = assets.load<AudioClip>("audio", "BTN");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.35f);

    auto text = assets.load<TextAsset>("shapes", "readme");
    ASSERT_TRUE(text);
    // Text outside ASCII and the final newline must come through unchanged.
    EXPECT_EQ(text->text, "第一行\nsecond line\n");

    auto material = assets.load<Material>("baseasset", "white");
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->floats.at("_Glow"), 0.25f);
    EXPECT_EQ(material->colors.at("_Tint"), (Color{0.5f, 0.25f, 0.f, 1.f}));
    EXPECT_EQ(material->textureOffsets.at("_MainTex"), (Vector2{0.f, 0.5f}));

    auto skeleton = assets.load<SkeletonData>("shapes", "hero");
    ASSERT_TRUE(skeleton);
    ASSERT_EQ(skeleton->animations.size(), 2u);
    EXPECT_EQ(skeleton->animations[0].first, "walk");
    EXPECT_FLOAT_EQ(skeleton->animations[1].second, 2.f);
}

TEST_F(AssetBundleTest, AnimationEventsAreSortedByTimeWithTheirParameter)
{
    auto clip = assets.load<AnimationClip>("shapes", "dig");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->loop);
    EXPECT_FLOAT_EQ(clip->length, 11.2f);
    ASSERT_EQ(clip->events.size(), 3u);
    EXPECT_EQ(clip->events[0].function, "Drag");
    // hasInt tells which parameter an event carries: this one has a string, the next one an int.
    EXPECT_FALSE(clip->events[0].hasInt);
    EXPECT_EQ(clip->events[0].stringParameter, "guid-1");
    EXPECT_EQ(clip->events[1].function, "ShowEft");
    EXPECT_TRUE(clip->events[1].hasInt);
    EXPECT_EQ(clip->events[1].intParameter, 1);
    EXPECT_FLOAT_EQ(clip->events[2].time, 4.3333f);
}

TEST_F(AssetBundleTest, AssetsAreCachedAndShared)
{
    auto a = assets.load<Sprite>("shapes", "icon");
    auto b = assets.load<Sprite>("shapes", "icon");
    // Both pointers are still held here, so equal addresses mean one shared object and not reused
    // memory.
    EXPECT_EQ(a.get(), b.get());
}

TEST_F(AssetBundleTest, MissingAssetIsNullWithOnlyADebugLine)
{
    LogCapture log;
    EXPECT_EQ(assets.load<Sprite>("shapes", "nothing"), nullptr);
    EXPECT_EQ(assets.load<Sprite>("shapes", "readme"), nullptr);  // a text asset, not a sprite
    // Kind and name must both match: icon exists in this bundle, but as a sprite and not as a
    // template.
    EXPECT_EQ(assets.loadTemplate("shapes", "icon"), nullptr);
    // Asking for an asset that is not there is a normal question, so nothing above debug level may
    // be logged.
    for (const auto& [level, line] : log.lines()) EXPECT_EQ(level, LogLevel::Debug) << line;
}

TEST_F(AssetBundleTest, MissingBundleIsNullAndLogged)
{
    LogCapture log;
    EXPECT_EQ(assets.open("nosuchbundle"), nullptr);
    EXPECT_EQ(assets.load<Sprite>("nosuchbundle", "icon"), nullptr);
    // Unlike a missing asset, a missing bundle is logged as an error.
    EXPECT_TRUE(log.contains(LogLevel::Error, "asset bundle 'nosuchbundle' not found"));
}

TEST_F(AssetBundleTest, UnsafeNamesAreRefusedBeforeAnyPathIsBuilt)
{
    // Covers parent steps, a backslash, absolute paths, the empty name, and two dots inside an
    // otherwise plain name.
    const char* unsafe[] = {"../shapes", "shapes/../broken", "..", "a\\b", "/etc", "/etc/passwd", "", "sha..pes"};
    for (const char* name : unsafe) {
        // A fresh capture per name, so a warning for an earlier name cannot satisfy the check for
        // this one.
        LogCapture log;
        EXPECT_EQ(assets.open(name), nullptr) << name;
        // The same rule holds for the asset name as for the bundle name, even when the other half
        // is good.
        EXPECT_EQ(assets.load<Sprite>("shapes", name), nullptr) << name;
        EXPECT_EQ(assets.load<Sprite>(name, "icon"), nullptr) << name;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "unsafe")) << name;
    }
    // A reference may carry one bundle, never a deeper path.
    LogCapture log;
    EXPECT_EQ(assets.loadReference(Sprite::kind, "shapes/../shapes/icon", nullptr), nullptr);
    EXPECT_EQ(assets.loadReference(Sprite::kind, "shapes/sub/icon", nullptr), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "unsafe"));
    // The plain form of one bundle and one name still loads, so the refusals above come from the
    // path and not from the asset.
    EXPECT_TRUE(assets.loadReference(Sprite::kind, "shapes/icon", nullptr));
}

TEST_F(AssetBundleTest, ListsAssetNamesPerKind)
{
    AssetBundle* shapes = assets.open("shapes");
    ASSERT_TRUE(shapes);
    EXPECT_EQ(shapes->assetNames(Template::kind),
              (std::vector<std::string>{"canonical", "car", "flaky", "garage", "loop", "loop2", "sparewheel", "wheel"}));
    EXPECT_EQ(shapes->assetNames(Sprite::kind), (std::vector<std::string>{"icon"}));
    const auto all = shapes->assetNames();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // The eight templates plus icon, readme, hero and dig.
    EXPECT_EQ(all.size(), 12u);
    EXPECT_TRUE(shapes->contains(TextAsset::kind, "readme"));
    EXPECT_FALSE(shapes->contains(Sprite::kind, "readme"));
}

TEST_F(AssetBundleTest, BundlesOpenOnceInFirstUseOrder)
{
    assets.load<AudioClip>("audio", "BTN");
    assets.load<Material>("baseasset", "white");
    // A repeated load must not list the bundle a second time.
    assets.load<AudioClip>("audio", "BTN");
    AssetBundle* audio = assets.open("audio");
    EXPECT_EQ(audio, assets.find("audio"));
    EXPECT_EQ(assets.openOrder(), (std::vector<std::string>{"audio", "baseasset"}));
    // Finding only looks among the open bundles; it does not open one.
    EXPECT_EQ(assets.find("shapes"), nullptr);
}

TEST_F(AssetBundleTest, MalformedAssetsNameTheFile)
{
    // Each case pairs a load with a part of the message it must cause: the file and field for the
    // sprite, the index of the event for the clip.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { assets.load<Sprite>("broken", "badsprite"); }, "badsprite.sprite.json: 'size' must be [width, height]"},
        {[&] { assets.load<AnimationClip>("broken", "badclip"); }, "events[0]: an event takes an int or a string"},
    };
    for (const auto& [load, fragment] : cases) {
        try {
            load();
            // Reached only when the load did not throw. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << fragment;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }
}

TEST(AssetBundleCurrentTest, FollowsThePlatformContentRoot)
{
    PlatformSettings settings;
    settings.contentRoot = kContentRoot;
    ScopedPlatform platform(settings);
    AssetBundleManager& m = AssetBundleManager::current();
    EXPECT_EQ(m.root(), AssetBundleManager::bundleRootFor(kContentRoot));
    EXPECT_TRUE(m.load<Sprite>("shapes", "icon"));
    EXPECT_EQ(&AssetBundleManager::current(), &m);
    // Drops the shared manager, so that a later test does not get one still bound to this root.
    AssetBundleManager::resetCurrent();
}

}  // namespace
