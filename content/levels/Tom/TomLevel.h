/*
 * Declares the function that hands back Tom's level entry by value.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry TomLevel();

}  // namespace content
