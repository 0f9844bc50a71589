/*
 * Declares the function that hands out this level's LevelEntry by value.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry WorkerLevel();

}  // namespace content
