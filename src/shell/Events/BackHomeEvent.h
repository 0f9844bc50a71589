#pragma once
// Raised by the home buttons of the in-game screen and the win popup after their interstitial.
#include "src/framework/EventBus/IEvent.h"

namespace Pelmora {

struct BackHomeEvent : IEvent {};

}  // namespace Pelmora
