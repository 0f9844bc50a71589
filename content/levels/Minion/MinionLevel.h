/*
 * Declares the function that hands the Minion level's entry to callers.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry MinionLevel();

}  // namespace content
