#pragma once
// VisualFeathers: the picture of one feather. When its feather is cut it fades out and falls: its
// sprite goes to alpha 0 in 1 s while the sprite's transform moves 2 world units down in 1 s.
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora::TomLevel {

class Feathers;

class VisualFeathers : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _featherRenderer;  // the feather's sprite

    // What the editor does when the values are validated: an empty _featherRenderer is taken
    // from the sprite renderer of the object's first child.
    void OnValidate();

    static constexpr float kFallDuration = 1.0f;
    static constexpr float kFallDistance = 2.0f;

private:
    friend class Feathers;
    void FadeOut();
};

}  // namespace Pelmora::TomLevel
