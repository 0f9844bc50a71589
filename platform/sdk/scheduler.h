#pragma once
// Delivery of the simulated SDKs' callbacks on the frame loop.
//
// A callback scheduled with a delay of d seconds runs in the first frame whose real time is at least
// d seconds after the moment it was scheduled, and never in the frame it was scheduled in (a delay
// of 0 means "next frame"). Callbacks that fall due in the same frame run in order of due time, then
// in the order they were scheduled.
//
// Delivery::BackgroundThread runs the callback on a thread of its own while the frame loop waits for
// it: the receiver really is off the main thread (World::IsMainThread() is false there), but runs
// are still deterministic and never overlap the main thread. A callback that throws is caught and
// logged as the engine logs a throwing handler ("[Exception] <what>"); the frame goes on.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {
class World;
}

namespace sdk {

enum class Delivery { MainThread, BackgroundThread };

class CallbackScheduler {
public:
    explicit CallbackScheduler(engine::World& world) : world_(world) {}

    void After(double delaySeconds, std::function<void()> fn, Delivery delivery = Delivery::MainThread);
    // Callbacks waiting to run.
    size_t Pending() const;
    // Drops every waiting callback.
    void Clear();

    // Runs what is due; called once per frame by the SDK system.
    void RunDue();

private:
    struct Item {
        double due;
        uint64_t tick;
        uint64_t seq;
        Delivery delivery;
        std::function<void()> fn;
    };
    static void Invoke(const std::function<void()>& fn);

    engine::World& world_;
    mutable std::mutex mutex_;
    std::vector<Item> items_;
    uint64_t tick_ = 0;
    uint64_t nextSeq_ = 0;
};

}  // namespace sdk
