#pragma once
// AutoInvokeWithDelay: each time it is enabled, invokes OnInvoke after _delay seconds (real time
// when _useRealtime, game time otherwise), hosted by itself. Enabling it again while a call is
// pending schedules a second one.
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace Framework {

class AutoInvokeWithDelay : public engine::Component {
public:
    engine::Event<> OnInvoke;
    float _delay = 0;
    bool _useRealtime = false;

    void OnEnable() override;
    // Destroys this component's object (for binding into OnInvoke or another event list).
    void DestroySelf();
};

}  // namespace Framework
