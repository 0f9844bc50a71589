/*
 * Builds the blob's look from separate tweens: the parent's scale brings it in, endless pulses
 * keep it moving and fades set the alpha. Init() must come first, as it hides the parent and picks
 * the colour. Show() and Hide() can then alternate, each stopping the pulses and fades the other
 * left running.
 */
#include "src/levels/Tom/Items/VisualFoam.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Pelmora::TomLevel {

void VisualFoam::Init(IShowable& /*foamable*/) {
    if (engine::Transform* parent = _foamParent.get()) {
        parent->set_localPosition({0, 0, 0});
        parent->set_localScale({0, 0, 0});
    }
    // Tested after the parent is scaled to 0, so a blob without colours still starts hidden.
    if (_randomColors.empty()) {
        engine::Debug::LogWarning("VisualFoam: no colour to pick on '" + gameObject().name() + "'");
        return;
    }
    // The size is the excluded upper bound: 3 colours give index 0, 1 or 2.
    const engine::Color color =
        _randomColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_randomColors.size())))];
    for (engine::SpriteRenderer* sr : {_foamSr.get(), _foamSr2.get(), _smallFoamSr.get()})
        if (sr) sr->set_color(color);
}

void VisualFoam::Show() {
    if (engine::Transform* parent = _foamParent.get()) {
        // Also stops a drop from Hide() that is still under way, leaving the parent at the height
        // it had reached.
        engine::Tween::Kill(*parent);
        engine::Tween::Scale(*parent, 1.0f, kShowDuration);
    }
    Scale();
    FadeIn();
}

void VisualFoam::Scale() {
    KillPulses();
    engine::Ref<engine::SpriteRenderer> small = _smallFoamSr;
    if (engine::SpriteRenderer* sr = _foamSr.get()) {
        // A killed pulse can leave the blob at, say, 1.1; the yoyo swings between its starting
        // scale and scaleAmount, so it has to start from 1.
        sr->transform().set_localScale({1, 1, 1});
        _pulse1 = engine::Tween::Scale(sr->transform(), scaleAmount, scaleDuration)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .OnStepComplete([small] {
                          if (engine::SpriteRenderer* bubble = small.get())
                              bubble->gameObject().SetActive(!bubble->gameObject().activeSelf());
                      });
    }
    if (engine::SpriteRenderer* sr = _foamSr2.get()) {
        sr->transform().set_localScale({1, 1, 1});
        // With the defaults, the first blob peaks at 0.3 s and is back at 1 at 0.6 s, just when
        // this one, starting at 0.3 s, peaks.
        _pulse2 = engine::Tween::Scale(sr->transform(), scaleAmount, scaleDuration)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetDelay(scaleDuration);
    }
}

void VisualFoam::FadeIn() {
    KillFades();
    if (engine::SpriteRenderer* sr = _foamSr.get()) _fade1 = engine::Tween::Fade(*sr, 1.0f, kFadeInDuration);
    if (engine::SpriteRenderer* sr = _foamSr2.get()) _fade2 = engine::Tween::Fade(*sr, 1.0f, kFadeInDuration);
}

void VisualFoam::Hide() {
    if (engine::Transform* parent = _foamParent.get())
        engine::Tween::Move(*parent, {0, -kHideDrop, 0}, kHideDuration).SetRelative();
    // The first pulse toggles the small bubble at each half, so it must be stopped or it would
    // switch the bubble on again.
    KillPulses();
    if (engine::SpriteRenderer* small = _smallFoamSr.get()) small->gameObject().SetActive(false);
    FadeOut();
}

void VisualFoam::FadeOut() {
    // A fade-in still running would pull the alpha back towards 1 against this one.
    KillFades();
    if (engine::SpriteRenderer* sr = _foamSr.get()) _fade1 = engine::Tween::Fade(*sr, 0.0f, kHideDuration);
    if (engine::SpriteRenderer* sr = _foamSr2.get()) _fade2 = engine::Tween::Fade(*sr, 0.0f, kHideDuration);
}

void VisualFoam::Disable() {
    if (engine::Transform* parent = _foamParent.get()) parent->set_localScale({0, 0, 0});
}

void VisualFoam::EnableEditor() {
    if (engine::Transform* parent = _foamParent.get()) parent->set_localScale({1, 1, 1});
}

void VisualFoam::KillFades() {
    _fade1.Kill();
    _fade2.Kill();
}

void VisualFoam::KillPulses() {
    _pulse1.Kill();
    _pulse2.Kill();
}

}  // namespace Pelmora::TomLevel
