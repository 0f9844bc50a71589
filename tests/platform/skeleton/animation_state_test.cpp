// The animation state as the game sees it through a world skeleton stepped at 60 frames a second.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/skeleton/skeleton_test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace skeleton_test;

// Gives these tests a suite name of their own. World, data and monster come from the base fixture
// and are built anew for each test.
class AnimationStateTest : public SkeletonWorld {};

TEST_F(AnimationStateTest, LoopingEntryCompletesAtEveryLoopEnd) {
    // A loop of d seconds stepped at dt completes every d / dt frames exactly, whichever way the
    // frame times round (0.1 three times falls short of 0.3 in floating point).
    struct Case {
        float duration, dt;
        int framesPerLoop;
    };
    // Frames per loop are duration / dt: 1 / (1/60) = 60, 0.3 / 0.1 = 3 and 0.7 / (1/30) = 21.
    const Case cases[] = {{1.0f, kDt, 60}, {0.3f, 0.1f, 3}, {0.7f, 1.0f / 30.0f, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // The same name is added again on each pass, so SetAnimation has to find the newest
        // "loop". With the 1 s loop still in place, the 0.3 s case would not complete on frame 3.
        data->AddAnimation("loop", c.duration);
        auto entry = State().SetAnimation(0, "loop", true);
        ASSERT_TRUE(entry);
        std::vector<int64_t> completedAtFrame;
        entry->Complete += [&](spine::TrackEntry&) { completedAtFrame.push_back(world.frameCount()); };
        // The world and its frame count carry over from case to case, so frames are counted from
        // here.
        const int64_t start = world.frameCount();

        for (int i = 0; i < 3 * c.framesPerLoop; ++i) world.Step(c.dt);

        ASSERT_EQ(completedAtFrame.size(), 3u);
        // For the 0.3 s loop at 0.1 s a step, completions are due on frames 3, 6 and 9. A single
        // rounding slip would move one of them by a frame.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(completedAtFrame[k] - start, (k + 1) * c.framesPerLoop);
        EXPECT_TRUE(entry->IsComplete());
        // At the loop's end the time reads as the start of the next loop, about 0, not as the full
        // duration.
        EXPECT_NEAR(entry->AnimationTime(), 0.0f, 1e-3f);
    }
}

TEST_F(AnimationStateTest, EventsComeInTimeOrderAndBeforeCompletionInOneUpdate) {
    Journal j;
    auto entry = State().SetAnimation(0, "step_2", false);
    j.ListenReports(State());

    monster->UpdateSkeleton(2.0f);  // the whole animation in one update

    // The data adds these events as c (0.4), a (0.1), b (0.25), so this order shows that they are
    // reported by time and not by order of adding.
    EXPECT_THAT(j.Take(), ElementsAre("event step_2 a", "event step_2 b", "event step_2 c", "complete step_2"));
    monster->UpdateSkeleton(2.0f);
    EXPECT_THAT(j.Take(), IsEmpty()) << "a finished entry reports nothing more";
    EXPECT_TRUE(entry->IsCurrent()) << "it holds its last frame until replaced";
    // Track time has been given 4 s by now, but the animation time of an entry that doesn't loop
    // stops at its 0.5 s duration.
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
}

TEST_F(AnimationStateTest, LoopWrapReportsThatLoopsEventsThenCompletionThenTheNextLoops) {
    Journal j;
    State().SetAnimation(0, "idle", true);
    j.ListenReports(State());
    monster->UpdateSkeleton(0.5f);
    EXPECT_THAT(j.Take(), ElementsAre("event idle blink"));

    monster->UpdateSkeleton(1.0f);  // 0.5 -> 1.5: across the loop's end

    // "breath" lies at 1.0, exactly the loop's end, and counts to the loop that ends there.
    // "blink" lies at 0.25 in the next loop, which is track time 1.25 and so inside the same
    // update.
    EXPECT_THAT(j.Take(), ElementsAre("event idle breath", "complete idle", "event idle blink"));
}

TEST_F(AnimationStateTest, EntryAndStateHandlersRunEntryFirstEachInOrderAdded) {
    std::vector<std::string> calls;
    auto entry = State().SetAnimation(0, "short", false);
    // State and entry handlers are added in turn, so an order of adding shared by both lists would
    // give "state 1" first and fail.
    State().Complete += [&](spine::TrackEntry&) { calls.push_back("state 1"); };
    entry->Complete += [&](spine::TrackEntry&) { calls.push_back("entry 1"); };
    State().Complete += [&](spine::TrackEntry&) { calls.push_back("state 2"); };
    entry->Complete += [&](spine::TrackEntry&) { calls.push_back("entry 2"); };

    // "short" lasts 0.1 s, about 6 frames, so 10 frames are enough for its one completion.
    Frames(10);

    EXPECT_THAT(calls, ElementsAre("entry 1", "entry 2", "state 1", "state 2"));
}

TEST_F(AnimationStateTest, ReplacedEntryStaysSilent) {
    Journal entryJournal, stateJournal;
    auto first = State().SetAnimation(0, "step_1", false);
    // One journal listens on the entry itself and the other on the whole state, to show that the
    // replaced entry is silent on its own handlers too.
    first->Complete += [&](spine::TrackEntry& e) { entryJournal.Add("complete", e); };
    first->Event += [&](spine::TrackEntry& e, const spine::Event& ev) { entryJournal.Add("event", e, ev.Name); };
    stateJournal.Listen(State());
    Frames(20);  // 0.33 s: nothing reported yet
    // Whatever was recorded so far is dropped, so the check below sees only what the replacement
    // causes.
    stateJournal.Take();

    auto second = State().SetAnimation(0, "step_2", false);
    // 2 s would be ample for "step_1" to reach its event at 0.5 and its end at 1.0 if it were
    // still advanced.
    Frames(120);

    EXPECT_THAT(entryJournal.lines, IsEmpty());
    // The old entry is interrupted, ended and disposed of before the new one starts, and it gives
    // no "complete" because it was cut off at 0.33 s.
    EXPECT_THAT(stateJournal.Take(),
                ElementsAre("interrupt step_1", "end step_1", "dispose step_1", "start step_2", "event step_2 a",
                            "event step_2 b", "event step_2 c", "complete step_2"));
    EXPECT_TRUE(first->IsEnded());
    EXPECT_FALSE(first->IsCurrent());
    EXPECT_EQ(State().GetCurrent(0), second);
}

TEST_F(AnimationStateTest, ReplacingInsideAHandlerDropsTheRestOfThatUpdatesReports) {
    // One update crosses the loop end of "idle": breath, complete, blink are queued together. The
    // completion handler replaces the entry, so the queued blink is never delivered.
    Journal j;
    auto idle = State().SetAnimation(0, "idle", true);
    monster->UpdateSkeleton(0.5f);
    // Listening starts only after the first half second, so the "blink" at 0.25 of the first loop
    // is not in the journal.
    j.ListenReports(State());
    idle->Complete += [&](spine::TrackEntry&) { State().SetAnimation(0, "step_1", false); };

    monster->UpdateSkeleton(1.0f);

    // The entry's handler runs before the state's and has already replaced "idle", yet the state's
    // listener still gets this completion. Only the reports queued after it are dropped.
    EXPECT_THAT(j.Take(), ElementsAre("event idle breath", "complete idle"));
    EXPECT_EQ(State().GetCurrent(0)->Animation().Name(), "step_1");
    // The update ran half a second past the loop's end, and none of that is handed on to the new
    // entry.
    EXPECT_FLOAT_EQ(State().GetCurrent(0)->TrackTime(), 0.0f) << "a new entry advances from the next update";
}

TEST_F(AnimationStateTest, CompletionHandlerSettingANewAnimationOnTheSameTrack) {
    // The play-animation step: play once, then loop the idle from the completion handler.
    Journal j;
    j.Listen(State());
    int idleLoops = 0;
    auto step = State().SetAnimation(0, "step_1", false);
    // Runs while the state is delivering its reports, so SetAnimation must work from inside a
    // handler. The loop counter is attached to the new entry, since handlers on "step_1" would not
    // hear "idle".
    step->Complete += [&](spine::TrackEntry&) {
        auto idle = State().SetAnimation(0, "idle", true);
        idle->Complete += [&](spine::TrackEntry&) { ++idleLoops; };
    };

    Frames(60);
    // "complete step_1" comes before "interrupt step_1", although the entry's handler had already
    // called SetAnimation when the journal heard of the completion. What the replacement causes
    // waits until that completion has reached every listener.
    EXPECT_THAT(j.Take(), ElementsAre("start step_1", "event step_1 sound", "event step_1 end", "complete step_1",
                                      "interrupt step_1", "end step_1", "dispose step_1", "start idle"));
    Frames(120);
    // "idle" starts at 0 on the frame that completes "step_1", so the next 120 frames are exactly
    // two loops of 1 s.
    EXPECT_EQ(idleLoops, 2);
    EXPECT_EQ(State().GetCurrent(0)->Animation().Name(), "idle");
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesTimeEventsAndCompletion) {
    Journal j;
    j.ListenReports(State());
    // The three scales sit at different levels, and a zero at any one of them must stop the entry.
    // Each pass ends with its scale back at 1, so the next begins with time running.
    for (const char* freeze : {"entry", "state", "skeleton"}) {
        SCOPED_TRACE(freeze);
        // From the second pass on this replaces the finished entry. The journal hears only events
        // and completions, so the replacement leaves no line in it.
        auto entry = State().SetAnimation(0, "step_1", false);
        Frames(15);  // 0.25 s: nothing reported yet
        auto setScale = [&](float s) {
            if (std::string(freeze) == "entry") entry->SetTimeScale(s);
            if (std::string(freeze) == "state") State().SetTimeScale(s);
            if (std::string(freeze) == "skeleton") monster->timeScale = s;
        };

        setScale(0);
        // 3 s would carry a running entry far past its end at 1 s.
        Frames(180);
        EXPECT_THAT(j.Take(), IsEmpty());
        EXPECT_NEAR(entry->TrackTime(), 0.25f, 1e-4f);

        setScale(1);
        Frames(45);  // resumes where it stopped: 0.25 + 0.75 = the end
        EXPECT_THAT(j.Take(), ElementsAre("event step_1 sound", "event step_1 end", "complete step_1"));
    }
}

TEST_F(AnimationStateTest, QueuedEntryStartsRightAfterTheCompletionOfTheOneBefore) {
    Journal j;
    j.Listen(State());
    auto once = State().SetAnimation(0, "step_2", false);
    auto queued = State().AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(queued);
    EXPECT_EQ(once->Next(), queued);
    // The delay was given as 0 and reads back as 0.5: behind an entry that plays once, zero means
    // the end of that entry, here the 0.5 s of "step_2".
    EXPECT_FLOAT_EQ(queued->Delay(), 0.5f);

    Frames(30);  // exactly the 0.5 s of "step_2"

    // The queued entry takes over in the very update that completes "step_2", with no idle frame
    // between them.
    EXPECT_THAT(j.Take(), ElementsAre("start step_2", "event step_2 a", "event step_2 b", "event step_2 c",
                                      "complete step_2", "interrupt step_2", "end step_2", "dispose step_2",
                                      "start idle"));
    EXPECT_EQ(State().GetCurrent(0), queued);
    EXPECT_TRUE(queued->Loop());

    Frames(30);
    // Half a second into "idle" passes "blink" at 0.25 but not "breath" at 1.0.
    EXPECT_THAT(j.Take(), ElementsAre("event idle blink"));
}

TEST_F(AnimationStateTest, QueueTiming) {
    struct Case {
        const char* name;
        bool firstLoops;
        float advanceBeforeQueue;
        float delay;
        float expectedStart;  // track time of the first entry when the queued one starts
    };
    // Worked starts: 1.2 s into a 1 s loop, the current loop ends at 2.0. A delay of 0.3 counts
    // from 0 and gives 0.3. A delay of -0.25 counts back from the 1 s end and gives 0.75. At 1.5 s
    // the end has passed, so the start is at 1.5.
    const Case cases[] = {
        {"behind a looping entry: at the end of its current loop", true, 1.2f, 0, 2.0f},
        {"a positive delay counts from the start of the entry before", false, 0, 0.3f, 0.3f},
        {"a negative delay starts that much before the end", false, 0, -0.25f, 0.75f},
        {"behind an entry already past its end: at once", false, 1.5f, 0, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = State().SetAnimation(0, c.firstLoops ? "idle" : "step_1", c.firstLoops);
        // Advancing comes before queueing because the start is worked out from where the first
        // entry stands when AddAnimation is called.
        if (c.advanceBeforeQueue > 0) monster->UpdateSkeleton(c.advanceBeforeQueue);
        auto queued = State().AddAnimation(0, "short", false, c.delay);
        float startedAt = -1;
        // Attached after AddAnimation has returned, so it would miss a start made inside that
        // call. The first entry's handle is kept, so its time can still be read when it is being
        // replaced.
        queued->Start += [&](spine::TrackEntry&) { startedAt = first->TrackTime(); };
        // -1 means not started yet. The limit of 300 frames, 5 s, ends the loop if the entry
        // doesn't start, and the check then fails on -1.
        for (int i = 0; i < 300 && startedAt < 0; ++i) monster->UpdateSkeleton(kDt);
        // The tolerance is far below one frame of about 0.0167 s, so a start one frame late fails.
        EXPECT_NEAR(startedAt, c.expectedStart, 1e-3f);
    }
}

TEST_F(AnimationStateTest, AddAnimationOnAnEmptyTrackStartsAtOnceAfterItsDelay) {
    auto entry = State().AddAnimation(1, "short", false, 0.5f);
    ASSERT_TRUE(entry);
    // The entry is current at once. Only its time waits for the delay, so being current does not
    // mean that it has begun to play.
    EXPECT_EQ(State().GetCurrent(1), entry);
    int completions = 0;
    entry->Complete += [&](spine::TrackEntry&) { ++completions; };
    Frames(30);
    EXPECT_EQ(completions, 0);
    // The delay takes 30 frames, then the 0.1 s of "short" takes 6 more, so completion falls on
    // frame 36.
    Frames(6);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationStateTest, StateWideListenerHearsEveryEntryOnEveryTrack) {
    Journal j;
    j.ListenReports(State());
    State().SetAnimation(0, "step_2", false);
    State().SetAnimation(1, "short", false);
    State().SetAnimation(2, "step_1", false);

    Frames(60);

    std::vector<std::string> lines = j.Take();
    // Compared without order, since the tracks' reports interleave by time: "short" completes at
    // 0.1 s, right where "step_2" has its "a".
    EXPECT_THAT(lines, ::testing::UnorderedElementsAre("event step_2 a", "event step_2 b", "event step_2 c",
                                                       "complete step_2", "complete short", "event step_1 sound",
                                                       "event step_1 end", "complete step_1"));
    // Finished entries still hold their tracks, so slots 0 to 2 are all there.
    EXPECT_EQ(State().Tracks().size(), 3u);
}

TEST_F(AnimationStateTest, ClearingATrackEndsItsEntryAndDropsItsQueueSilently) {
    Journal j;
    auto current = State().SetAnimation(1, "step_1", false);
    auto queued = State().AddAnimation(1, "idle", true, 0);
    j.Listen(State());
    Frames(1);
    j.Take();

    State().ClearTrack(1);
    Frames(120);

    // The queued entry is disposed of before the current one, and it gets no "end" because it had
    // not started. Clearing also brings no "interrupt" and no "complete".
    EXPECT_THAT(j.Take(), ElementsAre("end step_1", "dispose idle", "dispose step_1"));
    EXPECT_EQ(State().GetCurrent(1), nullptr);
    // Track 1 was the highest index used, so there are two slots, and slot 0 was empty from the
    // start.
    EXPECT_EQ(State().Tracks().size(), 2u) << "the cleared track keeps its slot";
    EXPECT_TRUE(queued->IsEnded());

    State().SetAnimation(0, "short", false);
    State().SetAnimation(2, "short", false);
    State().ClearTracks();
    // Cleared slots stay in the list as null, so code that walks Tracks() has to check each one.
    for (auto& t : State().Tracks()) EXPECT_EQ(t, nullptr);
}

TEST_F(AnimationStateTest, MissingAnimationLogsAndGivesNoEntryLeavingTheTrackAlone) {
    auto idle = State().SetAnimation(0, "idle", true);
    EXPECT_EQ(State().SetAnimation(0, "nope", false), nullptr);
    EXPECT_EQ(State().AddAnimation(0, "", false, 0), nullptr);
    EXPECT_EQ(State().SetAnimation(-1, "idle", false), nullptr);
    // The last call names an animation that exists, so its message is about the index alone.
    EXPECT_THAT(log.Errors(), ElementsAre("Animation not found: nope", "Animation not found: ",
                                          "Invalid track index: -1"));
    EXPECT_EQ(State().GetCurrent(0), idle);
    // The failed AddAnimation has put nothing in the queue behind "idle".
    EXPECT_EQ(idle->Next(), nullptr);
}

TEST_F(AnimationStateTest, TrackTimeJumpsReportNothingInBetween) {
    // The merge step: set once, paused on its first frame, resumed while the player holds.
    Journal j;
    auto entry = State().SetAnimation(0, "step_1", false);
    entry->SetTrackTime(0);
    entry->SetTimeScale(0);
    j.ListenReports(State());
    Frames(60);
    EXPECT_THAT(j.Take(), IsEmpty());

    entry->SetTimeScale(1);
    Frames(15);
    entry->SetTimeScale(0);
    // The 60 paused frames added nothing: only the 15 running ones count, 15 / 60 = 0.25.
    EXPECT_NEAR(entry->AnimationTime(), 0.25f, 1e-4f);

    entry->SetTrackTime(0.75f);  // past "sound": not reported
    entry->SetTimeScale(1);
    Frames(15);
    EXPECT_THAT(j.Take(), ElementsAre("event step_1 end", "complete step_1"));

    entry->SetTrackTime(0.5f);  // back before the end: its events and completion come again
    Frames(30);
    // "sound" lies exactly at 0.5, the time jumped to, and is reported. An event at the target of
    // a jump counts as still to come.
    EXPECT_THAT(j.Take(), ElementsAre("event step_1 sound", "event step_1 end", "complete step_1"));
}

TEST_F(AnimationStateTest, EntryReportsItsAnimationAndTimes) {
    // Set before the entries are made, because the pair's mix is read from the entry as soon as
    // SetAnimation returns.
    data->SetMix("idle", "step_1", 0.3f);
    auto idle = State().SetAnimation(0, "idle", true);
    EXPECT_FLOAT_EQ(idle->MixDuration(), 0.0f) << "nothing to mix from";
    Frames(90);
    EXPECT_NEAR(idle->TrackTime(), 1.5f, 1e-4f);
    // 90 frames give 1.5 s of track time, which is 0.5 s into the second loop.
    EXPECT_NEAR(idle->AnimationTime(), 0.5f, 1e-4f);

    auto step = State().SetAnimation(0, "step_1", false);
    EXPECT_FLOAT_EQ(step->MixDuration(), 0.3f) << "the mix set for the pair";
    EXPECT_EQ(step->Animation().Name(), "step_1");
    EXPECT_FLOAT_EQ(step->Animation().Duration(), 1.0f);
    EXPECT_FLOAT_EQ(step->AnimationEnd(), 1.0f);
    EXPECT_EQ(step->TrackIndex(), 0);
    EXPECT_FALSE(step->IsComplete());
    Frames(80);
    EXPECT_TRUE(step->IsComplete());
    // 80 frames are about 1.33 s, past the 1 s end, yet the animation time stays at the duration.
    EXPECT_FLOAT_EQ(step->AnimationTime(), 1.0f) << "held at the end";
}

}  // namespace
