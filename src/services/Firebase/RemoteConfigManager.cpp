/*
 * Brings server values into the static fields in three steps: fetch, completion handler, then
 * activation and storing. A failed fetch goes through RetryFetch back to FetchAndActivate, so the
 * cycle repeats until a fetch ends with another status or the component is destroyed. The values
 * are static and shared by all instances, while the retry delay belongs to each instance.
 */
#include "src/services/Firebase/RemoteConfigManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/log.h"
#include "platform/sdk/sdk.h"
#include "src/services/Core/KorvelLog.h"

// These constants repeat the initializers in the class, so a changed default has to be changed in
// both places.
void RemoteConfigManager::ResetToDefaults() {
    inter_on_off_ = true;
    mrec_on_off_ = true;
    banner_on_off_ = true;
    app_open_ad_on_off_ = true;
    inter_capping_ = 15;
    mrec_collap_on_off_ = true;
    mrec_collap_show_time_ = 5;
    mrec_collap_reload_time_ = 15;
    native_on_off_ = true;
    native_inter_on_off_ = true;
}

int32_t RemoteConfigManager::ToStoredInteger(double value, int32_t previous) {
    // NaN compares false with both limits and would slip through to the cast, so it is handled
    // first.
    if (std::isnan(value)) return previous;
    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    // The limits are tested before the cast because converting an out-of-range double to int32_t
    // is undefined behaviour. For example, 3e9 gives 2147483647 and -2.7 gives -2.
    if (value >= kMax) return std::numeric_limits<int32_t>::max();
    if (value <= kMin) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);  // toward zero
}

void RemoteConfigManager::FetchAndActivate() {
    engine::Debug::Log("Fetching data...");
    engine::Ref<RemoteConfigManager> self(this);
    // The task's own result is ignored; OnFetchComplete reads the outcome from the SDK's fetch
    // information instead.
    sdk::RemoteConfigSdk::Get().FetchAsync(0).ContinueWithOnMainThread([self](sdk::SdkTask<>) {
        if (self) self->OnFetchComplete();
    });
}

void RemoteConfigManager::OnFetchComplete() {
    auto& config = sdk::RemoteConfigSdk::Get();
    // The current fields are passed, not the built-in constants, so after an earlier successful
    // store the defaults are the values stored then.
    config.SetDefaultsAsync({
        {"inter_on_off", inter_on_off_},
        {"mrec_on_off", mrec_on_off_},
        {"banner_on_off", banner_on_off_},
        {"app_open_ad_on_off", app_open_ad_on_off_},
        {"inter_capping", static_cast<int64_t>(inter_capping_)},
        {"mrec_collap_on_off", mrec_collap_on_off_},
        {"mrec_collap_show_time", static_cast<int64_t>(mrec_collap_show_time_)},
        {"mrec_collap_reload_time", static_cast<int64_t>(mrec_collap_reload_time_)},
        {"native_on_off", native_on_off_},
        {"native_inter_on_off", native_inter_on_off_},
    });
    switch (config.Info().LastFetchStatus) {
        case sdk::RemoteConfigSdk::FetchStatus::Success:
            // Storing waits for activation, since fetched values are not served by GetValue before
            // it. StoreValues is static and the callback captures nothing, so it does not depend
            // on this component still existing. The task's bool is not consulted.
            config.ActivateAsync().ContinueWithOnMainThread([](sdk::SdkTask<bool>) { StoreValues(); });
            break;
        case sdk::RemoteConfigSdk::FetchStatus::Failure:
            KorvelLog::LogError("Fetch failed.");
            // Nobody awaits the retry, hence Forget; the token ties its wait to the life of the
            // component.
            RetryFetch(engine::GetCancellationTokenOnDestroy(*this)).Forget();
            break;
        case sdk::RemoteConfigSdk::FetchStatus::Pending:
            KorvelLog::LogError("Latest Fetch call still pending.");
            break;
    }
}

void RemoteConfigManager::StoreValues() {
    auto& config = sdk::RemoteConfigSdk::Get();
    auto boolean = [&](const char* key) { return config.GetValue(key).BooleanValue(); };
    auto number = [&](const char* key, int32_t previous) {
        return ToStoredInteger(config.GetValue(key).DoubleValue(), previous);
    };
    inter_on_off_ = boolean("inter_on_off");
    inter_capping_ = number("inter_capping", inter_capping_);
    mrec_on_off_ = boolean("mrec_on_off");
    banner_on_off_ = boolean("banner_on_off");
    app_open_ad_on_off_ = boolean("app_open_ad_on_off");
    mrec_collap_on_off_ = boolean("mrec_collap_on_off");
    mrec_collap_show_time_ = number("mrec_collap_show_time", mrec_collap_show_time_);
    mrec_collap_reload_time_ = number("mrec_collap_reload_time", mrec_collap_reload_time_);
    native_on_off_ = boolean("native_on_off");
    native_inter_on_off_ = boolean("native_inter_on_off");
}

engine::Task<> RemoteConfigManager::RetryFetch(engine::CancellationToken ct) {
    KorvelLog::LogError("Retry fetch in " + std::to_string(_initRetryDelay) + "s");
    co_await engine::Tasks::Delay(static_cast<float>(_initRetryDelay * 1000) / 1000.0f, true, ct);
    FetchAndActivate();
    // Multiplied in 64 bits and clamped before narrowing. With the factor 2 the delays run 1, 2, 4
    // and so on to 2048, then 3600, because 4096 exceeds the cap.
    const int64_t next = static_cast<int64_t>(_initRetryDelay) * _currentRetry;
    _initRetryDelay = static_cast<int32_t>(std::clamp<int64_t>(next, 1, kMaxRetryDelaySeconds));
}
