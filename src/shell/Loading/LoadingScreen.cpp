/*
 * Runs the bar as a single tween and derives the label from the image's current fill on each
 * update, so text and bar cannot drift apart.
 */
#include "src/shell/Loading/LoadingScreen.h"

#include <cmath>

std::string LoadingScreen::LoadingText(float fillAmount) {
    // Rounds in double before the cast, which alone would cut the fraction off: 0.426 gives 42.6
    // and reads 43, not 42.
    const double percent = std::round(static_cast<double>(fillAmount) * 100.0);
    return "Loading " + std::to_string(static_cast<long long>(percent)) + "%";
}

void LoadingScreen::PlayLoadingAnimation(float loadingDuration) {
    engine::Image* fill = _loadingFillImage.get();
    if (!fill) return;
    // Ends an earlier run first, otherwise two tweens would write the same fill.
    _fillTween.Kill();
    fill->set_fillAmount(0);
    if (engine::Text* label = _loadingLabel.get()) label->text = LoadingText(0);
    engine::Ref<engine::Image> fillRef(fill);
    engine::Ref<engine::Text> labelRef = _loadingLabel;
    // A negative duration counts as 0. The callback holds object references instead of this, and
    // goes quiet once image or label is gone.
    _fillTween = engine::Tween::Fill(*fill, 1.0f, loadingDuration < 0 ? 0 : loadingDuration).OnUpdate([fillRef, labelRef] {
        engine::Image* image = fillRef.get();
        engine::Text* label = labelRef.get();
        if (image && label) label->text = LoadingText(image->fillAmount());
    });
}

void LoadingScreen::Hide() {
    ScreenBase::Hide();
    engine::Destroy(&gameObject());
}

void LoadingScreen::OnDestroy() { _fillTween.Kill(); }
