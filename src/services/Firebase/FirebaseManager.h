#pragma once
// Starts the analytics service: checks the SDK's platform dependencies, trying up to maxRetryCount
// times with retryDelaySeconds of game time between tries, and once they are available asks the
// remote configuration to fetch. After the last failed try the game runs on with the built-in
// remote values.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "src/services/Core/Singleton.h"
#include "src/services/Firebase/RemoteConfigManager.h"

class FirebaseManager : public KorvelService::Singleton<FirebaseManager> {
public:
    // Set in the editor.
    engine::Ref<RemoteConfigManager> _remoteConfigManager;
    int maxRetryCount = 5;
    float retryDelaySeconds = 3;

    bool IsInitialized() const { return isInitialized; }

    void Start() override;

private:
    engine::Routine CheckDependencies();

    int currentRetry = 0;
    bool isInitialized = false;
};
