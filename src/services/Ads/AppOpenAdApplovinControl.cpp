/*
 * Turns the mediation SDK's app-open callbacks into a task that can be awaited. InitAd comes
 * first, since it hooks the callbacks and starts the first load. ShowAd leaves a shared Completion
 * for the hidden or display-failed event to fill, and the task polls it.
 */
#include "src/services/Ads/AppOpenAdApplovinControl.h"

#include <functional>

namespace {
engine::Task<bool> Completed(bool result) { co_return result; }

engine::Task<bool> WhenDone(std::shared_ptr<bool> done, std::shared_ptr<bool> result, engine::CancellationToken ct) {
    // The predicate is built before the co_await: g++ 12 destroys a capturing closure made inside
    // the co_await expression twice.
    std::function<bool()> isDone = [done] { return *done; };
    co_await engine::Tasks::WaitUntil(std::move(isDone), ct);
    co_return *result;
}
}  // namespace

void AppOpenAdApplovinControl::InitAd() {
    HookFullscreen(Sdk().AppOpen);
    Load();
}

void AppOpenAdApplovinControl::Load() { Sdk().LoadAppOpenAd(UnitId()); }

engine::Task<bool> AppOpenAdApplovinControl::ShowAd() {
    if (!Sdk().IsAppOpenAdReady(UnitId())) return Completed(false);
    auto pending = std::make_shared<Completion>();
    // Stored before the show starts, so a callback arriving during that call finds it.
    _appOpenAdTcs = pending;
    // These pointers aim at single fields but share ownership of the whole Completion, which keeps
    // it alive for the waiting task after Complete lets go of it.
    auto done = std::shared_ptr<bool>(pending, &pending->done);
    auto result = std::shared_ptr<bool>(pending, &pending->result);
    Sdk().ShowAppOpenAd(UnitId());
    return WhenDone(done, result, engine::GetCancellationTokenOnDestroy(*this));
}

void AppOpenAdApplovinControl::Complete(bool result) {
    auto pending = std::move(_appOpenAdTcs);
    _appOpenAdTcs.reset();
    // An event with no show pending, or a second one for the same show, ends here.
    if (!pending) return;
    // The result is written before done, because the waiting task reads it once done is true.
    pending->result = result;
    pending->done = true;
}

void AppOpenAdApplovinControl::OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    ApplovinEventBase::OnAdHiddenEvent(adUnitId, adInfo);
    Complete(true);
    Load();
}

void AppOpenAdApplovinControl::OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo,
                                                      const AdInfo& adInfo) {
    ApplovinEventBase::OnAdDisplayFailedEvent(adUnitId, errorInfo, adInfo);
    // True here as well: it means the show is over, not that it was seen. ShowAd gives false when
    // the unit is not ready.
    Complete(true);
    AfterRealtime(kReloadAfterFailureSeconds, [this] { Load(); });
}

void AppOpenAdApplovinControl::OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    ApplovinEventBase::OnAdLoadFailedEvent(adUnitId, errorInfo);
    AfterRealtime(kReloadAfterFailureSeconds, [this] { Load(); });
}
