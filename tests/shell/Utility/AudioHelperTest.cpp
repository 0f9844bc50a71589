// AudioHelper against a recording audio service.
#include "src/shell/Utility/AudioHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "tests/support/SilentAudioManager.h"

namespace {

using ::testing::ElementsAre;
using Framework::AudioHelper;

// An audio service component that records what it is asked and counts a sound as playing from
// PlaySound to StopSound.
class RecordingAudio : public engine::Component, public test_support::SilentAudioManager {
public:
    // One formatted entry per play or stop request, in arrival order, so a test can check
    // arguments and sequence together. The two IsPlaying queries add nothing here and so never
    // disturb a count.
    std::vector<std::string> calls;
    // A set, so starting the same sound twice leaves one entry and a single StopSound clears it.
    std::set<ESound> playing;
    std::set<EMusic> music;

    // Returns no channel, so a test must judge by calls and music. std::to_string writes a float
    // with six decimals, which is why a volume of 1 reads "1.000000".
    Framework::AudioChannel<EMusic>* PlayMusic(EMusic key, float volume) override {
        calls.push_back("music " + std::to_string(static_cast<int>(key)) + " " + std::to_string(volume));
        music.insert(key);
        return nullptr;
    }
    void StopMusic(EMusic key) override {
        calls.push_back("stop music " + std::to_string(static_cast<int>(key)));
        music.erase(key);
    }
    // The loop and stop words appear only when their flags are true, while the stop time is
    // written in either case, so a plain call still ends in "t0.000000".
    Framework::AudioChannel<ESound>* PlaySound(ESound key, float volume, float delay, bool isLoop, bool isSetTimeStop,
                                               float timeStop) override {
        calls.push_back("play " + std::to_string(static_cast<int>(key)) + " v" + std::to_string(volume) + " d" +
                        std::to_string(delay) + (isLoop ? " loop" : "") + (isSetTimeStop ? " stop" : "") + " t" +
                        std::to_string(timeStop));
        playing.insert(key);
        return nullptr;
    }
    bool IsSoundPlaying(ESound key) override { return playing.count(key) > 0; }
    void StopSound(ESound key) override {
        calls.push_back("stop " + std::to_string(static_cast<int>(key)));
        playing.erase(key);
    }
    bool IsMusicPlaying(EMusic key) override { return music.count(key) > 0; }
};

class AudioHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Empties the locator before registering, so that a service left by an earlier test cannot
        // answer in place of this one.
        ServiceLocator::Clear();
        // The game object in the world holds the component; audio is a plain pointer that is valid
        // only while that object lives.
        audio = engine::GameObject::Create(world, "Audio")->AddComponent<RecordingAudio>();
        ServiceLocator::Register<Framework::IAudioManager>(audio);
    }
    // Runs before the fixture's members are destroyed, so the locator lets go of the service while
    // the world still exists.
    void TearDown() override { ServiceLocator::Clear(); }

    engine::LogCapture log;
    engine::World world;
    RecordingAudio* audio = nullptr;
};

TEST_F(AudioHelperTest, ForwardsSoundsAndMusicWithTheirArguments) {
    // Passes only the key, so the first expected entry pins the defaults: volume 1, no delay, no
    // loop, no stop.
    AudioHelper::PlaySound(ESound::SFX_Pick);
    AudioHelper::PlaySound(ESound::SFX_Drop, 0.5f, 2, true, true, 3);
    AudioHelper::PlayClickSound();
    AudioHelper::StopSound(ESound::SFX_Drop);
    AudioHelper::StopMusic(EMusic::BG_Music);

    // The numbers after "play" and "stop" are the enum values, so SFX_Drop reads 54 in both;
    // renumbering ESound or EMusic breaks these strings.
    EXPECT_THAT(audio->calls, ElementsAre("play 85 v1.000000 d0.000000 t0.000000",
                                          "play 54 v0.500000 d2.000000 loop stop t3.000000",
                                          "play 1 v1.000000 d0.000000 t0.000000", "stop 54", "stop music 1"));
    EXPECT_EQ(AudioHelper::AudioManager(), audio);
}

TEST_F(AudioHelperTest, PlaySoundIfNotPlayingEveryFrameStartsItOnce) {
    for (int frame = 0; frame < 30; ++frame) {
        AudioHelper::PlaySoundIfNotPlaying(ESound::SFX_Pick);
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(audio->calls.size(), 1u);
    AudioHelper::StopSound(ESound::SFX_Pick);
    AudioHelper::PlaySoundIfNotPlaying(ESound::SFX_Pick);
    // The three entries are the first play, the stop and the new play.
    EXPECT_EQ(audio->calls.size(), 3u) << "stopped, it starts again";
}

TEST_F(AudioHelperTest, PlayMusicDoesNotRestartMusicThatPlays) {
    AudioHelper::PlayMusic(EMusic::BG_Music);
    AudioHelper::PlayMusic(EMusic::BG_Music);
    EXPECT_THAT(audio->calls, ElementsAre("music 1 1.000000"));
    AudioHelper::StopMusic(EMusic::BG_Music);
    AudioHelper::PlayMusic(EMusic::BG_Music);
    EXPECT_EQ(audio->calls.size(), 3u);
}

TEST_F(AudioHelperTest, RandomSoundComesFromTheListAndAnEmptyListPlaysNothing) {
    AudioHelper::PlayRandomSound({});
    EXPECT_TRUE(audio->calls.empty());
    // Twenty draws make it very unlikely that one of the two sounds is missed: with even,
    // independent draws the chance is 2 / 2^20, about one in 524,000.
    for (int i = 0; i < 20; ++i) AudioHelper::PlayRandomSound({ESound::SFX_Pick, ESound::SFX_Drop});
    // Repeats count too: a sound already in playing is started again, so there are 20 calls for
    // two distinct keys.
    EXPECT_EQ(audio->calls.size(), 20u);
    EXPECT_EQ(audio->playing, (std::set<ESound>{ESound::SFX_Pick, ESound::SFX_Drop}));
}

TEST_F(AudioHelperTest, WithoutAServiceNothingPlaysAndALaterOneIsFound) {
    AudioHelper::PlayClickSound();  // caches the registered service
    // The audio pointer dangles from here on, so the rest of the test uses only the log and the
    // second service.
    engine::DestroyImmediate(&audio->gameObject());
    ServiceLocator::Clear();

    AudioHelper::PlayClickSound();
    EXPECT_THAT(log.Errors(), ElementsAre("ServiceLocator: no Framework.IAudioManager is registered"));

    auto* second = engine::GameObject::Create(world, "Audio 2")->AddComponent<RecordingAudio>();
    ServiceLocator::Register<Framework::IAudioManager>(second);
    AudioHelper::PlayClickSound();
    // The failed lookup was not remembered: the new service receives exactly the one click made
    // after it was registered.
    EXPECT_THAT(second->calls, ElementsAre("play 1 v1.000000 d0.000000 t0.000000"));
}

}  // namespace
