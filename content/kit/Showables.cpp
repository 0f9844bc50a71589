/*
 * Builds foam blobs and feathers as LevelKit objects, with collider, trigger, visual and behaviour
 * together on one object and the sprites on children. FoamBlob assigns the references between
 * these parts itself, whereas Feather assigns none and ends with OnValidate calls. Both return
 * null when the kit gives them no object.
 */
#include "content/kit/Showables.h"

#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace content {

using namespace Pelmora::TomLevel;

Foam* FoamBlob(LevelKit& kit, const std::string& path, engine::Vector3 position, const FoamLook& look) {
    engine::GameObject* go = kit.Object(path, position);
    if (!go) return nullptr;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = look.size;
    box->isTrigger = true;
    auto* trigger = go->AddComponent<TriggerBox>();
    trigger->_triggerTag = look.triggerTag;
    auto* visual = go->AddComponent<VisualFoam>();
    auto* foam = go->AddComponent<Foam>();
    foam->_visualFoam = visual;
    foam->_triggerFoam = trigger;
    foam->_sfx = look.sfx;
    foam->_canPlayVibration = look.vibrates;

    engine::GameObject* parent = kit.Object(path + "/Parent", position);
    auto sprite = [&](const char* name, engine::Vector3 offset) {
        // The kit takes world positions, so the offset is added to the blob's own: a blob at {-1,
        // 2} gets its Bubble at {-0.7, 2.35}.
        engine::GameObject* s = kit.Object(path + "/Parent/" + std::string(name), position + offset);
        return s->AddComponent<engine::SpriteRenderer>();
    };
    visual->_foamParent = &parent->transform();
    visual->_foamSr = sprite("Foam", {-0.15f, 0, 0});
    visual->_foamSr2 = sprite("Foam2", {0.15f, 0.1f, 0});
    visual->_smallFoamSr = sprite("Bubble", {0.3f, 0.35f, 0});
    visual->_randomColors = look.colours;
    // Set after the children are placed, since under a zero-scaled parent their world positions
    // could not be converted to local ones.
    parent->transform().set_localScale({0, 0, 0});  // hidden until shown
    return foam;
}

Feathers* Feather(LevelKit& kit, const std::string& path, engine::Vector3 position, const std::string& triggerTag,
                  bool vibrates) {
    engine::GameObject* go = kit.Object(path, position);
    if (!go) return nullptr;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = {0.8f, 0.8f};
    box->isTrigger = true;
    go->AddComponent<TriggerBox>()->_triggerTag = triggerTag;
    auto* visual = go->AddComponent<VisualFeathers>();
    auto* feather = go->AddComponent<Feathers>();
    feather->_canPlayVibration = vibrates;
    kit.Object(path + "/Sprite", position)->AddComponent<engine::SpriteRenderer>();
    // Runs only once both components and the Sprite child exist, so validation sees the finished
    // object.
    feather->OnValidate();
    visual->OnValidate();
    return feather;
}

}  // namespace content
