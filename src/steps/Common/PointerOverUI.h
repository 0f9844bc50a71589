#pragma once
// Whether the UI event system reports the pointer over a UI element this frame.
#include "platform/ui/event_system.h"

namespace Pelmora {

inline bool IsPointerOverUI() {
    engine::EventSystem* es = engine::EventSystem::current();
    return es && es->IsPointerOverGameObject();
}

}  // namespace Pelmora
