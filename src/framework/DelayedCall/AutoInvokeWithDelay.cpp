#include "src/framework/DelayedCall/AutoInvokeWithDelay.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"

namespace Framework {

void AutoInvokeWithDelay::OnEnable() {
    // The routine is hosted by this component, so it never outlives it.
    auto invoke = [this] { OnInvoke.Invoke(); };
    if (_useRealtime) DelayedCallExtension::InvokeDelayRealtime(*this, _delay, invoke);
    else DelayedCallExtension::InvokeDelay(*this, _delay, invoke);
}

void AutoInvokeWithDelay::DestroySelf() { engine::Destroy(&gameObject()); }

}  // namespace Framework
