/*
 * Returns WaffleWalter's entry; its complete animation is "final_1", the no-bonus dance.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry WaffleWalterLevel();

}  // namespace content
