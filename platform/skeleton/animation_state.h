#pragma once
// The animation state of a skeleton: tracks of track entries, advanced by time, reporting what
// happens through notifications.
//
// Tracks: any number from 0 (the game uses 0 to 2); each has at most one current entry and a
// queue behind it.
//   SetAnimation   replaces the track's current entry and drops its queue. The replaced entry is
//                  silenced for good: its pending and future completions and events reach neither
//                  its own handlers nor the state's. It still gets Interrupt, End and Dispose.
//   AddAnimation   queues behind the track's last entry. Delay <= 0: it starts when the last
//                  entry completes (its current loop, for a looping entry), plus the delay; a
//                  positive delay counts from the start of that entry. On an empty track it
//                  becomes current at once and waits out its delay. The entry it follows gets
//                  its completion first, then Interrupt and End; the new one gets Start.
//   ClearTrack(s)  silence and end the current entry and drop the queue.
// A missing animation name logs "Animation not found: <name>" and gives no entry (nullptr); the
// track is left as it was.
//
// Time: Update(delta) scales delta by the state's TimeScale, then by each entry's TimeScale. A
// scale of 0 freezes the entry: no time, no events, no completion. Completion is reported at the
// end of every loop of a looping entry and once when a non-looping entry reaches its end (it
// then stays on its last frame, current, until replaced). Events are reported in time order,
// those of a loop before that loop's completion. At most kMaxLoopsPerUpdate loop ends are
// reported per entry and update; a longer jump skips the rest.
//
// Notifications: Start, Interrupt, End, Dispose, Complete and Event, on the entry and on the
// whole state. They are queued while time is applied and delivered after it, entry handlers
// first, then the state's, each in the order they were added. Notifications raised by a handler
// (one that sets an animation, say) are delivered in the same pass, after the pending ones; the
// entries they concern advance from the next update. Notifications raised outside an update
// (setting an animation from a step) wait for the next update of the skeleton.
// Entries are shared: a handler or a step may keep one; once ended it no longer plays, and its
// handlers are dropped after its Dispose notification.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/skeleton/skeleton_data.h"

namespace spine {

class AnimationState;
class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

using TrackEntryHandler = engine::Action<TrackEntry&>;
using TrackEntryEventHandler = engine::Action<TrackEntry&, const spine::Event&>;

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(SkeletonDataAsset data, const spine::Animation& animation, int trackIndex, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const spine::Animation& Animation() const { return *animation_; }
    int TrackIndex() const { return trackIndex_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    // Seconds of the state's time before this entry starts to play.
    float Delay() const { return delay_; }
    void SetDelay(float delay) { delay_ = delay < 0 ? 0 : delay; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Blending is not simulated: the mix values are kept for the content that sets them.
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float duration) { mixDuration_ = duration; }
    float MixDelay() const { return mixDelay_; }
    void SetMixDelay(float delay) { mixDelay_ = delay; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // Seconds this entry has played (in its own time scale), across loops.
    float TrackTime() const { return static_cast<float>(trackTime_); }
    // Jumps to a time. Nothing between the old and the new time is reported; events at or after
    // the new time are, and a non-looping entry set at or past its end completes on the next
    // update unless it already did.
    void SetTrackTime(float time);
    // The time within the animation: within the current loop, or held at the end.
    float AnimationTime() const;
    float AnimationStart() const { return 0; }
    float AnimationEnd() const { return animation_->Duration(); }
    // Whether the track time has reached the animation's duration (true after the first loop).
    bool IsComplete() const;

    // The entry queued behind this one (nullptr: none).
    TrackEntryPtr Next() const { return next_; }
    // Whether it is its track's current entry.
    bool IsCurrent() const { return current_; }
    // Ended: replaced, cleared or followed by its queued entry. It no longer plays.
    bool IsEnded() const { return ended_; }

    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> Interrupt;
    engine::Event<TrackEntry&> End;
    engine::Event<TrackEntry&> Dispose;
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const spine::Event&> Event;

private:
    friend class AnimationState;
    // Advances by d seconds of entry time, queueing events and completions.
    void Advance(double d, AnimationState& state);
    void QueueEventsUpTo(double localTime, AnimationState& state);

    SkeletonDataAsset data_;  // keeps the animation alive
    const spine::Animation* animation_;
    int trackIndex_;
    bool loop_;
    float delay_ = 0;
    float timeScale_ = 1;
    float mixDuration_ = 0;
    float mixDelay_ = 0;
    float alpha_ = 1;

    double trackTime_ = 0;
    long long loopsDone_ = 0;    // loops completed (looping entries)
    double lastLocal_ = -1;      // animation time up to which events were reported (-1: none)
    bool completed_ = false;     // non-looping: completion reported
    size_t nextEventIndex_ = 0;  // first event not yet reported in the current loop

    TrackEntryPtr next_;
    bool current_ = false;
    bool ended_ = false;
    bool silenced_ = false;
};

class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    static constexpr int kMaxTracks = 32;
    static constexpr int kMaxLoopsPerUpdate = 256;

    explicit AnimationState(SkeletonDataAsset data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    TrackEntryPtr SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntryPtr AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // The current entry of a track (nullptr: none).
    TrackEntryPtr GetCurrent(int trackIndex) const;
    // One slot per track index used so far; a cleared track keeps its slot, empty.
    const std::vector<TrackEntryPtr>& Tracks() const { return tracks_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track by delta seconds (times the state's time scale), then delivers the
    // notifications. A delta of 0 or less changes nothing but still delivers what is pending.
    void Update(float delta);
    // Delivers the pending notifications now.
    void Drain();

    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> Interrupt;
    engine::Event<TrackEntry&> End;
    engine::Event<TrackEntry&> Dispose;
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const spine::Event&> Event;

private:
    friend class TrackEntry;
    enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
    struct Notification {
        Kind kind;
        TrackEntryPtr entry;
        spine::Event event;
    };
    void Queue(Kind kind, const TrackEntryPtr& entry, spine::Event event = {});
    bool CheckTrack(int trackIndex) const;
    TrackEntryPtr NewEntry(int trackIndex, std::string_view animationName, bool loop);
    void MakeCurrent(int trackIndex, const TrackEntryPtr& entry);
    // Ends an entry that leaves its track: Interrupt (when replaced), End, then the queue behind
    // it and the entry itself are disposed.
    void EndEntry(const TrackEntryPtr& entry, bool interrupted, bool silence);
    void DisposeQueue(const TrackEntryPtr& entry);
    void UpdateTrack(size_t trackIndex, double delta);

    SkeletonDataAsset data_;
    std::vector<TrackEntryPtr> tracks_;
    float timeScale_ = 1;
    std::vector<Notification> queue_;
    bool draining_ = false;
};

}  // namespace spine
