#pragma once
// A cream bubble (SunLevel::Foam) as the editor holds it, for the levels that raise bubbles on
// their monster (Sun, YellowTungTung): the bubble object at `path` with its hit box, its picture's
// parent "Foam" and the sprites "Foam/Blob", "Foam/Blob2" and "Foam/Small", in one of the cream
// colours.
#include <string>

#include "content/kit/LevelKit.h"
#include "src/levels/Sun/Foam.h"

namespace content {

Pelmora::SunLevel::Foam* CreamBubble(LevelKit& kit, const std::string& path, engine::Vector3 position,
                                     engine::Vector2 hitBox = {0.9f, 0.9f});

}  // namespace content
