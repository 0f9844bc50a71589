#pragma once
// The simulated SDKs of one world, created together on first use and stepped with its frame loop.
//
// Tests and the executable reach each SDK through its own Of(world) (or Get() for the current
// world) and script it before or while the game runs. Callbacks are delivered at the start of each
// frame, after the start pass and before pointer handlers and Update (FramePhase::Input).
#include "platform/engine/world.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/notifications.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/scheduler.h"
#include "platform/sdk/toast.h"

namespace sdk {

class SdkSystem final : public engine::WorldSystem {
public:
    explicit SdkSystem(engine::World& world);
    ~SdkSystem() override;
    void OnPhase(engine::FramePhase phase) override;

    static SdkSystem& Of(engine::World& world) { return world.System<SdkSystem>(); }
    static SdkSystem& Current() { return Of(engine::World::Current()); }

    // First member: built first, destroyed last, so no SDK outlives the queue that calls it back.
    CallbackScheduler scheduler;
    MediationSdk mediation;
    AdNetworkSdk adNetwork;
    ConsentSdk consent;
    AnalyticsSdk analytics;
    RemoteConfigSdk remoteConfig;
    AttributionSdk attribution;
    NotificationSdk notifications;
    ToastSdk toast;
};

}  // namespace sdk
