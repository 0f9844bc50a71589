/*
 * Fills in sound and vibration records that fire either after a delay or on a named animation
 * event, and builds predicates that tell how an ad-gated step was answered. The predicates keep a
 * path, not a step, so the lookup is done afresh at each call.
 */
#include "content/kit/Cues.h"

#include "src/steps/Template/AdsStep.h"

namespace content {

Pelmora::PlaySoundData SoundAt(float after, const std::string& sound, bool loop) {
    Pelmora::PlaySoundData cue;
    cue.PlayAfter = after;
    cue.SoundPlayConfig.SoundName = sound;
    cue.SoundPlayConfig.IsLoop = loop;
    return cue;
}

Pelmora::PlaySoundData SoundOn(const std::string& eventName, const std::string& sound) {
    Pelmora::PlaySoundData cue;
    cue.IsPlayByEvent = true;
    cue.EventName = eventName;
    cue.SoundPlayConfig.SoundName = sound;
    return cue;
}

Pelmora::PlayVibrationData BuzzAt(float after, int ms) {
    Pelmora::PlayVibrationData cue;
    cue.PlayAfter = after;
    cue.Duration = ms;
    return cue;
}

Pelmora::PlayVibrationData BuzzOn(const std::string& eventName, int ms) {
    Pelmora::PlayVibrationData cue;
    cue.IsPlayByEvent = true;
    cue.EventName = eventName;
    cue.Duration = ms;
    return cue;
}

namespace {
// Null both when the object is absent and when it has no AdsStep; either way the predicates report
// false.
const Pelmora::AdsStep* AdsStepAt(const PlayContext& c, const std::string& path) {
    engine::GameObject* go = c.Find(path);
    return go ? go->GetComponent<Pelmora::AdsStep>() : nullptr;
}
}  // namespace

std::function<bool(const PlayContext&)> OfferAnswered(std::string stepPath) {
    return [path = std::move(stepPath)](const PlayContext& c) {
        const Pelmora::AdsStep* step = AdsStepAt(c, path);
        // Completing without watching counts too: unwatched with a count of 1 is true here but
        // false in OfferWatched.
        return step && (step->IsWatchedAds() || step->completeCount() > 0);
    };
}

std::function<bool(const PlayContext&)> OfferWatched(std::string stepPath) {
    return [path = std::move(stepPath)](const PlayContext& c) {
        const Pelmora::AdsStep* step = AdsStepAt(c, path);
        return step && step->IsWatchedAds();
    };
}

}  // namespace content
