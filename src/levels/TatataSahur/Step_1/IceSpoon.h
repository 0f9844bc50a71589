#pragma once
// IceSpoon: the spoon of the head-cooling step. AddIce() fills it, once: the spoon's picture tips
// to kTiltAngle degrees in kTiltDuration (Linear), the ice shows on it, and it tips back to 0 in
// kTiltDuration (the default ease).
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TatataSahur::Step1 {

class IceSpoon : public Pelmora::DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _renderer;  // the spoon's picture (it tips)
    engine::Ref<engine::GameObject> _iceOnSpoon;    // the ice it carries, hidden until scooped

    bool IsIceAdded() const { return _isIceAdded; }
    void AddIce();

    static constexpr float kTiltAngle = 20;
    static constexpr float kTiltDuration = 0.2f;

private:
    engine::Runtime<bool> _isIceAdded = false;
};

}  // namespace Pelmora::TatataSahur::Step1
