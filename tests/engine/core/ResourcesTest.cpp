/*
 * Loads sprites and templates by path from a fixture folder and checks sharing, refused paths and
 * wrong types. The plain tests build their own Resources on the folder that folderFor derives from
 * the content root. The template test needs a scene, so it uses the engine fixture and goes
 * through the shared Resources::current().
 */
#include "engine/core/Resources.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/ScopedPlatform.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

const std::string kContentRoot = std::string(DS_FIXTURES_DIR) + "/engine/resources";

TEST(ResourcesTest, LoadsAssetsByPathAtAnyFolderDepth)
{
    Resources resources(Resources::folderFor(kContentRoot));
    auto money = resources.load<Sprite>("Reward/1000-1");
    ASSERT_TRUE(money);
    EXPECT_EQ(money->name, "1000-1");
    EXPECT_EQ(money->size, (Vector2{96, 96}));
    EXPECT_EQ(resources.load<Sprite>("Reward/1000-1"), money) << "loaded once and shared";
    auto deep = resources.load<Sprite>("Reward/Big/xueyuan");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->size, (Vector2{256, 256}));
}

TEST(ResourcesTest, MissingOrEscapingPathsGiveNullAndALogLine)
{
    // Several entries below are other spellings of Reward/lion, which does exist, so they must
    // fail because of their form and not for want of a file.
    Resources resources(Resources::folderFor(kContentRoot));
    // "../outside" exists next to the folder: only the check keeps it out.
    for (const char* path : {"Reward/1001-1", "Nothing/lion", "lion", "../outside", "Reward/../../outside",
                             "/Reward/lion", "Reward\\lion", "Reward//lion", "./Reward/lion", "Reward/", "",
                             "C:/Reward/lion"}) {
        SCOPED_TRACE(path);
        // A new capture for each path keeps one path's warning from satisfying the check of the
        // next.
        LogCapture log;
        EXPECT_FALSE(resources.load<Sprite>(path));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "resources:"));
    }
    EXPECT_FALSE(resources.load<Template>("Reward/lion")) << "a sprite is no template";
}

class ResourcesTemplateTest : public testsupport::EngineTest {};

// The current resources follow the platform's content root; a template there finds a
// sprite of its own folder by its bare name.
TEST_F(ResourcesTemplateTest, CurrentResourcesLoadATemplateWhoseReferencesStayInTheFolder)
{
    ScopedPlatform platform({.contentRoot = kContentRoot});
    auto badge = Resources::current().load<Template>("Reward/LionBadge");
    ASSERT_TRUE(badge);
    GameObject& object = badge->instantiate(scene());
    const Image* image = object.getComponent<Image>();
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->size, (Vector2{128, 64}));
    // The current resources were made for the scoped content root, so they are dropped before that
    // scope ends and later tests don't see them.
    Resources::resetCurrent();
}

}  // namespace
