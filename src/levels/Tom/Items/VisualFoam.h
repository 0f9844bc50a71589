#pragma once
// VisualFoam: the picture of one foam blob: two overlapping blob sprites that pulse in opposition
// and a small bubble that blinks, all under one parent whose scale hides or shows the blob.
//
//   Init(foam)  the parent at local (0, 0, 0) with scale 0 (invisible); one colour of
//               _randomColors, picked uniformly at random, given to all three sprites, alpha
//               included.
//   Show()      the parent's tweens killed, its scale to 1 in 0.2 s; Scale(); FadeIn().
//   Scale()     both blobs at scale 1, each pulsing to scaleAmount and back (Linear, scaleDuration
//               s each way, endless); the second starts scaleDuration s later, so they pulse in
//               opposition; every half of the first blob's pulse toggles the small bubble.
//   FadeIn()    both blobs fade to alpha 1 in 0.2 s.
//   Hide()      the parent moves 1 world unit down in 0.5 s; the pulses stop; the small bubble goes
//               off; FadeOut().
//   FadeOut()   both blobs fade to alpha 0 in 0.5 s. The parent keeps scale 1 and its lowered
//               place, so a blob shown again appears one unit lower.
// Disable() and EnableEditor() scale the parent to 0 and to 1 at once (the editor's buttons).
// An empty colour list logs "VisualFoam: no colour to pick on '<object>'" and keeps the sprites'
// colours.
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "src/levels/Tom/Items/IShowable.h"

namespace Pelmora::TomLevel {

class VisualFoam : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _foamParent;  // parent of the three sprites; scale 0 hides them
    engine::Ref<engine::SpriteRenderer> _foamSr;
    engine::Ref<engine::SpriteRenderer> _foamSr2;
    engine::Ref<engine::SpriteRenderer> _smallFoamSr;
    float scaleAmount = 1.2f;    // pulse scale
    float scaleDuration = 0.3f;  // one half of a pulse, seconds
    std::vector<engine::Color> _randomColors;

    void Init(IShowable& foamable);
    void Show();
    void Hide();
    void Scale();
    void FadeIn();
    void FadeOut();
    void Disable();
    void EnableEditor();

    static constexpr float kShowDuration = 0.2f;
    static constexpr float kFadeInDuration = 0.2f;
    static constexpr float kHideDuration = 0.5f;
    static constexpr float kHideDrop = 1.0f;

private:
    void KillFades();
    void KillPulses();

    // Tweens are kept by handle: a blob's fade and its pulse act on the same object, and each is
    // stopped without the other.
    engine::Tween _pulse1, _pulse2, _fade1, _fade2;
};

}  // namespace Pelmora::TomLevel
