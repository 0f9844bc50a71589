/*
 * Declares the function that returns the Sun level's table entry.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry SunLevel();

}  // namespace content
