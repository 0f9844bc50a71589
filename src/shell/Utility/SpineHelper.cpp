/*
 * Plays, queues, times and freezes spine animations, giving null or zero instead of failing when
 * no skeleton is passed. The world and UI overloads convert to SkeletonBehaviour and meet in the
 * shared helpers below, so a change there reaches both. Setting or queuing yields a track entry,
 * which the chaining functions take and hand back so that calls can nest. Pausing and resuming
 * take no entry and look up the current one anew.
 */
#include "src/shell/Utility/SpineHelper.h"

namespace SpineHelper {

namespace {
constexpr int kTrack = 0;

spine::TrackEntryPtr Set(spine::SkeletonBehaviour* skeleton, const std::string& name, bool loop) {
    if (!skeleton) return nullptr;
    return skeleton->AnimationState().SetAnimation(kTrack, name, loop);
}

spine::TrackEntryPtr Add(spine::SkeletonBehaviour* skeleton, const std::string& name, bool loop) {
    if (!skeleton) return nullptr;
    // The delay of 0 ties the start to the previous entry's end instead of a fixed wait.
    return skeleton->AnimationState().AddAnimation(kTrack, name, loop, 0);
}

void Skin(spine::SkeletonBehaviour* skeleton, const std::string& skinName) {
    if (!skeleton) return;
    spine::Skeleton& s = skeleton->Skeleton();
    s.SetSkin(skinName);
    // Must follow SetSkin: the setup attachments are looked up in the skin set at that moment, so
    // the reverse order would show the old skin's.
    s.SetSlotsToSetupPose();
}

float Duration(spine::SkeletonBehaviour* skeleton, const std::string& name) {
    if (!skeleton) return 0;
    const spine::Animation* a = skeleton->Skeleton().Data().FindAnimation(name);
    return a ? a->Duration() : 0;
}

spine::TrackEntry* Track0(spine::SkeletonGraphic* skeleton) {
    if (!skeleton) return nullptr;
    // The bare pointer owns nothing; callers here use it at once and do not store it.
    return skeleton->AnimationState().GetCurrent(kTrack).get();
}
}  // namespace

spine::TrackEntryPtr SetAnimation(spine::SkeletonAnimation* skeleton, const std::string& animationName, bool loop) {
    return Set(skeleton, animationName, loop);
}
spine::TrackEntryPtr SetAnimation(spine::SkeletonGraphic* skeleton, const std::string& animationName, bool loop) {
    return Set(skeleton, animationName, loop);
}

spine::TrackEntryPtr AddAnimation(spine::SkeletonAnimation* skeleton, const std::string& animationName, bool loop) {
    return Add(skeleton, animationName, loop);
}
spine::TrackEntryPtr AddAnimation(spine::SkeletonGraphic* skeleton, const std::string& animationName, bool loop) {
    return Add(skeleton, animationName, loop);
}

void SetSkin(spine::SkeletonAnimation* skeleton, const std::string& skinName) { Skin(skeleton, skinName); }
void SetSkin(spine::SkeletonGraphic* skeleton, const std::string& skinName) { Skin(skeleton, skinName); }

float GetAnimationDuration(spine::SkeletonAnimation* skeleton, const std::string& animationName) {
    return Duration(skeleton, animationName);
}
float GetAnimationDuration(spine::SkeletonGraphic* skeleton, const std::string& animationName) {
    return Duration(skeleton, animationName);
}

spine::TrackEntryPtr OnComplete(spine::TrackEntryPtr entry, engine::Action<> action) {
    if (!entry) return nullptr;
    // Handlers add up, so chaining twice on one entry runs both actions. An empty action is
    // accepted and skipped when the event fires.
    entry->Complete += [action](spine::TrackEntry&) {
        if (action) action();
    };
    return entry;
}

spine::TrackEntryPtr OnEvent(spine::TrackEntryPtr entry, engine::Action<const std::string&> action) {
    if (!entry) return nullptr;
    entry->Event += [action](spine::TrackEntry&, const spine::Event& e) {
        if (action) action(e.Name);
    };
    return entry;
}

spine::TrackEntryPtr OnSoundEvent(spine::TrackEntryPtr entry, engine::Action<> action) {
    if (!entry) return nullptr;
    entry->Event += [action](spine::TrackEntry&, const spine::Event& e) {
        // The match is exact and case-sensitive: "Sound" or "sound_2" runs nothing.
        if (e.Name == "sound" && action) action();
    };
    return entry;
}

float Pause(spine::SkeletonGraphic* skeleton) {
    spine::TrackEntry* e = Track0(skeleton);
    if (!e) return 0;
    e->SetTimeScale(0);
    return e->TrackTime();
}

float Resume(spine::SkeletonGraphic* skeleton, float time) {
    spine::TrackEntry* e = Track0(skeleton);
    if (!e) return 0;
    e->SetTrackTime(time);
    // The scale becomes 1 whatever it was before Pause; an entry that ran at 2 goes on at 1.
    e->SetTimeScale(1);
    return e->TrackTime();
}

float Resume(spine::SkeletonGraphic* skeleton) {
    spine::TrackEntry* e = Track0(skeleton);
    if (!e) return 0;
    e->SetTimeScale(1);
    return e->TrackTime();
}

bool IsPlayingAnimation(spine::SkeletonGraphic* skeleton, const std::string& animationName) {
    if (!skeleton) return false;
    spine::AnimationState& state = skeleton->AnimationState();
    if (state.Tracks().empty()) return false;
    spine::TrackEntry* e = state.GetCurrent(kTrack).get();
    // Compares names and ignores the time scale, so an entry frozen by Pause still counts as
    // playing.
    return e && e->Animation().Name() == animationName;
}

}  // namespace SpineHelper
