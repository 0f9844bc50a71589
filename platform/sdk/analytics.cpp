/*
 * Plays an analytics service in memory, so that a test can script its answers and read back what
 * was sent. A dependency check picks its outcome at the call and delivers it later through the
 * scheduler. The sends record themselves in the journal first, then throw if a failure is set, and
 * otherwise store their data. One mutex guards the script, the failure message and the stored
 * data.
 */
#include "platform/sdk/analytics.h"

#include <stdexcept>

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

AnalyticsSdk::AnalyticsSdk(engine::World& world, CallbackScheduler& scheduler) : world_(world), scheduler_(scheduler) {}

AnalyticsSdk& AnalyticsSdk::Get() { return Of(engine::World::Current()); }
AnalyticsSdk& AnalyticsSdk::Of(engine::World& world) { return SdkSystem::Of(world).analytics; }

std::string AnalyticsSdk::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer: 42 gives "42".
    return std::to_string(static_cast<int>(status));
}

SdkTask<AnalyticsSdk::DependencyStatus> AnalyticsSdk::CheckAndFixDependenciesAsync() {
    journal_.Record("CheckAndFixDependenciesAsync");
    // The outcome is settled here, not when the delay ends, so results queued later cannot change
    // a check that is already pending.
    DependencyResult r;
    {
        std::lock_guard lock(mutex_);
        if (checks_.empty()) {
            // The default is copied, so it serves any number of checks, while a queued result is
            // removed once used. With two results queued, the third check gets the default.
            r = defaultCheck_;
        } else {
            r = std::move(checks_.front());
            checks_.pop_front();
        }
    }
    SdkTask<DependencyStatus> task(scheduler_);
    scheduler_.After(
        r.delaySeconds,
        [task, r]() mutable {
            if (r.kind == DependencyResult::Kind::Failure) {
                // An inner message yields an exception that wraps another, for callers that unwrap
                // the cause.
                if (r.innerMessage) task.SetException(SdkException(r.message, SdkException(*r.innerMessage)));
                else task.SetException(SdkException(r.message));
            } else {
                task.SetResult(r.status);
            }
        },
        Delivery::BackgroundThread);
    return task;
}

const AnalyticsSdk::App& AnalyticsSdk::DefaultInstance() {
    journal_.Record("DefaultInstance");
    return app_;
}

// Takes the mutex itself. Since std::mutex is not recursive, callers must call this before they
// take their own lock.
void AnalyticsSdk::ThrowIfFailing() {
    std::lock_guard lock(mutex_);
    if (sendFailure_) throw std::runtime_error(*sendFailure_);
}

void AnalyticsSdk::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Recorded before the failure test, so a send that throws still shows in the journal but adds
    // no event.
    journal_.Record("LogEvent", {name});
    ThrowIfFailing();
    std::lock_guard lock(mutex_);
    events_.push_back(Event{name, parameters});
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    journal_.Record("SetUserProperty", {name, value});
    ThrowIfFailing();
    std::lock_guard lock(mutex_);
    // A repeated name overwrites the earlier value; the journal still holds both calls.
    userProperties_[name] = value;
}

void AnalyticsSdk::QueueDependencyChecks(std::vector<DependencyResult> results) {
    std::lock_guard lock(mutex_);
    // Appends behind results not yet used, so several calls build one sequence.
    for (auto& r : results) checks_.push_back(std::move(r));
}

void AnalyticsSdk::SetSendFailure(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    sendFailure_ = std::move(message);
}

std::vector<AnalyticsSdk::Event> AnalyticsSdk::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<AnalyticsSdk::Event> AnalyticsSdk::Events(const std::string& name) const {
    std::lock_guard lock(mutex_);
    std::vector<Event> out;
    for (auto& e : events_)
        if (e.name == name) out.push_back(e);
    return out;
}

std::map<std::string, std::string> AnalyticsSdk::UserProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

std::vector<AnalyticsSdk::Event> AnalyticsSdk::EventsFrom(size_t first) const {
    std::lock_guard lock(mutex_);
    // Keeps the iterator arithmetic below within the vector. With three events, 1 returns the last
    // two, and 3 or more returns none.
    if (first >= events_.size()) return {};
    return {events_.begin() + static_cast<std::ptrdiff_t>(first), events_.end()};
}

void AnalyticsSdk::ClearEvents() {
    std::lock_guard lock(mutex_);
    // User properties, the journal and the script stay. Indices start again at 0, so a reader
    // using EventsFrom must reset its position too.
    events_.clear();
}

}  // namespace sdk
