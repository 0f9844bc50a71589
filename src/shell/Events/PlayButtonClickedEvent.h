#pragma once
// Raised by the home screen to play a level (after the rewarded unlock for a locked tile).
#include <string>

#include "src/framework/EventBus/IEvent.h"

namespace Pelmora {

struct PlayButtonClickedEvent : IEvent {
    std::string LevelId;
    explicit PlayButtonClickedEvent(std::string levelId) : LevelId(std::move(levelId)) {}
};

}  // namespace Pelmora
