/*
 * Declares the function that returns the Capuchino level's table entry.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry CapuchinoLevel();

}  // namespace content
