#pragma once
// Raised by the settings popup when it hides; the home screen shows its rectangle ad again.
#include "src/framework/EventBus/IEvent.h"

struct ClosePopupEvent : IEvent {};
