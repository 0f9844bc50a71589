#pragma once
// Raised by the win popup's next button after its interstitial; the level loader plays the next row.
#include "src/framework/EventBus/IEvent.h"

namespace Pelmora {

struct PlayNextLevelEvent : IEvent {};

}  // namespace Pelmora
