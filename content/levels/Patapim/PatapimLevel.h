/*
 * Declares the function that returns the Patapim level's table entry.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry PatapimLevel();

}  // namespace content
