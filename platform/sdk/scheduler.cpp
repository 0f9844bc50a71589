/*
 * Holds waiting callbacks in an unsorted list and, once per RunDue, runs those that are due,
 * scanning for the earliest before each one. The lock covers only the choice, never the callback
 * itself, so a callback may call After, Pending or Clear.
 */
#include "platform/sdk/scheduler.h"

#include <exception>
#include <thread>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace sdk {

namespace {
// Tolerance on due times, so that 1 s at 1/60 s per frame is exactly 60 frames.
constexpr double kEpsilon = 1e-6;
}  // namespace

void CallbackScheduler::After(double delaySeconds, std::function<void()> fn, Delivery delivery) {
    if (!fn) return;
    if (!(delaySeconds > 0)) delaySeconds = 0;  // also catches NaN
    std::lock_guard lock(mutex_);
    // The current tick is stamped on the item; RunDue skips items bearing its own tick, so a
    // callback that reschedules itself with no delay cannot loop within one frame.
    items_.push_back(Item{world_.unscaledTime() + delaySeconds, tick_, nextSeq_++, delivery, std::move(fn)});
}

size_t CallbackScheduler::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void CallbackScheduler::Clear() {
    std::vector<Item> dropped;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that the callbacks and their captures are destroyed after the lock is
        // released.
        dropped.swap(items_);
    }
}

void CallbackScheduler::Invoke(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("[Exception] unknown exception");
    }
}

void CallbackScheduler::RunDue() {
    uint64_t tick;
    {
        std::lock_guard lock(mutex_);
        tick = ++tick_;
    }
    for (;;) {
        Item item;
        {
            std::lock_guard lock(mutex_);
            const double now = world_.unscaledTime() + kEpsilon;
            auto best = items_.end();
            for (auto it = items_.begin(); it != items_.end(); ++it) {
                if (it->tick >= tick || it->due > now) continue;
                if (best == items_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                    best = it;
            }
            if (best == items_.end()) return;
            item = std::move(*best);
            items_.erase(best);
        }
        if (item.delivery == Delivery::BackgroundThread) {
            // Invoke catches inside the worker, since an exception leaving a thread would end the
            // program. The join keeps item alive while the worker uses it by reference.
            std::thread worker([&item] { Invoke(item.fn); });
            worker.join();
        } else {
            Invoke(item.fn);
        }
    }
}

}  // namespace sdk
