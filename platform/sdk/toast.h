#pragma once
// The simulated Android toast: a short message over the game. The steps are the platform's own: take
// the current activity (nothing outside Android), make the toast with a text and a length, show it.
// Shown toasts are kept for tests; journal() records the calls.
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/journal.h"

namespace engine {
class World;
}

namespace sdk {

class ToastSdk {
public:
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    struct Activity {
        std::string name = "GameActivity";
    };
    struct Toast {
        std::string text;
        int length = LENGTH_SHORT;
        bool operator==(const Toast&) const = default;
    };

    explicit ToastSdk(engine::World& world);
    static ToastSdk& Get();
    static ToastSdk& Of(engine::World& world);

    // The current activity; nothing when the world's platform is not Android.
    const Activity* CurrentActivity();
    Toast MakeText(const Activity& activity, std::string text, int length);
    void Show(const Toast& toast);

    Journal& journal() { return journal_; }
    std::vector<Toast> Shown() const;

private:
    engine::World& world_;
    Journal journal_;
    mutable std::mutex mutex_;
    Activity activity_;
    std::vector<Toast> shown_;
};

}  // namespace sdk
