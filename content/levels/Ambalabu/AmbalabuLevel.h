/*
 * Declares the call that returns the Ambalabu level's LevelEntry by value.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry AmbalabuLevel();

}  // namespace content
