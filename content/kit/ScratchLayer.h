#pragma once
// BuildScratchLayer: one scratch layer as the editor holds it, a child of `parent` at `localPos`:
// a sprite of `size` world units (named after the layer), its scratch-card mask and its
// ScratchHandler with the given mode and clean threshold. Works in a stored template and in a live
// scene alike. Returns the layer's object; list its ScratchHandler in the step's _scratchHandlers.
//
//     auto* mud = content::BuildScratchLayer(world, monster->transform(), "Mud", {0, 1, 0}, {2, 1.5f});
//     step->_scratchHandlers.emplace_back(mud->GetComponent<Pelmora::ScratchHandler>());
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/scratch/scratch_card.h"

namespace content {

engine::GameObject* BuildScratchLayer(engine::World& world, engine::Transform& parent, const std::string& name,
                                      engine::Vector3 localPos, engine::Vector2 size,
                                      scratch::ScratchMode mode = scratch::ScratchMode::Erase,
                                      float threshold = 0.99f);

}  // namespace content
