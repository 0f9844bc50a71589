/*
 * Checks an audio source by stepping a world in fixed 1/60 s frames and comparing its state and
 * the audio system's journal with hand-computed times. A test sets up the source, calls play,
 * pause or stop on it, lets frames pass, then reads the events back. The fixture holds the world,
 * one speaker object with a source, and a half-second clip. The clip must be assigned before
 * playing, and time moves on only when the world is stepped.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// At this step 30 frames make 0.5 s and 72 frames make 1.2 s, which is where the frame counts in
// the tests come from.
constexpr float kDt = 1.0f / 60.0f;

class AudioTest : public ::testing::Test {
protected:
    // Declared first because the initialisers below run in declaration order: the speaker needs
    // the world, and the source needs the speaker.
    World world;
    GameObject* speaker = GameObject::Create(world, "Speaker");
    AudioSource* source = speaker->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> pick = AudioClip::Create("SFX_Pick", 0.5f);

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    // Returns a reference to the system's own journal, not a copy, so later steps and ClearJournal
    // show through it.
    const std::vector<AudioEvent>& Journal() { return world.System<AudioSystem>().journal(); }
};

TEST_F(AudioTest, DelayedClipIsAudibleFromItsDelayForItsLengthInRealTime) {
    world.set_timeScale(0);  // game time stands still; audio does not
    source->clip = pick;
    source->PlayDelayed(1.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isScheduled());
    Frames(71);  // 1.183 s
    EXPECT_FALSE(source->isPlaying());
    Frames(1);  // 1.2 s
    EXPECT_TRUE(source->isPlaying());
    // 72 + 29 = 101 frames, one short of the end at 1.2 + 0.5 = 1.7 s, which is frame 102.
    Frames(29);  // 1.683 s
    EXPECT_TRUE(source->isPlaying());
    Frames(1);  // 1.7 s
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0].ToString(), "1.200 start SFX_Pick");
    EXPECT_EQ(Journal()[1].ToString(), "1.700 end SFX_Pick");
    EXPECT_EQ(Journal()[0].source, "Speaker");
}

TEST_F(AudioTest, LoopingClipPlaysUntilStopped) {
    source->clip = pick;
    source->loop = true;
    source->Play();
    // 600 frames are 10 s, twenty lengths of the clip. The journal still holds just a start and a
    // stop, so wrapping round records nothing.
    Frames(600);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0].ToString(), "0.000 start SFX_Pick");
    EXPECT_EQ(Journal()[1].kind, AudioEventKind::Stop);
    EXPECT_NEAR(Journal()[1].time, 10.0, 1e-4);
}

TEST_F(AudioTest, PauseHoldsTheClipAndItsRemainingLength) {
    source->clip = pick;
    source->Play();
    Frames(15);
    source->Pause();
    // The pause of 1 s is longer than the clip. 15 of its 30 frames were played, so 15 remain
    // after UnPause, and the end falls at 15 + 60 + 15 = 90 frames, or 1.5 s.
    Frames(60);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    std::vector<std::string> lines;
    for (auto& e : Journal()) lines.push_back(e.ToString());
    EXPECT_EQ(lines, (std::vector<std::string>{"0.000 start SFX_Pick", "0.250 pause SFX_Pick", "1.250 resume SFX_Pick",
                                               "1.500 end SFX_Pick"}));
}

TEST_F(AudioTest, PlayingAgainRestartsAndStopOfAPendingStartRecordsNothing) {
    source->clip = pick;
    source->Play();
    Frames(6);
    // A second Play at 0.1 s records a stop and a new start, and the full length counts again: 0.1
    // + 0.5 = 0.6 s.
    source->Play();
    Frames(30);
    ASSERT_EQ(Journal().size(), 4u);
    EXPECT_EQ(Journal()[1].kind, AudioEventKind::Stop);
    EXPECT_EQ(Journal()[2].kind, AudioEventKind::Start);
    EXPECT_NEAR(Journal()[3].time, 0.6, 1e-4);

    world.System<AudioSystem>().ClearJournal();
    source->PlayDelayed(1);
    Frames(10);
    source->Stop();
    // Runs well past frame 60, where the cancelled start was due, so a leftover schedule would
    // show up in the journal.
    Frames(90);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AudioTest, NoClipOrAnInactiveObjectPlaysNothing) {
    LogCapture capture;
    // With no clip this does nothing and logs nothing; the single warning expected below comes
    // from the inactive object.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = pick;
    speaker->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(capture.Warnings(), (std::vector<std::string>{"Can not play a disabled audio source"}));
    speaker->SetActive(true);
    source->Play();
    Frames(3);
    speaker->SetActive(false);  // deactivation stops it
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[1].kind, AudioEventKind::Stop);
}

TEST_F(AudioTest, JournalStaysInTimeOrderAcrossSources) {
    auto* other = speaker->AddComponent<AudioSource>();
    other->clip = AudioClip::Create("SFX_Drop", 0.1f);
    source->clip = pick;
    source->mute = true;
    source->outputAudioMixerGroup = AudioMixerGroup::Create("Sound");
    source->Play();
    Frames(1);
    // The delay counts from the current time, so the start is at 1/60 + 0.2 = 0.217 s. The end at
    // 0.317 s falls before the other source's 0.5 s, which interleaves the two.
    other->PlayDelayed(0.2f);
    Frames(60);
    std::vector<std::string> lines;
    for (auto& e : Journal()) lines.push_back(e.ToString());
    EXPECT_EQ(lines, (std::vector<std::string>{"0.000 start SFX_Pick", "0.217 start SFX_Drop", "0.317 end SFX_Drop",
                                               "0.500 end SFX_Pick"}));
    EXPECT_TRUE(Journal()[0].mute);
    EXPECT_EQ(Journal()[0].mixerGroup, "Sound");
}

}  // namespace
}  // namespace engine
