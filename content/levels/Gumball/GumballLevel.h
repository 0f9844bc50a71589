/*
 * Declares the function that hands the level table its Gumball entry.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry GumballLevel();

}  // namespace content
