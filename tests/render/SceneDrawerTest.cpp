/*
 * Places boxes, sprites, text and particles in a world under a camera, paints them in software and
 * reads pixels where the camera itself projects chosen world points. Drawing and projection are
 * thus held to the same mapping. The fixture's canvas is switched off so that only the world
 * leaves ink. Unless a test moves it, the camera hangs at height 20 looking straight down, which
 * makes a larger y nearer.
 */
#include "RenderFixture.h"

#include "engine/camera/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/WorldText.h"

#include <gtest/gtest.h>

namespace rendertest {
namespace {

class SceneDrawerTest : public RenderFixture {
protected:
    SceneDrawerTest()
    {
        setScreen(540, 960);
        root->setActive(false);  // the world alone
        GameObject& eye = scene().createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 20, 0});
        eye.transform().setEulerAngles({90, 0, 0});  // looking straight down
        camera = &eye.addComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(10);
    }

    // A box with a collider of its size and a renderer of that colour.
    GameObject& crate(const std::string& name, Vector3 at, Vector3 size, Color c)
    {
        GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        // The renderer gets a material but no mesh, so the size that appears on screen comes from
        // the collider.
        o.addComponent<BoxCollider>().setSize(size);
        auto material = std::make_shared<Material>();
        material->colors["_Color"] = c;
        o.addComponent<MeshRenderer>().setSharedMaterial(material);
        return o;
    }

    // Gives whatever was painted at that point, which may be something nearer the camera than the
    // point itself.
    std::uint32_t atWorld(Vector3 p) const
    {
        const Vector3 s = camera->worldToScreenPoint(p);
        return at(s.x, s.y);
    }

    Camera* camera = nullptr;
};

TEST_F(SceneDrawerTest, BoxLandsWhereTheCameraProjectsIt)
{
    const Color red{1, 0, 0, 1};
    crate("Crate", {3, 0, -2}, {2, 1, 4}, red);
    const struct {
        const char* name;
        bool orthographic;
    } cases[] = {{"orthographic", true}, {"perspective", false}};
    // The probes lie at y 0.5, the height of the top face: in perspective a point at another
    // height would land elsewhere on the screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->setOrthographic(c.orthographic);
        paint();
        // The top face of the box spans x 2..4, z -4..0; just inside and just outside it.
        for (const Vector3 inside : {Vector3{3, 0.5f, -2}, Vector3{2.1f, 0.5f, -3.9f}, Vector3{3.9f, 0.5f, -0.1f}})
            EXPECT_EQ(atWorld(inside), rgb(red)) << inside.x << "," << inside.z;
        for (const Vector3 outside : {Vector3{1.8f, 0.5f, -2}, Vector3{4.2f, 0.5f, -2}, Vector3{3, 0.5f, 0.3f}})
            EXPECT_EQ(atWorld(outside), background()) << outside.x << "," << outside.z;
    }
}

TEST_F(SceneDrawerTest, NearerShapesCoverFartherOnesWhateverTheSceneOrder)
{
    const Color high{0, 1, 0, 1}, low{0, 0, 1, 1};
    crate("High", {0, 5, 0}, {2, 1, 2}, high);  // made first, nearer the camera
    crate("Low", {0.5f, 0, 0}, {2, 1, 2}, low);
    paint();
    // High spans x -1..1 and Low -0.5..1.5, so 0.2 lies under both and 1.3 under Low alone.
    // Painting in order of creation would show Low at 0.2.
    EXPECT_EQ(atWorld({0.2f, 0, 0}), rgb(high));
    EXPECT_EQ(atWorld({1.3f, 0, 0}), rgb(low));
}

TEST_F(SceneDrawerTest, BoxShowsItsTopInItsColourAndTheFacesTowardsTheCameraDarker)
{
    // Ten up and ten back with a tilt of 45 degrees aims at the origin, so both the top and the
    // front face are in view.
    camera->transform().setPosition({0, 10, -10});
    camera->transform().setEulerAngles({45, 0, 0});  // down at the box, from the front
    camera->setOrthographic(false);
    crate("Crate", {0, 0, 0}, {4, 2, 4}, {0.8f, 0.6f, 0.4f, 1});
    paint();
    // The centres of the top face, at y 1, and of the front face, at z -2.
    const std::uint32_t top = atWorld({0, 1, 0}), front = atWorld({0, 0, -2});
    EXPECT_EQ(top, rgb({0.8f, 0.6f, 0.4f, 1}));
    EXPECT_NE(front, background());
    EXPECT_LT((front >> 16) & 0xFF, (top >> 16) & 0xFF);  // same hue, less light
    EXPECT_LT(front & 0xFF, top & 0xFF);
}

TEST_F(SceneDrawerTest, SpritesTextsAndParticlesShowUpAndHiddenRenderersDoNot)
{
    GameObject& flag = scene().createObject("Flag");
    flag.transform().setPosition({-3, 0, 5});
    flag.transform().setEulerAngles({90, 0, 0});  // lying flat, facing the camera
    SpriteRenderer& sprite = flag.addComponent<SpriteRenderer>();
    sprite.sprite.set(std::make_shared<Sprite>(Sprite{"flag", {200, 100}, {1, 0.5f, 0, 1}}));  // 2 x 1 units

    GameObject& label = scene().createObject("Label");
    // Unlike the flag, the label is not turned towards the camera and still has to show.
    label.transform().setPosition({3, 0, 5});
    WorldText& text = label.addComponent<WorldText>();
    text.setText("驾校");
    text.setFontSize(30);
    text.setCharacterSize(0.1f);

    GameObject& sparks = scene().createObject("Sparks");
    sparks.transform().setPosition({0, 0, -6});
    sparks.addComponent<ParticleSystem>().loop = true;
    // The particles need engine time to appear, so one frame runs before painting.
    frames(1);

    GameObject& hidden = crate("Hidden", {3, 0, -6}, {2, 1, 2}, {1, 0, 0, 1});
    // Only the renderer is switched off; the object and its collider stay active.
    hidden.getComponent<MeshRenderer>()->visible = false;
    paint();

    // At two units wide around x -3 the flag spans -4..-2, so -3.9 is just inside and -4.2 just
    // outside.
    EXPECT_EQ(atWorld({-3.9f, 0, 5}), rgb({1, 0.5f, 0, 1}));
    EXPECT_EQ(atWorld({-4.2f, 0, 5}), background());
    // Letters and sparks have no pixel that is sure to be inked, so this counts ink in a square
    // around the point: radius 40 takes 81 x 81 pixels.
    auto inkAround = [&](Vector3 p, int radius) {
        const Vector3 s = camera->worldToScreenPoint(p);
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) n += at(s.x + float(dx), s.y + float(dy)) != background();
        return n;
    };
    EXPECT_GT(inkAround({3, 0, 5}, 40), 50);
    EXPECT_GT(inkAround({0, 0, -6}, 40), 10);
    // No ink at all may appear where the hidden box would be.
    EXPECT_EQ(inkAround({3, 0, -6}, 20), 0);
}

}  // namespace
}  // namespace rendertest
