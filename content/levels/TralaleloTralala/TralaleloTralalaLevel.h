/*
 * Returns an entry of callbacks; the scene is built only when buildTemplate runs.
 */
#pragma once
#include "content/levels/LevelTable.h"

namespace content {

content::LevelEntry TralaleloTralalaLevel();

}  // namespace content
