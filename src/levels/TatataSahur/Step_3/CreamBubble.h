#pragma once
// CreamBubble: a bubble of toothpaste on one tooth. Brushing shows it, rinsing clears it.
//
//   Show()    its picture shows with a punch of its scale (kPunch over kPunchDuration, vibrato 10,
//             elasticity 1), and its HitBox is switched off.
//   Clear()   IsClean; it shrinks to nothing in kClearDuration (the default ease) and its HitBox is
//             switched off.
// Life: hidden -> shown (brushing; HitBox off) -> HitBox on again (rinsing begins) -> clean.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora::TatataSahur::Step3 {

class CreamBubble : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _renderer;  // switched off until the bubble shows
    engine::Ref<engine::Collider2D> HitBox;         // where a tool touches the bubble

    bool IsShow() const { return _renderer && _renderer->enabled(); }
    bool IsClean() const { return _isClean; }

    void Show();
    void Clear();

    static constexpr engine::Vector3 kPunch{0.1f, 0.1f, 0.1f};
    static constexpr float kPunchDuration = 0.3f;
    static constexpr float kClearDuration = 0.2f;

private:
    engine::Runtime<bool> _isClean = false;
};

}  // namespace Pelmora::TatataSahur::Step3
