#pragma once
// SunLevel::Foam: a cream bubble on the monster, hidden until a tool brings it up. The picture is
// two overlapping blob sprites that pulse in opposition and a small bubble that blinks, all under
// one parent whose scale hides or shows the bubble. The Sun level's scrubber and the YellowTungTung
// level's soap bottle show bubbles through their HitBox; the shower head and the body cleaning take
// them away again.
//
//   created     the parent at local (0, 0, 0) with scale 0 (hidden); one colour of _randomColors,
//               picked uniformly at random, given to all three sprites, alpha included
//   Show()      shown; the parent's tweens killed and its scale to 1 in kShowDuration; Scale();
//               FadeIn()
//   Scale()     both blobs at scale 1, each pulsing to _scaleAmount and back (Linear,
//               _scaleDuration s each way, endless); the second starts _scaleDuration s later, so
//               they pulse in opposition; every half of the first blob's pulse toggles the small
//               bubble
//   FadeIn()    both blobs fade to alpha 1 in kFadeInDuration
//   Hide()      not shown; the parent moves kHideDrop world units down in kHideDuration; the pulses
//               stop; the small bubble goes off; FadeOut()
//   FadeOut()   both blobs fade to alpha 0 in kHideDuration
//   Disable()   the parent's scale to 0 at once (the editor's button)
// An empty colour list logs "SunLevel::Foam: no colour to pick on '<object>'" and keeps the
// sprites' colours.
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Pelmora::SunLevel {

class Foam : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _foamParent;  // parent of the three sprites; scale 0 hides them
    engine::Ref<engine::SpriteRenderer> _foamSr;
    engine::Ref<engine::SpriteRenderer> _foamSr2;
    engine::Ref<engine::SpriteRenderer> _smallFoamSr;
    float _scaleAmount = 1.2f;    // pulse scale
    float _scaleDuration = 0.3f;  // one half of a pulse, seconds
    std::vector<engine::Color> _randomColors;
    engine::Ref<engine::BoxCollider2D> HitBox;  // the area a tool must touch

    bool IsShow() const { return _isShow; }

    void Show();
    void Hide();
    void Scale();
    void FadeIn();
    void FadeOut();
    void Disable();

    static constexpr float kShowDuration = 0.2f;
    static constexpr float kFadeInDuration = 0.2f;
    static constexpr float kHideDuration = 0.5f;
    static constexpr float kHideDrop = 1.0f;

protected:
    void Awake() override;

private:
    void KillFades();
    void KillPulses();

    engine::Runtime<bool> _isShow = false;
    // A blob's fade and its pulse act on the same object; handles stop one without the other.
    engine::Tween _pulse1, _pulse2, _fade1, _fade2;
};

}  // namespace Pelmora::SunLevel
