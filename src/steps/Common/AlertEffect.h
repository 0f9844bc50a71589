#pragma once
// AlertEffect: runs its sound and vibration cue lists on request, by the cue-scheduling rule
// (AnimationCues.h): PlayByTime schedules the timed cues, PlayByEvent plays the event cues of one
// event name, and destroying the component stops every sound its list names.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

class AlertEffect : public engine::Component {
public:
    // Set in the editor.
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;

    void PlayByTime();
    void PlayByEvent(const std::string& eventName);

protected:
    void Start() override;
    void OnDestroy() override;

    Framework::IAudioManager* _audioManager = nullptr;  // looked up when the component first runs
};

}  // namespace Pelmora
