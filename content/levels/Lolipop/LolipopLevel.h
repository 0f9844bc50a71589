/*
 * Declares the function that hands the Lolipop level's entry to callers.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry LolipopLevel();

}  // namespace content
