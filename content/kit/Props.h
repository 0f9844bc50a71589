#pragma once
// Props as a level's editor places them: a sprite at a path, and a sprite flip-book (a spray's
// flow, running water):
//
//     step->_flame = content::SpriteProp(kit, "Candles/Candle0/Flame", {0, 1, 0}, false);
//     step->_flowAnimator = content::Flipbook(kit, "Tools/Spray/Flow", {3, -4.5f, 0});
#include <string>

#include "content/kit/LevelKit.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Common/FrameByFrameAnimator.h"

namespace content {

// An object with a sprite of `size` world units (named after the path), active unless told.
inline engine::GameObject* SpriteProp(LevelKit& kit, const std::string& path, engine::Vector3 at, bool active = true,
                                      engine::Vector2 size = {1, 1}) {
    engine::GameObject* go = kit.Object(path, at, active);
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite(path, size);
    return go;
}

// An inactive flip-book of `frames` sprites of `size`, at `fps`, looping; it starts when shown.
inline Pelmora::FrameByFrameAnimator* Flipbook(LevelKit& kit, const std::string& path, engine::Vector3 at,
                                               int frames = 2, engine::Vector2 size = {0.6f, 0.6f}, float fps = 12) {
    engine::GameObject* go = kit.Object(path, at, false);
    auto* book = go->AddComponent<Pelmora::FrameByFrameAnimator>();
    book->_spriteRenderer = go->AddComponent<engine::SpriteRenderer>();
    for (int i = 0; i < frames; ++i) book->_frames.push_back(engine::Sprite(path + std::to_string(i), size));
    book->_fps = fps;
    return book;
}

}  // namespace content
