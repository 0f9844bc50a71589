#pragma once
// The remote configuration: ten values, each a static property named by its remote key, holding its
// built-in default from the start of the program and the server's value once fetched and activated.
// Readers read them at the moment of use.
//
// FetchAndActivate fetches (never from the cache), hands the current values to the SDK as its
// defaults, and activates and stores the fetched values. A failed fetch is retried after 1 s, 2 s,
// 4 s... of real time, the delay doubling up to one hour; the retry ends with its component.
#include <cstdint>

#include "platform/engine/object.h"
#include "platform/engine/task.h"
#include "platform/sdk/sdk_task.h"

class RemoteConfigManager : public engine::Component {
public:
    static bool inter_on_off() { return inter_on_off_; }
    static bool mrec_on_off() { return mrec_on_off_; }
    static bool banner_on_off() { return banner_on_off_; }
    static bool app_open_ad_on_off() { return app_open_ad_on_off_; }
    static int32_t inter_capping() { return inter_capping_; }
    static bool mrec_collap_on_off() { return mrec_collap_on_off_; }
    static int32_t mrec_collap_show_time() { return mrec_collap_show_time_; }
    static int32_t mrec_collap_reload_time() { return mrec_collap_reload_time_; }
    static bool native_on_off() { return native_on_off_; }
    static bool native_inter_on_off() { return native_inter_on_off_; }

    // The longest wait between two fetch retries, in seconds.
    static constexpr int32_t kMaxRetryDelaySeconds = 3600;

    // Starts one fetch.
    void FetchAndActivate();

    // Puts every value back to its built-in default, as at the start of the program (a new run of
    // the game, a test).
    static void ResetToDefaults();

    // A number from the server as the integer property stores it: cut toward zero and clamped into
    // the 32-bit range; a value that is not a number keeps `previous`.
    static int32_t ToStoredInteger(double value, int32_t previous);

private:
    void OnFetchComplete();
    static void StoreValues();
    engine::Task<> RetryFetch(engine::CancellationToken ct);

    int32_t _currentRetry = 2;    // factor by which the retry delay grows
    int32_t _initRetryDelay = 1;  // next retry delay, seconds

    static inline bool inter_on_off_ = true;
    static inline bool mrec_on_off_ = true;
    static inline bool banner_on_off_ = true;
    static inline bool app_open_ad_on_off_ = true;
    static inline int32_t inter_capping_ = 15;
    static inline bool mrec_collap_on_off_ = true;
    static inline int32_t mrec_collap_show_time_ = 5;
    static inline int32_t mrec_collap_reload_time_ = 15;
    static inline bool native_on_off_ = true;
    static inline bool native_inter_on_off_ = true;
};
