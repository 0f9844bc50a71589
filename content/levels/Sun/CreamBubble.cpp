/*
 * Builds one cream bubble as a small tree of objects and wires its Foam component to the hit box,
 * the picture parent and three sprites. When the kit returns no object for the bubble's path, the
 * caller gets null and nothing else is made.
 */
#include "content/levels/Sun/CreamBubble.h"

#include "platform/render/sprite_renderer.h"

namespace content {

namespace {

engine::SpriteRenderer* Sprite(LevelKit& kit, const std::string& path, engine::Vector3 position, float size) {
    engine::GameObject* go = kit.Object(path, position);
    if (!go) return nullptr;
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite("cream_bubble", {size, size});
    return sr;
}

}  // namespace

Pelmora::SunLevel::Foam* CreamBubble(LevelKit& kit, const std::string& path, engine::Vector3 position,
                                     engine::Vector2 hitBox) {
    engine::GameObject* go = kit.Object(path, position);
    if (!go) return nullptr;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = hitBox;
    box->isTrigger = true;
    engine::GameObject* parent = kit.Object(path + "/Foam", position);
    auto* foam = go->AddComponent<Pelmora::SunLevel::Foam>();
    foam->_foamParent = &parent->transform();
    foam->_foamSr = Sprite(kit, path + "/Foam/Blob", position, 0.8f);
    // Child positions start from the bubble's own position, not from zero, so a bubble at (0.9,
    // 1.1) has this blob at (1.05, 1.2).
    foam->_foamSr2 = Sprite(kit, path + "/Foam/Blob2", position + engine::Vector3{0.15f, 0.1f, 0}, 0.7f);
    foam->_smallFoamSr = Sprite(kit, path + "/Foam/Small", position + engine::Vector3{0.35f, 0.35f, 0}, 0.25f);
    foam->_randomColors = {{1.0f, 1.0f, 1.0f, 1}, {1.0f, 0.95f, 0.8f, 1}, {0.9f, 0.97f, 1.0f, 1}};
    foam->HitBox = box;
    return foam;
}

}  // namespace content
