/*
 * Returns Udin's entry; its thumbnail and built monster share one cached skeleton.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry UdinLevel();

}  // namespace content
