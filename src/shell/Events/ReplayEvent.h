#pragma once
// Raised by the win popup's replay button after its interstitial; the level loader reloads the level.
#include "src/framework/EventBus/IEvent.h"

namespace Pelmora {

struct ReplayEvent : IEvent {};

}  // namespace Pelmora
