/*
 * Runs sound, skeleton, particle and renderer components on simulated time and reads back the
 * state they report. Sounds are judged by the mixer's record of events per object name, skeletons
 * by completion callbacks and track times, particles by whether they are playing. The renderer
 * test needs no time to pass: it writes through one of two renderers that share a material and
 * looks at the other.
 */
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/SkeletonAnimation.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MediaStateTest : public testsupport::EngineTest {
protected:
    // Makes a clip with just a name and a length: the name finds it in the mixer's record, the
    // length tells when it is over.
    static std::shared_ptr<const AudioClip> audio(std::string name, float length)
    {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }
};

TEST_F(MediaStateTest, MixerRecordsLoopingAndOneShotSoundsPerSource)
{
    GameObject& car = scene().createObject("car");
    auto& engineSound = car.addComponent<AudioSource>();
    engineSound.clip.set(audio("carRuning", 2.f));
    engineSound.loop = true;
    engineSound.spatialBlend = 1.f;
    engineSound.play();
    // A one-shot runs beside the looping clip of the same source, and the mixer records both in
    // the order of the calls.
    engineSound.playOneShot(audio("carStart2", 0.5f));

    GameObject& ui = scene().createObject("ui");
    auto& click = ui.addComponent<AudioSource>();
    click.playOneShot(audio("click", 0.1f));

    // Five seconds cover two and a half rounds of the 2 s loop and far outlast the 0.1 s click.
    engine->run(5.f);
    EXPECT_TRUE(engineSound.isPlaying()) << "a looping clip keeps playing";
    EXPECT_FALSE(click.isPlaying()) << "a one-shot ends with its clip";

    const auto carEvents = engine->mixer().eventsOf("car");
    ASSERT_EQ(carEvents.size(), 2u);
    EXPECT_EQ(carEvents[0].kind, AudioEvent::Kind::Play);
    EXPECT_TRUE(carEvents[0].loop);
    EXPECT_TRUE(carEvents[0].spatial);
    EXPECT_EQ(carEvents[1].kind, AudioEvent::Kind::OneShot);
    EXPECT_EQ(carEvents[1].clip, "carStart2");
    EXPECT_EQ(engine->mixer().eventsOf("ui").size(), 1u);

    engineSound.stop();
    EXPECT_FALSE(engineSound.isPlaying());
    EXPECT_EQ(engine->mixer().eventsOf("car").back().kind, AudioEvent::Kind::Stop);
}

TEST_F(MediaStateTest, SoundPlaysOnRealTimeWhateverTheGameSpeed)
{
    auto& s = scene().createObject("o").addComponent<AudioSource>();
    s.clip.set(audio("jingle", 1.f));
    // Game time stands still from here on, so the 1 s clip can end within the 1.2 s run by real
    // time alone.
    engine->time().setTimeScale(0.f);
    s.play();
    engine->run(1.2f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(MediaStateTest, SkeletonReportsCompletionPerPlayAndQueuesTheNext)
{
    auto data = std::make_shared<SkeletonData>();
    data->name = "cloud";
    data->animations = {{"animation", 1.f}, {"animation2", 0.5f}};
    auto& anim = scene().createObject("cloud").addComponent<SkeletonAnimation>();
    anim.setSkeletonData(data);
    std::vector<std::string> done;
    anim.onComplete = [&](int, const std::string& name) { done.push_back(name); };

    ASSERT_TRUE(anim.setAnimation(0, "animation", false));
    ASSERT_TRUE(anim.addAnimation(0, "animation2", true));
    // An unknown name is refused on another track, and the two animations on track 0 go on
    // untouched.
    EXPECT_FALSE(anim.setAnimation(1, "missing", false));
    // Completions fall at 1.0, 1.5 and 2.0 s; the extra 0.1 s keeps the last one clear of
    // rounding.
    engine->run(2.1f);
    // 1 s for the first, then 0.5 s loops of the second.
    EXPECT_EQ(done, (std::vector<std::string>{"animation", "animation2", "animation2"}));
    EXPECT_EQ(anim.currentAnimation(0), "animation2");

    // A huge speed wraps the loop within the frame instead of spinning.
    anim.timeScale = 1e30f;
    frames(1);
    // One completion is added to the three, however many loops the huge step would cover.
    EXPECT_EQ(done.size(), 4u);
    EXPECT_GE(anim.trackTime(0), 0.f);
    EXPECT_LT(anim.trackTime(0), 0.5f);
}

TEST_F(MediaStateTest, LanguageDataSwapStartsTheViewOverOnTheNewData)
{
    // The same title animation authored once per language, with different lengths.
    auto chinese = std::make_shared<SkeletonData>();
    chinese->name = "victory_cn";
    chinese->animations = {{"animation", 2.f}};
    auto english = std::make_shared<SkeletonData>();
    english->name = "victory_en";
    english->animations = {{"animation", 1.f}, {"idle", 0.5f}};
    GameObject& title = scene().createObject("title");
    // The object stays inactive while the component is set up, so the starting animation begins
    // with its name, loop flag and data all in place.
    title.setActive(false);
    auto& anim = title.addComponent<SkeletonAnimation>();
    anim.startingAnimation = "animation";
    anim.startingLoop = false;
    anim.setSkeletonData(chinese);
    std::vector<std::string> done;
    anim.onComplete = [&](int, const std::string& name) { done.push_back(name); };
    title.setActive(true);
    EXPECT_EQ(anim.currentAnimation(), "animation");
    EXPECT_FLOAT_EQ(anim.animationLength("animation"), 2.f);

    engine->run(0.5f);
    anim.setSkeletonData(english);
    EXPECT_EQ(anim.currentAnimation(), "") << "the old tracks go with the old data";
    // Swapping the data leaves the view empty; initialize() is what plays the starting animation
    // again, from time 0.
    anim.initialize();
    EXPECT_EQ(anim.currentAnimation(), "animation");
    EXPECT_FLOAT_EQ(anim.trackTime(), 0.f);
    // The run passes the English length of 1 s, but the 1.6 s since activation fall short of the
    // Chinese 2 s, so the completion must come from the new data.
    engine->run(1.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"animation"})) << "one play of the English length";
    // A finished animation that does not loop leaves its track empty when nothing is queued.
    EXPECT_EQ(anim.currentAnimation(), "");
}

TEST_F(MediaStateTest, ParticlesFollowChildrenAndStopAfterTheirDuration)
{
    GameObject& root = scene().createObject("fx");
    auto& outer = root.addComponent<ParticleSystem>();
    outer.playOnAwake = false;
    outer.duration = 0.5f;
    GameObject& child = scene().createObject("sparks", &root);
    auto& inner = child.addComponent<ParticleSystem>();
    inner.loop = true;
    outer.play();
    // play() on the parent reaches the child's system too.
    EXPECT_TRUE(inner.isPlaying());
    // The outer system ends by itself after 0.5 s. Such an end leaves the looping child running;
    // an explicit stop() takes it down as well.
    engine->run(1.f);
    EXPECT_FALSE(outer.isPlaying());
    EXPECT_TRUE(inner.isPlaying());
    outer.stop();
    EXPECT_FALSE(inner.isPlaying());
}

TEST_F(MediaStateTest, RendererChangesItsOwnCopyOfTheMaterial)
{
    auto shared = std::make_shared<Material>();
    shared->name = "road";
    shared->floats["_Glow"] = 0.f;
    auto& a = scene().createObject("a").addComponent<MeshRenderer>();
    auto& b = scene().createObject("b").addComponent<MeshRenderer>();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    // Writing a property gives this renderer its own copy, so neither the shared material nor the
    // other renderer may change.
    a.setFloat("_Glow", 1.f);
    a.setTextureOffset("_MainTex", {0.5f, 0.f});
    EXPECT_EQ(a.getFloat("_Glow"), 1.f);
    EXPECT_EQ(b.getFloat("_Glow"), 0.f);
    EXPECT_EQ(shared->floats.at("_Glow"), 0.f);
    EXPECT_EQ(a.getTextureOffset("_MainTex"), (Vector2{0.5f, 0.f}));
    // Asking for a material slot the renderer does not have gives null.
    EXPECT_EQ(a.material(3), nullptr);
}

}  // namespace
