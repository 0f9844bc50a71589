#pragma once
// The eyes' trays: an eye comes in on its tray from world x kTrayInX (10) and the tray leaves to
// world x kTrayOutX (-10), each in kTrayDuration (0.5 s); the tray is switched on to come in and
// off once it has left.
#include <functional>

#include "platform/engine/object.h"

namespace Pelmora::Lolipop::Step5 {

constexpr float kTrayInX = 10;
constexpr float kTrayOutX = -10;
constexpr float kTrayDuration = 0.5f;

// Switches the tray on and brings it in to where it stands; then onArrive (when given).
void BringTrayIn(engine::Transform& tray, std::function<void()> onArrive = nullptr);
// Takes the tray out and switches it off.
void TakeTrayOut(engine::Transform& tray);

}  // namespace Pelmora::Lolipop::Step5
