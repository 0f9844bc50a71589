#pragma once
// A plain object with a sprite, as a level's editor places the pictures of its props and tools'
// looks (active unless told):
//
//     spoon->_iceOnSpoon = content::Picture(kit, "Tools/Spoon/Ice", {3, -5, 0}, "ice", false)->gameObject();
#include <string>

#include "content/kit/LevelKit.h"
#include "platform/render/sprite_renderer.h"

namespace content {

inline engine::SpriteRenderer* Picture(LevelKit& kit, const std::string& path, engine::Vector3 position,
                                       const std::string& sprite, bool active = true) {
    auto* sr = kit.Object(path, position, active)->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite(sprite);
    return sr;
}

}  // namespace content
