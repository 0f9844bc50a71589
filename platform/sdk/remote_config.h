#pragma once
// The simulated remote-configuration SDK: fetch from the server, defaults, the status of the last
// fetch, activation, and values read as boolean, floating, integer or text.
//
// The server's values are text, as the real service keeps them ("30", "20.9", "false"); the test or
// the executable sets them with SetServerValue. Each fetch answers from a script: success (the
// server's values at that moment become the fetched set), failure (the fetch task faults) or pending
// (the task completes but the fetch is still marked pending). With no script every fetch succeeds
// after 0.2 s. ActivateAsync makes the fetched set the active one. GetValue reads the active value,
// else the default, else an empty value (false, 0, "").
//
// Tasks complete on the SDK's own thread; callers continue on the main thread.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/journal.h"
#include "platform/sdk/scheduler.h"
#include "platform/sdk/sdk_task.h"

namespace engine {
class World;
}

namespace sdk {

class RemoteConfigSdk {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

    struct ConfigInfo {
        FetchStatus LastFetchStatus = FetchStatus::Pending;
        double FetchTime = 0;  // real time of the last fetch's completion
    };

    class ConfigValue {
    public:
        ConfigValue() = default;
        ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}
        // "true", "1", "yes", "y", "on" (any case) are true; anything else is false.
        bool BooleanValue() const;
        // The text read as a number; 0 when it is not one. "nan" and "inf" read as themselves.
        double DoubleValue() const;
        int64_t LongValue() const;
        const std::string& StringValue() const { return text_; }
        ValueSource Source() const { return source_; }

    private:
        std::string text_;
        ValueSource source_ = ValueSource::StaticValue;
    };

    using Default = std::variant<bool, int64_t, double, std::string>;
    using Defaults = std::vector<std::pair<std::string, Default>>;

    struct FetchResult {
        FetchStatus status = FetchStatus::Success;
        double delaySeconds = 0.2;
    };

    RemoteConfigSdk(engine::World& world, CallbackScheduler& scheduler);
    static RemoteConfigSdk& Get();
    static RemoteConfigSdk& Of(engine::World& world);

    // ---- SDK calls ----
    SdkTask<> FetchAsync(double cacheExpirationSeconds);
    SdkTask<> SetDefaultsAsync(const Defaults& defaults);
    ConfigInfo Info() const;
    // Result: whether the active values changed.
    SdkTask<bool> ActivateAsync();
    ConfigValue GetValue(const std::string& key) const;

    // ---- Scripting ----
    void SetServerValue(const std::string& key, std::string value);
    void ClearServerValues();
    void QueueFetches(std::vector<FetchResult> results);
    FetchResult& DefaultFetch() { return defaultFetch_; }

    // ---- What a peer would see ----
    Journal& journal() { return journal_; }
    std::map<std::string, std::string> DefaultValues() const;
    std::map<std::string, std::string> ActiveValues() const;

    static std::string StatusName(FetchStatus s);

private:
    engine::World& world_;
    CallbackScheduler& scheduler_;
    Journal journal_;
    mutable std::mutex mutex_;
    std::deque<FetchResult> fetches_;
    FetchResult defaultFetch_;
    std::map<std::string, std::string> server_, fetched_, active_, defaults_;
    bool hasFetched_ = false;
    ConfigInfo info_;
};

}  // namespace sdk
