// The cue-scheduling rule, through AlertEffect (the component that runs cue lists on request).
#include <cstdio>

#include "src/steps/Common/AlertEffect.h"
#include "src/steps/Common/AnimationCues.h"
#include "tests/steps/StepsTestWorld.h"

namespace steps_test {

using namespace engine;
using Pelmora::AlertEffect;
using Pelmora::PlaySoundData;
using Pelmora::PlayVibrationData;

// Runs lists of sound and vibration cues on an AlertEffect and compares what reached the audio
// service and the device with a table of expected results. Small builders make timed or event
// cues, each CueCase row combines them with a trigger and an optional moment of destruction, and
// one parameterised test plays every row. It starts the cues, steps the world for a fixed time,
// then turns the recorded plays and stops into text, so a mismatch is readable.
PlaySoundData Timed(const char* sound, float after) {
    PlaySoundData d;
    d.PlayAfter = after;
    d.SoundPlayConfig.SoundName = sound;
    return d;
}
// The delay goes into the sound's own config and not into PlayAfter, which stays at its default.
PlaySoundData OnEvent(const char* event, const char* sound, float delay = 0) {
    PlaySoundData d;
    d.IsPlayByEvent = true;
    d.EventName = event;
    d.SoundPlayConfig.SoundName = sound;
    d.SoundPlayConfig.Delay = delay;
    return d;
}
// Takes the cue by value, so the change touches only the returned copy. The callable sees just the
// SoundPlayConfig, not the trigger fields.
template <class F>
PlaySoundData With(PlaySoundData d, F change) {
    change(d.SoundPlayConfig);
    return d;
}
// The duration is stored as given, zero included; the table expects a zero to come out as 100 ms.
PlayVibrationData TimedBuzz(float after, int ms) {
    PlayVibrationData v;
    v.PlayAfter = after;
    v.Duration = ms;
    return v;
}
PlayVibrationData EventBuzz(const char* event, int ms) {
    PlayVibrationData v;
    v.IsPlayByEvent = true;
    v.EventName = event;
    v.Duration = ms;
    return v;
}

// Rows fill this by position, so a field that is added or moved shifts the values of every row.
struct CueCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<PlaySoundData> sounds;
    std::vector<PlayVibrationData> vibrations;
    std::string event;         // empty: the timed cues are scheduled (the animation starts)
    std::set<ESound> playing;  // sounds the audio service reports as playing
    float destroyAt;           // seconds after the start at which the owner is destroyed; < 0: never
    // "<sound> delay=<d> at=<seconds after the start>[ loop][ stop=<t>]"
    std::vector<std::string> plays;
    std::vector<int64_t> buzzes;
    std::vector<std::string> stops;
};

class CueRuleTable : public StepsTestWorld, public ::testing::WithParamInterface<CueCase> {};

TEST_P(CueRuleTable, Plays) {
    const CueCase& c = GetParam();
    // Set before any cue starts, because a single cue is skipped when its sound is reported as
    // playing.
    audio.playing = c.playing;
    GameObject* owner = GameObject::Create(world, "owner");
    auto* effect = owner->AddComponent<AlertEffect>();
    effect->_soundDatas = c.sounds;
    effect->_vibrateDatas = c.vibrations;
    Frames(1);
    // Recorded play times are absolute; subtracting this makes them relative to the trigger.
    const float start = Time::time();
    if (c.event.empty()) effect->PlayByTime();
    else effect->PlayByEvent(c.event);
    // The window outlasts the latest cue in the table, a vibration at 2 s, so one that destruction
    // failed to cancel would still show up.
    for (int i = 0; i < 150; ++i) {  // 2.5 s
        // The small margin keeps float rounding from delaying the destruction by a frame. Clearing
        // owner makes it happen once.
        if (c.destroyAt >= 0 && owner && Time::time() - start >= c.destroyAt - 1e-4f) {
            Destroy(owner);
            owner = nullptr;
        }
        Frames(1);
    }

    std::vector<std::string> plays;
    for (const auto& p : audio.plays) {
        char buf[160];
        // %g drops trailing zeros, so delays read 0 or 0.25, and one decimal for the time hides
        // frame-sized differences.
        std::snprintf(buf, sizeof buf, "%s delay=%g at=%.1f%s", Framework::EnumHelper::ToString(p.sound).c_str(),
                      p.delay, p.time - start, p.loop ? " loop" : "");
        std::string text = buf;
        // The cast drops any fraction, so rows can only tell whole stop times apart.
        if (p.setStop) text += " stop=" + std::to_string(static_cast<int>(p.stopTime));
        plays.push_back(text);
    }
    EXPECT_EQ(plays, c.plays);
    EXPECT_EQ(device.Vibrations(), c.buzzes);
    std::vector<std::string> stops;
    for (ESound s : audio.stops) stops.push_back(Framework::EnumHelper::ToString(s));
    EXPECT_EQ(stops, c.stops);
}

// Shared by the rows that mark a cue as single, one timed and one by event.
auto Single = [](Pelmora::PlaySoundConfig& c) { c.IsPlaySingle = true; };

// An event picks the first cue with its name and looks no further: "SFX_Nope" ahead of "SFX_Drop"
// plays nothing. In the destruction row the owner goes at 1.0 s, so the pick at 0.5 has played
// while the drop at 1.5 and the buzz at 2 never come. Its stops still list all three valid sounds
// in list order, including the drop and the event click that never played, and leave out "Nope",
// which is no sound.
INSTANTIATE_TEST_SUITE_P(
    AnimationCues, CueRuleTable,
    ::testing::Values(
        // A timed cue starts PlayAfter seconds after the animation, with no start delay.
        CueCase{"timed_cue_ignores_its_delay",
                {With(Timed("SFX_Pick", 1), [](auto& c) { c.Delay = 2; })}, {}, "", {}, -1,
                {"SFX_Pick delay=0 at=1.0"}, {}, {}},
        CueCase{"timed_cue_passes_loop_and_stop",
                {With(Timed("sfx_pick", 0.5f), [](auto& c) { c.IsLoop = c.IsSetStop = true; c.StopTime = 3; })},
                {}, "", {}, -1, {"SFX_Pick delay=0 at=0.5 loop stop=3"}, {}, {}},
        CueCase{"timed_cues_skip_names_that_are_no_sound_and_event_cues",
                {Timed("NoSuchSound", 0.2f), OnEvent("hit", "SFX_Drop"), Timed("SFX_Pick", 0.2f)}, {}, "", {}, -1,
                {"SFX_Pick delay=0 at=0.2"}, {}, {}},
        CueCase{"timed_single_cue_skipped_while_its_sound_plays",
                {With(Timed("SFX_Pick", 0.5f), Single), Timed("SFX_Drop", 0.5f)}, {}, "", {ESound::SFX_Pick}, -1,
                {"SFX_Drop delay=0 at=0.5"}, {}, {}},
        CueCase{"event_cue_is_never_skipped",
                {With(OnEvent("hit", "SFX_Pick", 0.25f), Single)}, {}, "hit", {ESound::SFX_Pick}, -1,
                {"SFX_Pick delay=0.25 at=0.0"}, {}, {}},
        CueCase{"only_the_first_event_cue_of_a_name_plays",
                {OnEvent("hit", "SFX_Pick"), OnEvent("hit", "SFX_Drop")}, {}, "hit", {}, -1,
                {"SFX_Pick delay=0 at=0.0"}, {}, {}},
        CueCase{"an_unparsable_first_match_hides_a_later_one",
                {OnEvent("hit", "SFX_Nope"), OnEvent("hit", "SFX_Drop")}, {}, "hit", {}, -1, {}, {}, {}},
        CueCase{"event_names_match_with_case_sound_names_without",
                {OnEvent("Hit", "SFX_Pick"), OnEvent("hit", "sfx_DROP")}, {}, "hit", {}, -1,
                {"SFX_Drop delay=0 at=0.0"}, {}, {}},
        CueCase{"destroying_the_owner_cancels_its_timed_cues_and_stops_its_sounds",
                {Timed("SFX_Pick", 0.5f), Timed("SFX_Drop", 1.5f), OnEvent("hit", "SFX_Click"), Timed("Nope", 0.1f)},
                {TimedBuzz(2, 100)}, "", {}, 1.0f,
                {"SFX_Pick delay=0 at=0.5"}, {}, {"SFX_Pick", "SFX_Drop", "SFX_Click"}},
        CueCase{"a_vibration_of_zero_ms_lasts_100",
                {}, {TimedBuzz(0.3f, 0), EventBuzz("hit", 40)}, "", {}, -1, {}, {100}, {}},
        CueCase{"only_the_first_event_vibration_of_a_name_runs",
                {}, {TimedBuzz(0, 70), EventBuzz("hit", 40), EventBuzz("hit", 60)}, "hit", {}, -1, {}, {40}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace steps_test
