#pragma once
// What a simulated advertisement network answers for one format: queued load and show results,
// taken in order, then the defaults (a healthy network unless a test changes them).
#include <deque>
#include <utility>

namespace sdk {

template <class Load, class Show>
struct AdScript {
    std::deque<Load> loads;
    std::deque<Show> shows;
    Load defaultLoad;
    Show defaultShow;

    Load NextLoad() { return Next(loads, defaultLoad); }
    Show NextShow() { return Next(shows, defaultShow); }

private:
    template <class T>
    static T Next(std::deque<T>& queue, const T& fallback) {
        if (queue.empty()) return fallback;
        T r = std::move(queue.front());
        queue.pop_front();
        return r;
    }
};

}  // namespace sdk
