/*
 * Hands out an activity, builds toasts from it and keeps the shown ones in order, journaling each
 * of these steps.
 */
#include "platform/sdk/toast.h"

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

ToastSdk::ToastSdk(engine::World& world) : world_(world) {}

ToastSdk& ToastSdk::Get() { return Of(engine::World::Current()); }
ToastSdk& ToastSdk::Of(engine::World& world) { return SdkSystem::Of(world).toast; }

const ToastSdk::Activity* ToastSdk::CurrentActivity() {
    journal_.Record("CurrentActivity");
    // The call is journaled before this check, so attempts on other platforms are recorded too.
    if (world_.settings().platform != engine::RuntimePlatform::Android) return nullptr;
    return &activity_;
}

ToastSdk::Toast ToastSdk::MakeText(const Activity& activity, std::string text, int length) {
    journal_.Record("MakeText", {activity.name, text, std::to_string(length)});
    // Making a toast does not show it; only Show adds it to shown_.
    return Toast{std::move(text), length};
}

void ToastSdk::Show(const Toast& toast) {
    journal_.Record("Show", {toast.text});
    std::lock_guard lock(mutex_);
    shown_.push_back(toast);
}

std::vector<ToastSdk::Toast> ToastSdk::Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

}  // namespace sdk
