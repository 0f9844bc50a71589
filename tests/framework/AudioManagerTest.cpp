/*
 * Drives an audio manager frame by frame through a simulated world and checks which channels are
 * busy, what the audio system journals and what gets logged. The fixture puts the manager on a new
 * world, fills its mixer groups and clip lists, and then calls Init, so a test that changes a list
 * has to call Init again. Time moves when a test calls Frames, which makes the expected moments
 * counts of steps. Play calls return the channel they used, or null when refused, and the tests
 * keep that pointer to watch the channel later.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/AudioManager/AudioManager.h"

namespace {

using Framework::AudioManager;
// At this step a 0.5 s clip lasts 30 frames and a 1.2 s delay lasts 72.
constexpr float kDt = 1.0f / 60.0f;

// GoogleTest builds a new fixture object for every test, so channels, journal and clock start
// afresh and tests do not depend on their order.
class AudioManagerTest : public ::testing::Test {
protected:
    engine::World world;
    // Borrowed from the game object that SetUp creates in the world; the fixture does not delete
    // it.
    AudioManager* audio = nullptr;

    void SetUp() override {
        auto* go = engine::GameObject::Create(world, "AudioManager");
        audio = go->AddComponent<AudioManager>();
        audio->_soundAudioMixerGroup = engine::AudioMixerGroup::Create("Sound");
        audio->_musicAudioMixerGroup = engine::AudioMixerGroup::Create("Music");
        // A clip is tied to its id by name, so the text must match the enumerator exactly. The
        // second argument is the length in seconds, from which the tests derive their end times.
        audio->_soundClipList = {engine::AudioClip::Create("SFX_Pick", 0.5f), engine::AudioClip::Create("SFX_Drop", 0.25f),
                                 engine::AudioClip::Create("SFX_Click", 0.1f)};
        audio->_musicClipList = {engine::AudioClip::Create("BG_Music", 30)};
        // Comes after the lists are filled, since it is the call that reads them and logs bad
        // entries.
        audio->Init();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    std::vector<std::string> Journal() {
        std::vector<std::string> out;
        for (auto& e : world.System<engine::AudioSystem>().journal()) out.push_back(e.ToString());
        return out;
    }
    // Counts sound channels alone; a playing music channel does not show up here.
    int Busy() {
        int n = 0;
        for (auto& c : audio->soundChannels()) n += c->IsPlay ? 1 : 0;
        return n;
    }
};

TEST_F(AudioManagerTest, DelayedSoundPlaysFromItsDelayToDelayPlusLengthInRealTime) {
    world.set_timeScale(0);  // the automatic stop and the delay run in real time
    // Volume 0.8 and a delay of 1.2 s. With the 0.5 s clip the sound should end at 1.2 + 0.5 = 1.7
    // s, which is frame 102.
    auto* channel = audio->PlaySound(ESound::SFX_Pick, 0.8f, 1.2f);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(audio->IsSoundPlaying(ESound::SFX_Pick));  // counts from the call on
    Frames(101);                                           // 1.683 s
    EXPECT_TRUE(audio->IsSoundPlaying(ESound::SFX_Pick));
    EXPECT_TRUE(channel->IsPlay);
    Frames(1);  // 1.7 s
    EXPECT_FALSE(audio->IsSoundPlaying(ESound::SFX_Pick));
    EXPECT_FALSE(channel->IsPlay);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"1.200 start SFX_Pick", "1.700 end SFX_Pick"}));
    auto events = world.System<engine::AudioSystem>().journal();
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    EXPECT_EQ(events[0].mixerGroup, "Sound");
}

// Looping sounds do not free their channels by themselves, so fifty of them use up the pool and
// the next request has nothing to reuse.
TEST_F(AudioManagerTest, TheFiftyFirstLoopingSoundIsRefused) {
    engine::LogCapture capture;
    for (int i = 0; i < 50; ++i) ASSERT_NE(audio->PlaySound(ESound::SFX_Drop, 1, 0, true), nullptr);
    // A different id from the fifty, so that the IsSoundPlaying check below can tell whether the
    // refused call left a trace.
    EXPECT_EQ(audio->PlaySound(ESound::SFX_Pick, 1, 0, true), nullptr);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Maximum sound channels reached. Please decrease the number of sound channels."}));
    EXPECT_EQ(audio->soundChannels().size(), 50u);
    EXPECT_FALSE(audio->IsSoundPlaying(ESound::SFX_Pick));
}

TEST_F(AudioManagerTest, StopSoundFreesEveryChannelThatLastPlayedTheId) {
    for (int i = 0; i < 3; ++i) audio->PlaySound(ESound::SFX_Pick, 1, 0, true);
    audio->PlaySound(ESound::SFX_Drop, 1, 0, true);
    // 120 frames are 2 s, longer than both clips, so four busy channels show that looping sounds
    // get no automatic stop.
    Frames(120);
    EXPECT_EQ(Busy(), 4);
    audio->StopSound(ESound::SFX_Pick);
    EXPECT_EQ(Busy(), 1);
    EXPECT_FALSE(audio->IsSoundPlaying(ESound::SFX_Pick));
    EXPECT_TRUE(audio->IsSoundPlaying(ESound::SFX_Drop));
    // Freed channels are reused before new ones are made.
    audio->PlaySound(ESound::SFX_Click);
    // The count stays at 4 because the click took over a stopped channel. It is channel 0, the
    // first free one in the list.
    EXPECT_EQ(audio->soundChannels().size(), 4u);
    EXPECT_EQ(audio->soundChannels()[0]->AudioKey, ESound::SFX_Click);
}

TEST_F(AudioManagerTest, StopTimeEndsASoundLoopingOrNot) {
    // The last two arguments ask for a stop after 2 s of play. The delay comes on top, so the end
    // falls at 2.5 s, which is frame 150.
    auto* looping = audio->PlaySound(ESound::SFX_Pick, 1, 0.5f, true, true, 2);
    Frames(149);
    EXPECT_TRUE(looping->IsPlay);
    Frames(1);  // 0.5 s delay + 2 s
    EXPECT_FALSE(looping->IsPlay);
    // The manager's flag and the engine's source are separate states, and both must have stopped.
    EXPECT_FALSE(looping->Source->isPlaying());
}

TEST_F(AudioManagerTest, MuteSwitchesApplyToPlayingAndLaterChannels) {
    auto* before = audio->PlaySound(ESound::SFX_Pick, 1, 0, true);
    auto* music = audio->PlayMusic(EMusic::BG_Music, 1);
    ASSERT_NE(music, nullptr);
    audio->set_IsMuteSound(true);
    EXPECT_TRUE(before->IsMute());
    EXPECT_FALSE(music->IsMute());
    // Created while the switch is on, so the new channel has to take over the mute state at the
    // start of play.
    auto* after = audio->PlaySound(ESound::SFX_Drop, 1, 0, true);
    EXPECT_TRUE(after->IsMute());
    // Setting the value it already has changes nothing, not even a channel muted by hand.
    before->set_IsMute(false);
    audio->set_IsMuteSound(true);
    EXPECT_FALSE(before->IsMute());
    audio->set_IsMuteSound(false);
    EXPECT_FALSE(after->IsMute());
    audio->set_IsMuteMusic(true);
    EXPECT_TRUE(music->IsMute());
    // Muting silences the channel but does not stop it, so the music still counts as playing.
    EXPECT_TRUE(audio->IsMusicPlaying(EMusic::BG_Music));
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndLeaveTheirChannelFree) {
    engine::LogCapture capture;
    EXPECT_EQ(audio->PlaySound(ESound::SFX_Bee), nullptr);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Sound clip 'SFX_Bee' is not found in the list of sound clips."}));
    // The channel is made even though the clip is missing. It must stay idle in the pool, or
    // failed requests would eat into the fifty.
    ASSERT_EQ(audio->soundChannels().size(), 1u);
    EXPECT_FALSE(audio->soundChannels()[0]->IsPlay);

    audio->_musicClipList.clear();
    audio->Init();
    EXPECT_EQ(audio->PlayMusic(EMusic::BG_Music, 1), nullptr);
    EXPECT_EQ(capture.Errors().back(), "Music clip 'BG_Music' is not found in the list of music clips.");
    EXPECT_FALSE(audio->IsMusicPlaying(EMusic::BG_Music));
    EXPECT_FALSE(audio->musicChannels()[0]->IsPlay);
}

TEST_F(AudioManagerTest, MusicLoopsOnItsSingleChannelUntilStopped) {
    engine::LogCapture capture;
    auto* music = audio->PlayMusic(EMusic::BG_Music, 1);
    // Refused although the id is the same one: the single music channel is busy, and a repeated
    // request does not restart it.
    EXPECT_EQ(audio->PlayMusic(EMusic::BG_Music, 1), nullptr);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Maximum music channels reached. Please decrease the number of music channels."}));
    // 65 s is more than twice the 30 s clip, so the music must have wrapped round at least two
    // times.
    Frames(60 * 65);
    EXPECT_TRUE(audio->IsMusicPlaying(EMusic::BG_Music));
    EXPECT_EQ(music->Source->outputAudioMixerGroup->name(), "Music");
    audio->StopMusic(EMusic::BG_Music);
    EXPECT_FALSE(audio->IsMusicPlaying(EMusic::BG_Music));
}

TEST_F(AudioManagerTest, BadClipListEntriesAreLoggedOneByOneAndTheRestIsBound) {
    engine::LogCapture capture;
    // Entries 0, 2 and 3 are bad (wrong case, null, repeated name), and the errors are expected in
    // that order. Entries 1 and 4 must still be bound.
    audio->_soundClipList = {engine::AudioClip::Create("sfx_pick", 1), engine::AudioClip::Create("SFX_Drop", 0.25f),
                             nullptr, engine::AudioClip::Create("SFX_Drop", 9), engine::AudioClip::Create("SFX_Win", 2)};
    audio->Init();
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                    "Sound clip 'sfx_pick' does not name an id; it is skipped.",
                                    "Sound clip list has an empty entry; it is skipped.",
                                    "Sound clip 'SFX_Drop' is listed twice; the first one is kept.",
                                }));
    // A length of 0.25 rather than 9 proves that the first of the two entries won.
    EXPECT_EQ(audio->GetSoundAudioClip(ESound::SFX_Drop)->length(), 0.25f);
    EXPECT_NE(audio->GetSoundAudioClip(ESound::SFX_Win), nullptr);
}

TEST_F(AudioManagerTest, PauseAllHoldsTheAutomaticStop) {
    auto* channel = audio->PlaySound(ESound::SFX_Pick);
    // Half of the clip's 30 frames. The 60 paused frames must not count, so after resuming, 14
    // more make 29 and the sound still plays, while 2 further ones pass the end.
    Frames(15);
    audio->PauseAllSounds();
    Frames(60);
    EXPECT_TRUE(channel->IsPlay);
    audio->ResumeAllSounds();
    Frames(14);
    EXPECT_TRUE(channel->IsPlay);
    Frames(2);
    EXPECT_FALSE(channel->IsPlay);
    EXPECT_FALSE(channel->Source->isPlaying());
}

}  // namespace
