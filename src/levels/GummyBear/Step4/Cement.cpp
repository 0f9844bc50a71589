/*
 * Gives a cement patch its two visual changes, growing in and fading, each skipping a part left
 * unset.
 */
#include "src/levels/GummyBear/Step4/Cement.h"

#include "platform/tween/tween.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"

namespace Pelmora::GummyBear::Step4 {

void Cement::Show() {
    if (engine::Collider2D* spot = _checkPoint.get()) spot->gameObject().SetActive(false);
    if (engine::SpriteRenderer* patch = _cementSr.get()) engine::Tween::Scale(patch->transform(), 1.0f, kShowDuration);
}

// The value is the remaining opacity: 1 leaves the patch fully visible, 0 invisible.
void Cement::Hide(float value) {
    if (engine::SpriteRenderer* patch = _cementSr.get()) Framework::SpriteAlphaExtension::SetAlpha(*patch, value);
}

}  // namespace Pelmora::GummyBear::Step4
