/*
 * Declares the function that supplies the GummyBear row to ShippedLevels().
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry GummyBearLevel();

}  // namespace content
