/*
 * Moves configuration values, all held as text, from server_ to fetched_ when a fetch succeeds,
 * and from there to active_ on activation, with defaults_ as the fallback for reads. A fetch alone
 * therefore changes nothing that GetValue returns. Fetching changes the stored sets when its
 * delayed callback runs, while defaults and activation apply at once and only their tasks complete
 * later. Those callbacks run on another thread, so mutex_ guards the shared state.
 */
#include "platform/sdk/remote_config.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

namespace {
std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// Gives a typed default the same text form as a server value, so ConfigValue parses both in one
// way.
std::string DefaultText(const RemoteConfigSdk::Default& d) {
    if (auto* b = std::get_if<bool>(&d)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int64_t>(&d)) return std::to_string(*i);
    if (auto* f = std::get_if<double>(&d)) {
        char buf[64];
        // Seventeen significant digits let strtod read back exactly the same double; 0.1 is stored
        // as 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", *f);
        return buf;
    }
    return std::get<std::string>(d);
}
}  // namespace

bool RemoteConfigSdk::ConfigValue::BooleanValue() const {
    std::string t = Lower(text_);
    return t == "true" || t == "1" || t == "yes" || t == "y" || t == "on";
}

double RemoteConfigSdk::ConfigValue::DoubleValue() const {
    if (text_.empty()) return 0;
    const char* begin = text_.c_str();
    char* end = nullptr;
    // strtod reads the longest numeric prefix, so "20.9s" gives 20.9; end stays at begin when
    // there is no number at all.
    double v = std::strtod(begin, &end);
    if (end == begin) return 0;
    return v;
}

int64_t RemoteConfigSdk::ConfigValue::LongValue() const {
    if (text_.empty()) return 0;
    const char* begin = text_.c_str();
    char* end = nullptr;
    // Parsing stops at the first character that is not a digit, so "20.9" gives 20. Values out of
    // range come back as the nearest long long limit.
    long long v = std::strtoll(begin, &end, 10);
    if (end == begin) return 0;
    return static_cast<int64_t>(v);
}

RemoteConfigSdk::RemoteConfigSdk(engine::World& world, CallbackScheduler& scheduler) : world_(world), scheduler_(scheduler) {}

RemoteConfigSdk& RemoteConfigSdk::Get() { return Of(engine::World::Current()); }
RemoteConfigSdk& RemoteConfigSdk::Of(engine::World& world) { return SdkSystem::Of(world).remoteConfig; }

std::string RemoteConfigSdk::StatusName(FetchStatus s) {
    switch (s) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

SdkTask<> RemoteConfigSdk::FetchAsync(double cacheExpirationSeconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", cacheExpirationSeconds);
    journal_.Record("FetchAsync", {buf});
    FetchResult r;
    {
        std::lock_guard lock(mutex_);
        if (fetches_.empty()) {
            r = defaultFetch_;
        } else {
            r = fetches_.front();
            // Each call uses up one scripted result, in the order queued; defaultFetch_ answers
            // once the script has run out.
            fetches_.pop_front();
        }
        // Info() reports Pending from this call until the callback below stores the scripted
        // status.
        info_.LastFetchStatus = FetchStatus::Pending;
    }
    SdkTask<> task(scheduler_);
    // The captured task shares its state with the one returned, so completing the copy completes
    // the caller's task.
    scheduler_.After(
        r.delaySeconds,
        [this, task, r]() mutable {
            {
                std::lock_guard lock(mutex_);
                info_.LastFetchStatus = r.status;
                info_.FetchTime = world_.unscaledTime();
                if (r.status == FetchStatus::Success) {
                    // The server values are copied at completion, so a SetServerValue made during
                    // the delay is still included.
                    fetched_ = server_;
                    hasFetched_ = true;
                }
            }
            // The task is completed after mutex_ is released, so this lock is not held while the
            // task and the scheduler take theirs.
            if (r.status == FetchStatus::Failure) task.SetException(SdkException("Fetch failed: the server could not be reached"));
            else task.SetResult({});
        },
        Delivery::BackgroundThread);
    return task;
}

SdkTask<> RemoteConfigSdk::SetDefaultsAsync(const Defaults& defaults) {
    std::string keys;
    for (auto& [k, v] : defaults) {
        if (!keys.empty()) keys += ", ";
        keys += k + "=" + DefaultText(v);
    }
    journal_.Record("SetDefaultsAsync", {keys});
    {
        std::lock_guard lock(mutex_);
        // Merges into the existing defaults: keys not named here keep their values, and a key
        // listed twice ends with its last value.
        for (auto& [k, v] : defaults) defaults_[k] = DefaultText(v);
    }
    SdkTask<> task(scheduler_);
    scheduler_.After(0, [task]() mutable { task.SetResult({}); }, Delivery::BackgroundThread);
    return task;
}

RemoteConfigSdk::ConfigInfo RemoteConfigSdk::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

SdkTask<bool> RemoteConfigSdk::ActivateAsync() {
    journal_.Record("ActivateAsync");
    bool changed;
    {
        std::lock_guard lock(mutex_);
        // Compared before the assignment, which would make the two sets equal. Activating twice
        // after one fetch therefore reports false the second time, as does activating before any
        // fetch has succeeded.
        changed = hasFetched_ && fetched_ != active_;
        if (hasFetched_) active_ = fetched_;
    }
    SdkTask<bool> task(scheduler_);
    scheduler_.After(0, [task, changed]() mutable { task.SetResult(changed); }, Delivery::BackgroundThread);
    return task;
}

RemoteConfigSdk::ConfigValue RemoteConfigSdk::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A key present in the active set wins even when its text is empty; the default is used only
    // when the key is absent.
    if (auto it = active_.find(key); it != active_.end()) return ConfigValue(it->second, ValueSource::RemoteValue);
    if (auto it = defaults_.find(key); it != defaults_.end()) return ConfigValue(it->second, ValueSource::DefaultValue);
    return ConfigValue({}, ValueSource::StaticValue);
}

void RemoteConfigSdk::SetServerValue(const std::string& key, std::string value) {
    std::lock_guard lock(mutex_);
    server_[key] = std::move(value);
}

void RemoteConfigSdk::ClearServerValues() {
    std::lock_guard lock(mutex_);
    // The fetched and active sets stay as they are until another successful fetch and activation
    // bring in the now smaller server set.
    server_.clear();
}

void RemoteConfigSdk::QueueFetches(std::vector<FetchResult> results) {
    std::lock_guard lock(mutex_);
    for (auto& r : results) fetches_.push_back(r);
}

std::map<std::string, std::string> RemoteConfigSdk::DefaultValues() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

std::map<std::string, std::string> RemoteConfigSdk::ActiveValues() const {
    std::lock_guard lock(mutex_);
    return active_;
}

}  // namespace sdk
