#pragma once
// Base of the mediation network's five controls: the placement of the last show, the control's
// own format, and one virtual handler per SDK notification, each reporting its analytics events.
//
// The mediation SDK may deliver its notifications on a thread of its own. Every notification is
// handed to the main thread (World::PostToMainThread; at once when it already arrives there)
// before any handler runs, so the handlers, the continuations they run, the analytics events and
// any preference write happen on the main thread only. A notification that reaches a control
// destroyed in the meantime is dropped.
#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/sdk/mediation.h"
#include "src/services/Keys/AdFormat.h"

class ApplovinEventBase : public engine::Component {
public:
    using AdInfo = sdk::MediationSdk::AdInfo;
    using ErrorInfo = sdk::MediationSdk::ErrorInfo;

    virtual void OnAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    virtual void OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    virtual void OnAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    virtual void OnAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    virtual void OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    virtual void OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo, const AdInfo& adInfo);
    virtual void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    AdFormat adFormat() const { return _adFormat; }
    const std::string& placement() const { return placment; }

protected:
    explicit ApplovinEventBase(AdFormat format) : _adFormat(format) {}

    // The placement of the last show; empty until the first one.
    std::string placment;
    AdFormat _adFormat;

    static sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Get(); }
    // The unit id of this control's format, read afresh on every call.
    std::string UnitId() const;

    // Subscribes a handler of `self` to an SDK notification; each arrival runs the handler on the
    // main thread while `self` lives.
    template <class C, class... Args>
    static void Hook(C* self, engine::Event<const Args&...>& event, void (C::*handler)(const Args&...)) {
        engine::Ref<C> ref(self);
        engine::World* world = &self->world();
        event.Add(engine::Action<const Args&...>([ref, world, handler](const Args&... args) {
            auto run = [ref, handler, args...]() {
                if (C* c = ref.get()) (c->*handler)(args...);
            };
            if (world->IsMainThread()) run();
            else world->PostToMainThread(std::move(run));
        }));
    }
    // Hooks the seven notifications every full-screen format shares.
    void HookFullscreen(sdk::MediationSdk::FullscreenCallbacks& callbacks);
    // Hooks loaded, load failed, clicked, revenue paid, expanded and collapsed of a banner or
    // rectangle (the last two do nothing).
    void HookAdView(sdk::MediationSdk::AdViewCallbacks& callbacks);

    // Runs fn after `seconds` of real time, on the main thread, unless this control is destroyed
    // first.
    void AfterRealtime(float seconds, std::function<void()> fn);

private:
    void OnAdExpandedEvent(const std::string&, const AdInfo&) {}
    void OnAdCollapsedEvent(const std::string&, const AdInfo&) {}
    // The event F + "_AD" for a callback, a second one with the placement appended when known.
    void LogCallback(const AdInfo& adInfo, const char* callbackName) const;
};
