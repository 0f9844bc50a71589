/*
 * Runs the dependency check as a coroutine that sends one asynchronous request per try and sleeps
 * until the main-thread callback has filled in a small shared record. The callback does the work
 * of success itself: it asks the SDK for its default instance, raises isInitialized and starts the
 * remote configuration fetch. The coroutine reads the record only to choose between ending and
 * another try.
 */
#include "src/services/Firebase/FirebaseManager.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/sdk/sdk.h"
#include "src/services/Core/KorvelLog.h"
#include "src/services/Core/NumberText.h"

void FirebaseManager::Start() { engine::StartCoroutine(*this, CheckDependencies()); }

engine::Routine FirebaseManager::CheckDependencies() {
    using Status = sdk::AnalyticsSdk::DependencyStatus;
    while (currentRetry < maxRetryCount) {
        struct Try {
            bool done = false;
            bool succeeded = false;
        };
        // Owned jointly by the callback and the wait predicate. A fresh record per try keeps an
        // earlier answer from ending a later wait.
        auto attempt = std::make_shared<Try>();
        const std::string tryNumber = std::to_string(currentRetry + 1);
        engine::Ref<FirebaseManager> self(this);

        sdk::AnalyticsSdk::Get().CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
            [self, attempt, tryNumber](sdk::SdkTask<Status> task) {
                if (task.IsFaulted()) {
                    const sdk::SdkException e = *task.Exception();
                    const std::string& message =
                        e.InnerException && !e.InnerException->Message.empty() ? e.InnerException->Message : e.Message;
                    KorvelLog::LogError("Firebase Dependency check failed (try " + tryNumber + "): " + message);
                } else if (task.Result() != Status::Available) {
                    KorvelLog::LogError("Firebase dependencies not available: " + sdk::AnalyticsSdk::StatusName(task.Result()) +
                                        " (try " + tryNumber + ")");
                } else {
                    KorvelLog::LogError("Firebase is ready!");
                    sdk::AnalyticsSdk::Get().DefaultInstance();
                    attempt->succeeded = true;
                    // The answer may arrive after the component is gone, so members are touched
                    // only behind this test.
                    if (self) {
                        self->isInitialized = true;
                        if (KorvelService::RequireReference(static_cast<bool>(self->_remoteConfigManager), "FirebaseManager",
                                                            "_remoteConfigManager"))
                            self->_remoteConfigManager->FetchAndActivate();
                    }
                }
                // Reached from all three branches, because the coroutine waits for it without a
                // time limit. It comes last so that succeeded is final when the wait ends.
                attempt->done = true;
            });

        // Built as a named value: g++ 12 mishandles temporaries holding closures inside co_await.
        engine::WaitUntil tryDone{[attempt] { return attempt->done; }};
        co_await std::move(tryDone);
        if (attempt->succeeded) co_return;
        ++currentRetry;
        // No pause follows the last try: with 5 tries and 3 s there are four pauses, 12 s in all.
        if (currentRetry < maxRetryCount) {
            KorvelLog::LogError("Retrying Init Firebase in " + NumberText(retryDelaySeconds) + "s");
            engine::WaitForSeconds pause{retryDelaySeconds};
            co_await pause;
        }
    }
}
