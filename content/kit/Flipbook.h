#pragma once
// A sprite flip-book as a level's editor places it (a spray's flow, running water), beside the
// still pictures of Picture.h:
//
//     step->_flowAnimator = content::Flipbook(kit, "Tools/Spray/Flow", {3, -4.5f, 0});
#include <string>

#include "content/kit/LevelKit.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Common/FrameByFrameAnimator.h"

namespace content {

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
