/*
 * Declares the function that hands the level table its Doll2 entry.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry Doll2Level();

}  // namespace content
