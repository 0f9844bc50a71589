#include "platform/sdk/sdk.h"

namespace sdk {

SdkSystem::SdkSystem(engine::World& world)
    : scheduler(world),
      mediation(world, scheduler),
      adNetwork(world, scheduler),
      consent(world, scheduler),
      analytics(world, scheduler),
      remoteConfig(world, scheduler),
      attribution(world),
      notifications(world),
      toast(world) {}

SdkSystem::~SdkSystem() {
    // Pending callbacks refer to the SDKs; drop them before the SDKs go.
    scheduler.Clear();
}

void SdkSystem::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Input) scheduler.RunDue();
}

}  // namespace sdk
