#pragma once
// The asynchronous result of an analytics or remote-configuration call, as that SDK gives it: a task
// that completes later (on the SDK's own thread) with a result or with a failure, and whose
// continuations the caller has run on the main thread.
//
// ContinueWithOnMainThread schedules the continuation on the frame loop's main thread for the frame
// after the task completes (or the next frame when it already has). A failure carries an exception
// with a message and, optionally, an inner exception (the SDK wraps its real failure in one).
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/scheduler.h"

namespace sdk {

struct SdkException {
    std::string Message;
    std::shared_ptr<SdkException> InnerException;  // nothing when there is none

    SdkException() = default;
    explicit SdkException(std::string message) : Message(std::move(message)) {}
    SdkException(std::string message, SdkException inner)
        : Message(std::move(message)), InnerException(std::make_shared<SdkException>(std::move(inner))) {}
};

template <class T = std::monostate>
class SdkTask {
public:
    // A task that is not complete yet; the SDK completes it through SetResult / SetException.
    explicit SdkTask(CallbackScheduler& scheduler) : state_(std::make_shared<State>()) { state_->scheduler = &scheduler; }

    bool IsCompleted() const {
        std::lock_guard lock(state_->mutex);
        return state_->completed;
    }
    bool IsFaulted() const {
        std::lock_guard lock(state_->mutex);
        return state_->completed && state_->exception.has_value();
    }
    // The result of a task that completed without failure (a default value otherwise).
    T Result() const {
        std::lock_guard lock(state_->mutex);
        return state_->result;
    }
    // The failure, or nothing.
    std::optional<SdkException> Exception() const {
        std::lock_guard lock(state_->mutex);
        return state_->exception;
    }

    void ContinueWithOnMainThread(std::function<void(SdkTask)> continuation) {
        if (!continuation) return;
        std::unique_lock lock(state_->mutex);
        if (!state_->completed) {
            state_->continuations.push_back(std::move(continuation));
            return;
        }
        lock.unlock();
        Post(std::move(continuation));
    }

    // ---- For the SDK ----
    void SetResult(T result) { Complete(std::move(result), std::nullopt); }
    void SetException(SdkException e) { Complete(T{}, std::move(e)); }

private:
    struct State {
        std::mutex mutex;
        bool completed = false;
        T result{};
        std::optional<SdkException> exception;
        std::vector<std::function<void(SdkTask)>> continuations;
        CallbackScheduler* scheduler = nullptr;
    };
    void Complete(T result, std::optional<SdkException> e) {
        std::vector<std::function<void(SdkTask)>> pending;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->completed) return;
            state_->completed = true;
            state_->result = std::move(result);
            state_->exception = std::move(e);
            pending.swap(state_->continuations);
        }
        for (auto& c : pending) Post(std::move(c));
    }
    void Post(std::function<void(SdkTask)> continuation) {
        SdkTask self = *this;
        state_->scheduler->After(0, [self, continuation = std::move(continuation)] { continuation(self); },
                                 Delivery::MainThread);
    }
    std::shared_ptr<State> state_;
};

}  // namespace sdk
