#pragma once
// Raised by every step when it completes; the level controller starts the next step.
#include "src/framework/EventBus/IEvent.h"

namespace Pelmora {

struct StepCompleteEvent : IEvent {};

}  // namespace Pelmora
