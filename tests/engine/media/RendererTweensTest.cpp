/*
 * Animates renderer properties with tweens and reads the values at chosen moments. Each renderer
 * starts from one shared material and must end with values of its own, leaving that material as it
 * was. The tests also cover the choice between game and real time, endless loops, and the two ways
 * such a loop ends: a kill by target or the loss of its renderer.
 */
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/TweenManager.h"
#include "support/EngineTest.h"

#include <memory>

using namespace engine;

namespace {

class RendererTweensTest : public testsupport::EngineTest {
protected:
    RendererTweensTest()
    {
        ring = std::make_shared<Material>();
        ring->name = "ring";
        ring->floats["_Fill"] = 360.f;
        // The alpha starts at 0 so that a fade to 1 shows, and the three other channels differ so
        // that a mix-up would too.
        ring->colors["_Color"] = {0.2f, 0.4f, 0.6f, 0.f};
    }
    SpriteRenderer& sprite(const char* name)
    {
        auto& r = scene().createObject(name).addComponent<SpriteRenderer>();
        r.setSharedMaterial(ring);
        return r;
    }
    std::shared_ptr<Material> ring;
};

TEST_F(RendererTweensTest, PropertiesRunOnTheirClockAndLeaveTheSharedMaterialAlone)
{
    SpriteRenderer& r = sprite("progress");
    engine->time().setTimeScale(2.f);
    RendererTweens::floatTo(r, "_Fill", 0.f, 10.f).setEase(Ease::Linear);  // game time: 5 s of real time
    RendererTweens::fade(r, 1.f, 0.5f).setEase(Ease::Linear).setClock(TweenTime::Real);
    RendererTweens::sizeTo(r, {0.16f, 0.88f}, 2.f).setEase(Ease::Linear);
    // Half of the 0.5 s fade has passed in real time. On the doubled game clock it would already
    // be complete.
    engine->run(0.25f);
    EXPECT_NEAR(r.getColor("_Color").a, 0.5f, 0.04f) << "real time ignores the game speed";
    engine->run(2.25f);
    // After 2.5 s of real time, 5 of the 10 game seconds are over, so 360 has dropped to 180. One
    // frame moves the value by 2.4, which the tolerance of 3 allows for.
    EXPECT_NEAR(r.getFloat("_Fill"), 180.f, 3.f);
    EXPECT_FLOAT_EQ(r.getColor("_Color").a, 1.f);
    EXPECT_EQ(r.getColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 1.f})) << "a fade changes the alpha alone";
    EXPECT_EQ(r.size, (Vector2{0.16f, 0.88f}));
    engine->run(2.6f);
    EXPECT_FLOAT_EQ(r.getFloat("_Fill"), 0.f);
    EXPECT_EQ(ring->floats.at("_Fill"), 360.f);
    EXPECT_EQ(ring->colors.at("_Color").a, 0.f);
}

TEST_F(RendererTweensTest, EndlessLoopsRepeatAndDieWithKillOrTheRenderer)
{
    // A glow running back and forth, and a texture scrolling from the start each second.
    auto& glow = scene().createObject("glow").addComponent<MeshRenderer>();
    glow.setSharedMaterial(ring);
    glow.setColor("_EmissionColor", Color::black());
    RendererTweens::colorTo(glow, "_EmissionColor", {0.5f, 0.5f, 0.5f, 1.f}, 1.f)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Yoyo);
    SpriteRenderer& water = sprite("fountain");
    Tween scroll = RendererTweens::textureOffsetTo(water, {0.f, 1.f}, 1.f).setEase(Ease::Linear).setLoops(-1);

    // At 1.5 s the yoyo is half way back from 0.5, at 0.25, while the plain loop began again at 0
    // and has reached 0.5.
    engine->run(1.5f);
    EXPECT_NEAR(glow.getColor("_EmissionColor").r, 0.25f, 0.03f) << "half way back";
    EXPECT_NEAR(water.getTextureOffset(RendererTweens::kMainTexture).y, 0.5f, 0.03f) << "half way again";

    // kill() takes the target and returns how many tweens it ended; the fountain's tween is not
    // among them.
    EXPECT_EQ(TweenManager::current().kill(glow), 1);
    const Color stopped = glow.getColor("_EmissionColor");
    engine->run(0.5f);
    EXPECT_EQ(glow.getColor("_EmissionColor"), stopped);

    scene().destroy(water.gameObject());
    frames(2);
    // The handle can still be asked after the renderer has gone, and reports that its tween ended.
    EXPECT_FALSE(scroll.isActive());
}

}  // namespace
