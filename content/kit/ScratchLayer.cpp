/*
 * Builds a scratch layer directly in the given world, without a LevelKit, so the parent must
 * already exist and no path is registered or checked.
 */
#include "content/kit/ScratchLayer.h"

#include "platform/render/sprite_renderer.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace content {

engine::GameObject* BuildScratchLayer(engine::World& world, engine::Transform& parent, const std::string& name,
                                      engine::Vector3 localPos, engine::Vector2 size, scratch::ScratchMode mode,
                                      float threshold) {
    engine::GameObject* layer = engine::GameObject::Create(world, name, &parent);
    // The offset is local, so the layer moves, turns and scales with its parent, unlike the world
    // positions that LevelKit takes.
    layer->transform().set_localPosition(localPos);
    layer->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite(name, size);
    layer->AddComponent<scratch::ScratchCard>();
    auto* handler = layer->AddComponent<Pelmora::ScratchHandler>();
    handler->_scratchMode = mode;
    handler->_autoDisableThreshold = threshold;
    return layer;
}

}  // namespace content
