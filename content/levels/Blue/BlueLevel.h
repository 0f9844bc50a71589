/*
 * Declares the function that returns the Blue level's table entry.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry BlueLevel();

}  // namespace content
