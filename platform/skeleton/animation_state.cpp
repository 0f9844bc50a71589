/*
 * Plays animations on numbered tracks, each holding a current entry and a chain of queued ones
 * linked through next_. Update moves every track forward through UpdateTrack and Advance, which
 * only queue notifications; Drain then calls the handlers, so none runs while tracks are being
 * stepped. Starting or clearing an animation between updates also just queues, and its handlers
 * run in the next Update. Once an entry is silenced, its waiting Complete and Event notifications
 * are dropped, but the others are still delivered.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/log.h"

namespace spine {

namespace {
// Times within this many seconds count as reached, so that a second at 1/60 is exactly 60 frames
// whatever the rounding of the frame time.
constexpr double kEpsilon = 1e-5;

// Index of the first event at or after `time` (within kEpsilon).
size_t FirstEventAtOrAfter(const std::vector<EventKey>& events, double time) {
    // Stops at the first event that is not earlier, so the events must be in ascending time. The
    // result is events.size() when all of them have passed.
    size_t i = 0;
    while (i < events.size() && events[i].Time < time - kEpsilon) ++i;
    return i;
}

// Logs a throwing handler instead of letting it end Drain, which would leave draining_ set and
// make every later Drain return at once.
template <class E, class... A>
void InvokeGuarded(const E& event, A&... args) {
    try {
        event.Invoke(args...);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("[Exception] unknown exception in an animation handler");
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// TrackEntry

TrackEntry::TrackEntry(SkeletonDataAsset data, const spine::Animation& animation, int trackIndex, bool loop)
    : data_(std::move(data)), animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

void TrackEntry::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    const double d = animation_->Duration();
    if (loop_) {
        // Carry on within the loop the track time falls in.
        loopsDone_ = d > kEpsilon ? static_cast<long long>(std::floor((trackTime_ + kEpsilon) / d)) : 0;
        // Events before the current position count as reported. With a duration of 2 and a track
        // time of 5, two loops are done and reporting resumes at 1.
        nextEventIndex_ = FirstEventAtOrAfter(animation_->Events(), AnimationTime());
    } else {
        // A looping entry past its first loop has reported its completion already.
        completed_ = completed_ || loopsDone_ > 0 || trackTime_ + kEpsilon >= d;
        // A completed entry has nothing left to report, so its remaining events are skipped.
        if (completed_) nextEventIndex_ = animation_->Events().size();
        loopsDone_ = 0;
    }
}

void TrackEntry::SetTrackTime(float time) {
    if (std::fabs(time - trackTime_) <= kEpsilon) return;  // no jump: keep what was reported
    trackTime_ = time < 0 ? 0 : time;
    const double d = animation_->Duration();
    if (loop_) {
        loopsDone_ = d > kEpsilon ? static_cast<long long>(std::floor((trackTime_ + kEpsilon) / d)) : 0;
    } else {
        // A jump can clear completed_ but not set it: going back from the end lets the entry
        // complete again, and jumping past the end leaves the report to the next Advance.
        completed_ = completed_ && trackTime_ + kEpsilon >= d;
    }
    // Events jumped over are not reported, and those ahead of the new position become due again
    // after a jump back.
    nextEventIndex_ = FirstEventAtOrAfter(animation_->Events(), AnimationTime());
}

float TrackEntry::AnimationTime() const {
    const double d = animation_->Duration();
    if (loop_) {
        if (d <= kEpsilon) return 0;
        double t = trackTime_ - static_cast<double>(loopsDone_) * d;
        // loopsDone_ may count a loop reached only within kEpsilon, which makes t slightly
        // negative; the clamp turns that into 0.
        return static_cast<float>(std::clamp(t, 0.0, d));
    }
    return static_cast<float>(std::min(trackTime_, d));
}

bool TrackEntry::IsComplete() const { return trackTime_ + kEpsilon >= animation_->Duration(); }

void TrackEntry::QueueEventsUpTo(double localTime, AnimationState& state) {
    const auto& events = animation_->Events();
    // The index moves past each event as it is queued, so an event is reported once per loop. The
    // queued notification shares ownership of the entry, which must therefore be held by a
    // shared_ptr.
    while (nextEventIndex_ < events.size() && events[nextEventIndex_].Time <= localTime + kEpsilon) {
        const EventKey& k = events[nextEventIndex_++];
        state.Queue(AnimationState::Kind::Event, shared_from_this(),
                    spine::Event{k.Name, k.Time, k.Int, k.Float, k.String});
    }
}

// d is already scaled by the entry's time scale. trackTime_ keeps growing across loops and past
// the end; the position within a loop is derived from loopsDone_.
void TrackEntry::Advance(double d, AnimationState& state) {
    trackTime_ += d;
    const double duration = animation_->Duration();
    const auto& events = animation_->Events();

    if (!loop_) {
        QueueEventsUpTo(std::min(trackTime_, duration), state);
        // completed_ keeps this to one report, although the track time stays past the end on later
        // updates.
        if (!completed_ && trackTime_ + kEpsilon >= duration) {
            completed_ = true;
            state.Queue(AnimationState::Kind::Complete, shared_from_this());
        }
        return;
    }

    if (duration <= kEpsilon) {
        // A looping animation of no length completes on every update.
        QueueEventsUpTo(duration, state);
        state.Queue(AnimationState::Kind::Complete, shared_from_this());
        ++loopsDone_;
        nextEventIndex_ = 0;
        return;
    }

    int loops = 0;
    // Each finished loop reports its remaining events and then Complete. With a duration of 1 and
    // a track time going from 0.9 to 2.3, two loops complete here and the last line reports events
    // up to 0.3 of the third.
    while (trackTime_ + kEpsilon >= static_cast<double>(loopsDone_ + 1) * duration) {
        if (loops == AnimationState::kMaxLoopsPerUpdate) {
            // A jump too long to report loop by loop: go on from where the track time is.
            loopsDone_ = static_cast<long long>(std::floor((trackTime_ + kEpsilon) / duration));
            nextEventIndex_ = FirstEventAtOrAfter(events, AnimationTime());
            return;
        }
        QueueEventsUpTo(duration, state);
        state.Queue(AnimationState::Kind::Complete, shared_from_this());
        ++loopsDone_;
        nextEventIndex_ = 0;
        ++loops;
    }
    QueueEventsUpTo(trackTime_ - static_cast<double>(loopsDone_) * duration, state);
}

// ---------------------------------------------------------------------------------------------
// AnimationState

AnimationState::AnimationState(SkeletonDataAsset data) : data_(std::move(data)) {
    // An empty skeleton stands in for a null one, so later lookups can use data_ without a check
    // and simply find no animation.
    if (!data_) data_ = std::make_shared<const SkeletonData>("");
}

AnimationState::~AnimationState() {
    // Handlers may hold their own entry; dropping them breaks such cycles.
    auto clear = [](TrackEntry& e) {
        e.Start.Clear();
        e.Interrupt.Clear();
        e.End.Clear();
        e.Dispose.Clear();
        e.Complete.Clear();
        e.Event.Clear();
    };
    for (auto& t : tracks_)
        for (TrackEntry* e = t.get(); e; e = e->next_.get()) clear(*e);
    // Entries already taken off their tracks may still be waiting here to be reported.
    for (auto& n : queue_)
        if (n.entry) clear(*n.entry);
}

bool AnimationState::CheckTrack(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        engine::Debug::LogError("Invalid track index: " + std::to_string(trackIndex));
        return false;
    }
    return true;
}

TrackEntryPtr AnimationState::NewEntry(int trackIndex, std::string_view animationName, bool loop) {
    if (!CheckTrack(trackIndex)) return nullptr;
    const spine::Animation* animation = data_->FindAnimation(animationName);
    if (!animation) {
        engine::Debug::LogError("Animation not found: " + std::string(animationName));
        return nullptr;
    }
    // Grown only after both checks pass, so a failed call leaves the tracks unchanged, and callers
    // can index the track without a bounds check once they have an entry.
    if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    return std::make_shared<TrackEntry>(data_, *animation, trackIndex, loop);
}

TrackEntryPtr AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    TrackEntryPtr entry = NewEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    TrackEntryPtr current = tracks_[static_cast<size_t>(trackIndex)];
    if (current) {
        entry->mixDuration_ = data_->GetMix(current->Animation().Name(), animationName);
        // Runs before MakeCurrent so that the old entry's Interrupt, End and Dispose come before
        // the new Start. It also disposes of everything queued behind the old entry.
        EndEntry(current, /*interrupted=*/true, /*silence=*/true);
    }
    MakeCurrent(trackIndex, entry);
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    TrackEntryPtr entry = NewEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    TrackEntry* last = tracks_[static_cast<size_t>(trackIndex)].get();
    if (!last) {
        MakeCurrent(trackIndex, entry);
        entry->SetDelay(delay);
        return entry;
    }
    while (last->next_) last = last->next_.get();
    entry->mixDuration_ = data_->GetMix(last->Animation().Name(), animationName);
    if (delay <= 0) {
        // Counted from the start of the last entry: the end of its current loop, or of the
        // animation (at once for one that has already played past it).
        const double d = last->Animation().Duration();
        double complete;
        // A looping entry with a duration of 2 and one loop done ends its current loop at 4; a
        // delay of -0.5 then sets the handover at track time 3.5.
        if (last->loop_ && d > kEpsilon) complete = static_cast<double>(last->loopsDone_ + 1) * d;
        else complete = std::max(d, last->trackTime_);
        delay = static_cast<float>(std::max(0.0, delay + complete));
    }
    // For a queued entry, delay_ is the track time of the entry before it at which it takes over;
    // for a current entry, it is the time still to wait before playing.
    entry->delay_ = delay;
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    // Asking to clear a track that does not exist is ignored without the error that creating an
    // entry there would log.
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    TrackEntryPtr current = tracks_[static_cast<size_t>(trackIndex)];
    if (!current) return;
    tracks_[static_cast<size_t>(trackIndex)] = nullptr;
    // No Interrupt is reported because no other entry takes over.
    EndEntry(current, /*interrupted=*/false, /*silence=*/true);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntryPtr AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::Queue(Kind kind, const TrackEntryPtr& entry, spine::Event event) {
    queue_.push_back(Notification{kind, entry, std::move(event)});
}

void AnimationState::MakeCurrent(int trackIndex, const TrackEntryPtr& entry) {
    tracks_[static_cast<size_t>(trackIndex)] = entry;
    entry->current_ = true;
    // Start is queued as soon as the entry becomes current, even if it still has a delay to wait
    // out.
    Queue(Kind::Start, entry);
}

// Queued entries that never became current get a Dispose but no Start or End. They are unlinked
// one at a time, so releasing a long chain does not recurse.
void AnimationState::DisposeQueue(const TrackEntryPtr& entry) {
    TrackEntryPtr next = std::move(entry->next_);
    entry->next_ = nullptr;
    while (next) {
        next->ended_ = true;
        next->silenced_ = true;
        Queue(Kind::Dispose, next);
        TrackEntryPtr after = std::move(next->next_);
        next->next_ = nullptr;
        next = std::move(after);
    }
}

// The entry's own Dispose must be queued last, because delivering it clears the entry's handlers.
// Silencing suits an entry that is replaced or cleared by a call; a handover inside UpdateTrack
// leaves it off, so a Complete reached in that same update is still delivered.
void AnimationState::EndEntry(const TrackEntryPtr& entry, bool interrupted, bool silence) {
    if (silence) entry->silenced_ = true;
    entry->current_ = false;
    entry->ended_ = true;
    if (interrupted) Queue(Kind::Interrupt, entry);
    Queue(Kind::End, entry);
    DisposeQueue(entry);
    Queue(Kind::Dispose, entry);
}

void AnimationState::UpdateTrack(size_t trackIndex, double delta) {
    TrackEntryPtr e = tracks_[trackIndex];
    // Each pass either ends the loop or moves to the next queued entry, so the queue bounds it.
    while (e && delta > 0) {
        // A frozen entry also holds its delay and its queued entries. Returning here rules out a
        // division by zero further down.
        if (e->timeScale_ <= 0) return;  // frozen
        double d = delta * e->timeScale_;
        if (e->delay_ > 0) {
            if (d + kEpsilon < e->delay_) {
                e->delay_ = static_cast<float>(e->delay_ - d);
                return;
            }
            // Only the time left after the delay is played: a delay of 0.25 and a step of 0.4
            // leave 0.15.
            d -= e->delay_;
            e->delay_ = 0;
            if (d <= 0) return;
        }
        TrackEntryPtr next = e->next_;
        if (next && e->trackTime_ + d + kEpsilon >= next->delay_) {
            // The queued entry starts within this update: play up to that point, then hand over
            // the rest of the time.
            const double part = std::max(0.0, static_cast<double>(next->delay_) - e->trackTime_);
            if (part > 0) e->Advance(part, *this);
            // The rest is divided back to track time because the next entry applies its own scale.
            // At scale 2, a delta of 0.1 gives d = 0.2; from track time 0.9 with a handover at
            // 1.0, 0.1 is played and 0.05 is passed on.
            delta = std::max(0.0, d - part) / e->timeScale_;
            // Unlinked before EndEntry, which would otherwise dispose of the entry about to start.
            e->next_ = nullptr;
            // The delay has served as the handover time; left in place, it would be waited out
            // again as a countdown.
            next->delay_ = 0;
            EndEntry(e, /*interrupted=*/true, /*silence=*/false);
            MakeCurrent(static_cast<int>(trackIndex), next);
            e = next;
            continue;
        }
        e->Advance(d, *this);
        return;
    }
}

void AnimationState::Update(float delta) {
    const double d = static_cast<double>(delta) * timeScale_;
    if (d > 0) {
        for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(i, d);
    }
    // Runs even when no time passes, so Update(0) or a paused state still delivers what earlier
    // calls queued.
    Drain();
}

void AnimationState::Drain() {
    if (draining_) return;  // a handler's own notifications join the pass under way
    draining_ = true;
    // A handler may destroy the component that owns this state: keep it alive to the end.
    std::shared_ptr<AnimationState> keepAlive = weak_from_this().lock();
    // An index and a fresh size() are used because appending may reallocate the queue and would
    // invalidate iterators. The entry's own handlers run before the state's.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Notification n = std::move(queue_[i]);  // handlers may append to the queue
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case Kind::Start:
                InvokeGuarded(e.Start, e);
                InvokeGuarded(Start, e);
                break;
            case Kind::Interrupt:
                InvokeGuarded(e.Interrupt, e);
                InvokeGuarded(Interrupt, e);
                break;
            case Kind::End:
                InvokeGuarded(e.End, e);
                InvokeGuarded(End, e);
                break;
            case Kind::Dispose:
                InvokeGuarded(e.Dispose, e);
                InvokeGuarded(Dispose, e);
                // Dispose is the entry's last notification; clearing its handlers here releases
                // whatever they captured, including the entry itself.
                e.Start.Clear();
                e.Interrupt.Clear();
                e.End.Clear();
                e.Dispose.Clear();
                e.Complete.Clear();
                e.Event.Clear();
                break;
            case Kind::Complete:
                // Checked on delivery rather than when queued, so a handler that replaces the
                // animation also mutes the old entry's events later in this pass.
                if (e.silenced_) break;
                InvokeGuarded(e.Complete, e);
                InvokeGuarded(Complete, e);
                break;
            case Kind::Event:
                if (e.silenced_) break;
                InvokeGuarded(e.Event, e, n.event);
                InvokeGuarded(Event, e, n.event);
                break;
        }
    }
    // Cleared only after the whole pass, so the indexes stay valid while handlers append.
    queue_.clear();
    draining_ = false;
}

}  // namespace spine
