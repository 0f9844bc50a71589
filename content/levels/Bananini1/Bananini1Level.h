/*
 * Declares the function that returns the table entry for Bananini1.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry Bananini1Level();

}  // namespace content
