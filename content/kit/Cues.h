#pragma once
// Cue records as level builders write them, one call each, and the playthrough's reading of a
// bonus answer:
//     step->_soundDatas = {content::SoundAt(0, "SFX_Spray"), content::SoundOn("bite", "SFX_Eat")};
//     step->_vibrateDatas = {content::BuzzAt(0.5f), content::BuzzOn("bite", 50)};
//     p.WaitUntil("the offer to be answered", content::OfferAnswered("Steps/Bonus"))
//      .If("the bonus was watched", content::OfferWatched("Steps/Bonus"), bonus);
#include <functional>
#include <string>

#include "content/playthrough/Playthrough.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace content {

// A sound `after` seconds into the animation.
Pelmora::PlaySoundData SoundAt(float after, const std::string& sound, bool loop = false);
// A sound on the animation's event `eventName`.
Pelmora::PlaySoundData SoundOn(const std::string& eventName, const std::string& sound);
// A vibration of `ms` milliseconds `after` seconds into the animation.
Pelmora::PlayVibrationData BuzzAt(float after, int ms = 100);
// A vibration of `ms` milliseconds on the animation's event `eventName`.
Pelmora::PlayVibrationData BuzzOn(const std::string& eventName, int ms = 100);

// Whether the ad-gated step at `stepPath` has its answer: watched, or completed without it.
std::function<bool(const PlayContext&)> OfferAnswered(std::string stepPath);
// Whether the player watched the advertisement of the ad-gated step at `stepPath`.
std::function<bool(const PlayContext&)> OfferWatched(std::string stepPath);

}  // namespace content
