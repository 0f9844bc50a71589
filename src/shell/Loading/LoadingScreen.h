#pragma once
// LoadingScreen: the first screen of the game, a fill bar with its percentage label.
//
// PlayLoadingAnimation(d) empties the bar and fills it over d seconds of game time (default ease);
// at every update the label reads "Loading {0:N0}%" with the fill times 100 as a whole number, so
// it counts from 0 to 100. A duration of 0 fills the bar at its first update.
// Hide() hides the screen and destroys its own object; the UI manager forgets a view whose object
// is being destroyed, so asking for the screen again later creates a fresh one. Start-up does not
// call it: it releases the screen through the UI manager.
#include <string>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/shell/UI/Core/ScreenBase.h"

class LoadingScreen : public ScreenBase {
public:
    LoadingScreen() = default;
    // A copy (the screen made from its template) takes the editor fields only.
    LoadingScreen(const LoadingScreen& o) : ScreenBase(o), _loadingLabel(o._loadingLabel), _loadingFillImage(o._loadingFillImage) {}

    // ---- Set in the editor ----
    engine::Ref<engine::Text> _loadingLabel;
    engine::Ref<engine::Image> _loadingFillImage;  // drawn filled; its fill amount is the bar

    void PlayLoadingAnimation(float loadingDuration);
    void Hide() override;

    // "Loading 42%" for a fill of 0.42 (the per cent rounded to a whole number, halves away from 0).
    static std::string LoadingText(float fillAmount);

protected:
    void OnDestroy() override;

private:
    engine::Tween _fillTween;
};
