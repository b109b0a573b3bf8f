/*
 * Runs the audio manager in a headless engine and judges it by the events the mixer records and by
 * the volumes left on its sources. A test stores its settings first, then builds the manager, asks
 * for sounds and lets the engine run. Music plays through "Audio/BGM", one-shots through
 * "Audio/SFX", named loops through sources added to "Audio" itself, and 3D sounds through the
 * source on the object passed in. The message bus and the asset manager outlive an engine, so the
 * fixture resets them around each test.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kind = engine::AudioEvent::Kind;

// Shared by the engine and by the test's own generator, which lets the playlist's random order be
// predicted.
constexpr uint64_t kSeed = 7;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest()
    {
        reset();
        engine::EngineSettings s;
        s.platform.contentRoot = DS_FIXTURES_DIR "/framework/audio";
        s.platform.seed = kSeed;
        engine = std::make_unique<engine::Engine>(s);
        // Init follows the engine because the content root comes from the engine's settings.
        AssetManager::Instance().Init();
    }
    ~AudioManagerTest() override
    {
        // The engine goes first, so the manager and its sources are gone before the bus and the
        // assets are reset.
        engine.reset();
        reset();
    }
    static void reset()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
        AssetManager::ResetForTests();
    }

    // The manager on "Audio" with its music source "Audio/BGM" and sound source "Audio/SFX",
    // made after the settings a test stored.
    AudioManager& makeManager()
    {
        engine::Scene& scene = engine->scene();
        engine::GameObject& root = scene.createObject("Audio");
        engine::GameObject& bgm = scene.createObject("BGM", &root);
        engine::GameObject& sfx = scene.createObject("SFX", &root);
        // The batch stays open until the function returns, so both source pointers are set before
        // it ends.
        engine::Scene::Batch batch(scene);
        auto& music = bgm.addComponent<engine::AudioSource>();
        music.group = "BGM";
        auto& sound = sfx.addComponent<engine::AudioSource>();
        auto& manager = root.addComponent<AudioManager>();
        manager.bgmSource = &music;
        manager.soundSource = &sound;
        return manager;
    }

    engine::Prefs& prefs() { return engine->platform().prefs(); }

    // Source is the object's path in the scene, such as "Audio/BGM". The mixer's order is kept, so
    // the results can be compared by index and time.
    std::vector<engine::AudioEvent> eventsOf(const char* source, Kind kind) const
    {
        std::vector<engine::AudioEvent> out;
        for (const auto& e : engine->mixer().eventsOf(source))
            if (e.kind == kind) out.push_back(e);
        return out;
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace

TEST_F(AudioManagerTest, PlaylistDrawsTracksFromTheSeededGeneratorOnGameTime)
{
    // At time scale 0 the first track keeps playing: its switch waits for the game to run.
    for (float timeScale : {1.f, 2.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        // A new engine restarts the generator from the seed and starts with an empty event record,
        // so each time scale sees the same draws.
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::EngineSettings{
            .platform = {.contentRoot = DS_FIXTURES_DIR "/framework/audio", .seed = kSeed}});
        AssetManager::Instance().Init();
        AudioManager& audio = makeManager();
        engine->time().setTimeScale(timeScale);
        audio.PlayBGM();
        engine->run(12.f);

        const auto plays = eventsOf("Audio/BGM", Kind::Play);
        // Leaving here also avoids the division by a zero time scale further down.
        if (timeScale == 0.f) {
            EXPECT_EQ(plays.size(), 1u);
            continue;
        }
        ASSERT_GE(plays.size(), 5u);
        // Replays the manager's draws one for one. An extra draw from the engine's generator,
        // before or between tracks, would put the two sequences out of step.
        engine::Random expected(kSeed);
        double due = plays.front().time;
        for (const auto& play : plays) {
            const int track = expected.range(1, 4);
            EXPECT_EQ(play.clip, "BGM" + std::to_string(track));
            EXPECT_EQ(play.group, "BGM");
            // Each track lasts its clip's length of game time, give or take a frame.
            EXPECT_NEAR(play.time, due, 1.0 / 30.0 + 1e-3);
            // BGM2 lasts 2 s of game time, so at time scale 2 the next track is due 1 s later.
            // Counting from the actual start keeps frame rounding from adding up over the
            // playlist.
            due = play.time + track / timeScale;
        }
    }
}

TEST_F(AudioManagerTest, MusicSwitchKeepsTheTracksGoingSilently)
{
    // Stored before the manager is made, so that it starts with the music switched off.
    prefs().setInt("BGM", 0);
    AudioManager& audio = makeManager();
    audio.PlayBGM();
    audio.PlayBGM();  // starting again replaces the running playlist
    engine->run(7.f);
    const auto plays = eventsOf("Audio/BGM", Kind::Play);
    ASSERT_GE(plays.size(), 4u);
    for (const auto& play : plays) EXPECT_EQ(play.volume, 0.f);
    // The second start replaced the first at once; from then on one track follows another.
    EXPECT_EQ(plays[1].time, plays[0].time);
    // The shortest track lasts 1 s, and 0.9 leaves room for frame rounding. If the first playlist
    // were still running, its tracks would fall between these and shrink the gaps.
    for (std::size_t i = 2; i < plays.size(); ++i) EXPECT_GT(plays[i].time - plays[i - 1].time, 0.9);

    // The switch changes the playing source at once and also stores the choice.
    audio.SetBGMVolume(1);
    EXPECT_EQ(prefs().getInt("BGM", -1), 1);
    EXPECT_EQ(audio.bgmSource->volume, 1.f);
}

TEST_F(AudioManagerTest, OneShotsAndNamedLoops)
{
    AudioManager& audio = makeManager();
    audio.PlaySound("getMoney", false);
    audio.PlaySound("getMoney", false);  // one-shots overlap
    EXPECT_EQ(eventsOf("Audio/SFX", Kind::OneShot).size(), 2u);
    EXPECT_TRUE(audio.soundSource->isPlaying());

    audio.PlaySound("carRuning", true);
    audio.PlaySound("carRuning", true);
    // Both calls for the same name share one entry and one source, yet each starts the clip, hence
    // the two Play events below.
    ASSERT_EQ(audio._dicSource.size(), 1u);
    engine::AudioSource& looping = *audio._dicSource.front().first;
    EXPECT_EQ(&looping.gameObject(), &audio.gameObject());
    const auto loops = eventsOf("Audio", Kind::Play);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_TRUE(loops[1].loop);
    EXPECT_EQ(loops[1].clip, "carRuning");

    audio.StopSound("carRuning");
    EXPECT_FALSE(looping.isPlaying());
    audio.PlaySound("carRuning", true);
    // Stopping keeps the entry, so playing the name again reuses the same source instead of adding
    // another.
    EXPECT_EQ(audio._dicSource.size(), 1u);
    EXPECT_TRUE(looping.isPlaying());

    engine::LogCapture capture;
    // Drops the events recorded so far, so the empty check below speaks for the missing clip
    // alone.
    engine->mixer().clear();
    audio.PlaySound("nope", false);
    audio.PlaySound("nope", true);
    EXPECT_TRUE(capture.contains("not found the clip:nope"));
    EXPECT_TRUE(engine->mixer().events().empty());
    EXPECT_EQ(audio._dicSource.size(), 1u);
}

// With effects off, the manager's own sources still play at volume 0, whereas a 3D sound is not
// started or remembered. Once effects are on, the switch also reaches the 3D sources the manager
// remembers, until they are stopped.
TEST_F(AudioManagerTest, SoundEffectSwitchCoversEverySource)
{
    prefs().setInt("SFX", 0);
    AudioManager& audio = makeManager();
    engine::GameObject& car = engine->scene().createObject("Car");
    engine::AudioSource& carSource = car.addComponent<engine::AudioSource>();

    audio.PlaySound("getMoney", false);
    audio.PlaySound("carRuning", true);
    audio.Play3DSound(car, "carRuning", true);
    EXPECT_EQ(eventsOf("Audio/SFX", Kind::OneShot).at(0).volume, 0.f);
    EXPECT_EQ(eventsOf("Audio", Kind::Play).at(0).volume, 0.f);
    EXPECT_TRUE(engine->mixer().eventsOf("Car").empty());  // nothing at all while off
    EXPECT_TRUE(audio._3dSource.empty());

    audio.SetSoundVolume(1);
    EXPECT_EQ(prefs().getInt("SFX", -1), 1);
    EXPECT_EQ(audio.soundSource->volume, 1.f);
    EXPECT_EQ(audio._dicSource.front().first->volume, 1.f);
    audio.Play3DSound(car, "carRuning", true);
    audio.Play3DSound(car, "getMoney", false);
    // Two sounds on the same object make one entry, and the one-shot leaves the running loop's
    // flag alone.
    EXPECT_EQ(audio._3dSource.size(), 1u);
    EXPECT_TRUE(carSource.loop);

    audio.SetSoundVolume(0);
    EXPECT_EQ(carSource.volume, 0.f);
    // Stopping clears the loop flag and forgets the source, so the later switch to 1 leaves its
    // volume at 0.
    audio.Stop3DSound(car);
    EXPECT_FALSE(carSource.loop);
    EXPECT_FALSE(carSource.isPlaying());
    EXPECT_TRUE(audio._3dSource.empty());
    audio.SetSoundVolume(1);
    EXPECT_EQ(carSource.volume, 0.f);  // no longer the manager's

    // A map object that went away is skipped when the switch changes.
    audio.Play3DSound(car, "getMoney", false);
    engine->scene().destroyImmediate(car);
    audio.SetSoundVolume(0);
    EXPECT_EQ(audio.soundSource->volume, 0.f);
}

TEST_F(AudioManagerTest, ChangeVolumeNotificationSetsBothSourcesAndRefusesOtherBodies)
{
    AudioManager& audio = makeManager();
    GF::MVC::Facade& bus = *GF::MVC::Facade::getInstance();
    // Delivery is immediate: the volumes are read straight after the call, and an exception from
    // the handler reaches the sender.
    bus.SendNotification("MSG_ChangeVolume", 0.5f);
    EXPECT_EQ(audio.bgmSource->volume, 0.5f);
    EXPECT_EQ(audio.soundSource->volume, 0.5f);
    // The message changes the volumes without storing a setting, unlike SetSoundVolume.
    EXPECT_FALSE(prefs().hasKey("SFX"));
    // The body must be a float. The literal 1 is an int, and it is refused rather than converted.
    EXPECT_THROW(bus.SendNotification("MSG_ChangeVolume", 1), std::logic_error);
}

TEST_F(AudioManagerTest, PlaylistWithoutItsTracksLogsAndStops)
{
    // This bundle folder holds no music: the playlist must neither crash nor spin.
    engine.reset();
    // Forgets the bundles opened from the earlier content root, so Init starts afresh on the new
    // one.
    AssetManager::ResetForTests();
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .platform = {.contentRoot = DS_FIXTURES_DIR "/framework/assets", .seed = kSeed}});
    AssetManager::Instance().Init();
    AudioManager& audio = makeManager();
    engine::LogCapture capture;
    audio.PlayBGM();
    engine->run(2.f);
    // Matches the start of the name alone, because the track number is drawn at random.
    EXPECT_TRUE(capture.contains("not found the clip:BGM"));
    EXPECT_TRUE(eventsOf("Audio/BGM", Kind::Play).empty());
    EXPECT_FALSE(audio.bgmSource->isPlaying());
}

// Loading from an absent bundle throws in the asset manager, so the audio manager has to turn that
// into a log line and silence.
TEST_F(AudioManagerTest, ContentWithoutTheSoundBundlePlaysSilently)
{
    // A sound asked for mid-play (an enrolment's coin sound) must not end the caller's routine.
    engine.reset();
    AssetManager::ResetForTests();
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{
        .platform = {.contentRoot = DS_FIXTURES_DIR "/framework", .seed = kSeed}});
    AssetManager::Instance().Init();
    AudioManager& audio = makeManager();
    engine::GameObject& car = engine->scene().createObject("Car");
    // The car has a source, so its silence below comes from the missing clip and not from a
    // missing component.
    car.addComponent<engine::AudioSource>();
    engine::LogCapture capture;
    EXPECT_NO_THROW(audio.PlaySound("click", false));
    EXPECT_NO_THROW(audio.Play3DSound(car, "getMoney", false));
    EXPECT_TRUE(capture.contains("not found the clip:getMoney"));
    EXPECT_TRUE(eventsOf("Car", Kind::Play).empty());
}
