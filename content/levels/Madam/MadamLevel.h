/*
 * Declares the function that hands the Madam level's entry to callers.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

LevelEntry MadamLevel();

}  // namespace content
