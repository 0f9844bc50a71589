/*
 * Hides and shows one bubble through the scale of its parent, while separate tweens pulse and fade
 * the two blobs below it. Show starts the parent's growth, the pulses and the fade-in; Hide stops
 * the pulses and fades the blobs out as the parent drops. Each tween on a blob has its own handle,
 * so fading can be replaced without stopping a pulse.
 */
#include "src/levels/Sun/Foam.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Pelmora::SunLevel {

void Foam::Awake() {
    if (engine::Transform* parent = _foamParent.get()) {
        parent->set_localPosition({0, 0, 0});
        parent->set_localScale({0, 0, 0});
    }
    if (_randomColors.empty()) {
        engine::Debug::LogWarning("SunLevel::Foam: no colour to pick on '" + gameObject().name() + "'");
        return;
    }
    const engine::Color color =
        _randomColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_randomColors.size())))];
    for (engine::SpriteRenderer* sr : {_foamSr.get(), _foamSr2.get(), _smallFoamSr.get()})
        if (sr) sr->set_color(color);
}

void Foam::Show() {
    // Set at once, not when the growth ends, so RubBodyStep skips this bubble on its next frame.
    _isShow = true;
    if (engine::Transform* parent = _foamParent.get()) {
        engine::Tween::Kill(*parent);
        engine::Tween::Scale(*parent, 1.0f, kShowDuration);
    }
    Scale();
    FadeIn();
}

void Foam::Scale() {
    // Old pulses go first, or they would overwrite the scale reset below and run beside the new
    // ones.
    KillPulses();
    engine::Ref<engine::SpriteRenderer> small = _smallFoamSr;
    if (engine::SpriteRenderer* sr = _foamSr.get()) {
        sr->transform().set_localScale({1, 1, 1});
        // With the default values the blob reaches 1.2 after 0.3 s and is back at 1 after 0.6 s;
        // the small bubble toggles at both moments.
        _pulse1 = engine::Tween::Scale(sr->transform(), _scaleAmount, _scaleDuration)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .OnStepComplete([small] {
                          if (engine::SpriteRenderer* bubble = small.get())
                              bubble->gameObject().SetActive(!bubble->gameObject().activeSelf());
                      });
    }
    if (engine::SpriteRenderer* sr = _foamSr2.get()) {
        sr->transform().set_localScale({1, 1, 1});
        // The delay is half a cycle: at 0.3 s the first blob is at its largest while this one
        // starts from 1.
        _pulse2 = engine::Tween::Scale(sr->transform(), _scaleAmount, _scaleDuration)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetDelay(_scaleDuration);
    }
}

void Foam::FadeIn() {
    // Both fade directions share the same two handles, so the latest request wins and opposite
    // fades do not fight over alpha.
    KillFades();
    if (engine::SpriteRenderer* sr = _foamSr.get()) _fade1 = engine::Tween::Fade(*sr, 1.0f, kFadeInDuration);
    if (engine::SpriteRenderer* sr = _foamSr2.get()) _fade2 = engine::Tween::Fade(*sr, 1.0f, kFadeInDuration);
}

void Foam::FadeOut() {
    KillFades();
    if (engine::SpriteRenderer* sr = _foamSr.get()) _fade1 = engine::Tween::Fade(*sr, 0.0f, kHideDuration);
    if (engine::SpriteRenderer* sr = _foamSr2.get()) _fade2 = engine::Tween::Fade(*sr, 0.0f, kHideDuration);
}

void Foam::Hide() {
    _isShow = false;
    if (engine::Transform* parent = _foamParent.get())
        engine::Tween::Move(*parent, {0, -kHideDrop, 0}, kHideDuration).SetRelative();
    // Stopped before the small bubble goes off, since a later half pulse would toggle it on again.
    KillPulses();
    if (engine::SpriteRenderer* small = _smallFoamSr.get()) small->gameObject().SetActive(false);
    FadeOut();
}

void Foam::Disable() {
    if (engine::Transform* parent = _foamParent.get()) parent->set_localScale({0, 0, 0});
}

void Foam::KillFades() {
    _fade1.Kill();
    _fade2.Kill();
}

void Foam::KillPulses() {
    _pulse1.Kill();
    _pulse2.Kill();
}

}  // namespace Pelmora::SunLevel
