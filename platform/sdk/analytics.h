#pragma once
// The simulated analytics SDK: the asynchronous check of the platform dependencies, the default
// application, events with text, integer and floating parameters, and user properties.
//
// Every call is recorded in journal(); sent events are kept in Events() for exact comparison.
// The dependency check answers from a script, one result per check: "available", another status, or
// a failure whose exception may wrap an inner one. With no script every check reports "available"
// after 0.1 s. Tasks complete on the SDK's own thread; callers continue on the main thread
// (SdkTask::ContinueWithOnMainThread).
//
// SetSendFailure makes every send (LogEvent, SetUserProperty) throw std::runtime_error with the given
// message until it is cleared, as a broken SDK would.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/journal.h"
#include "platform/sdk/scheduler.h"
#include "platform/sdk/sdk_task.h"

namespace engine {
class World;
}

namespace sdk {

class AnalyticsSdk {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther,
    };
    static std::string StatusName(DependencyStatus status);

    struct App {
        std::string Name = "[DEFAULT]";
    };

    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
        bool operator==(const Parameter&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        bool operator==(const Event&) const = default;
    };

    struct DependencyResult {
        enum class Kind { Status, Failure };
        Kind kind = Kind::Status;
        DependencyStatus status = DependencyStatus::Available;
        std::string message = "Dependency check failed";        // failure: the exception's message
        std::optional<std::string> innerMessage{};               // failure: the inner exception's message
        double delaySeconds = 0.1;

        static DependencyResult Available(double delay = 0.1) { return {Kind::Status, DependencyStatus::Available, {}, {}, delay}; }
        static DependencyResult Unavailable(DependencyStatus s, double delay = 0.1) { return {Kind::Status, s, {}, {}, delay}; }
        static DependencyResult Failure(std::string message, std::optional<std::string> inner = {}, double delay = 0.1) {
            return {Kind::Failure, DependencyStatus::UnavailableOther, std::move(message), std::move(inner), delay};
        }
    };

    AnalyticsSdk(engine::World& world, CallbackScheduler& scheduler);
    static AnalyticsSdk& Get();
    static AnalyticsSdk& Of(engine::World& world);

    // ---- SDK calls ----
    SdkTask<DependencyStatus> CheckAndFixDependenciesAsync();
    const App& DefaultInstance();
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);

    // ---- Scripting ----
    void QueueDependencyChecks(std::vector<DependencyResult> results);
    DependencyResult& DefaultDependencyCheck() { return defaultCheck_; }
    void SetSendFailure(std::optional<std::string> message);

    // ---- What a peer would see ----
    Journal& journal() { return journal_; }
    std::vector<Event> Events() const;
    std::vector<Event> Events(const std::string& name) const;
    // The sent events from index `first` on, for a reader that follows them as they come.
    std::vector<Event> EventsFrom(size_t first) const;
    std::map<std::string, std::string> UserProperties() const;
    void ClearEvents();

private:
    void ThrowIfFailing();

    engine::World& world_;
    CallbackScheduler& scheduler_;
    Journal journal_;
    mutable std::mutex mutex_;
    std::deque<DependencyResult> checks_;
    DependencyResult defaultCheck_;
    std::optional<std::string> sendFailure_;
    std::vector<Event> events_;
    std::map<std::string, std::string> userProperties_;
    App app_;
};

}  // namespace sdk
