/*
 * Declares the function that returns one level's LevelEntry by value.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry TatataSahurLevel();

}  // namespace content
