#include "src/steps/Common/AlertEffect.h"

#include "src/framework/Service/ServiceLocator.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora {

void AlertEffect::Start() { _audioManager = ServiceLocator::Get<Framework::IAudioManager>(); }

void AlertEffect::PlayByTime() { AnimationCues::ScheduleTimedCues(*this, _soundDatas, _vibrateDatas); }

// The service is asked again each time: a kept pointer could outlive the service.
void AlertEffect::PlayByEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void AlertEffect::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas); }

}  // namespace Pelmora
