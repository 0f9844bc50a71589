/*
 * Declares the call that returns the BabyShark level's LevelEntry by value.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry BabySharkLevel();

}  // namespace content
