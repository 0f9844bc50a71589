#pragma once
// LevelItemBar: the row of tool buttons on a level's canvas, one per tool step.
//
// The bar slides down into view when a step wants its tool picked (Show) and up out of view when
// a button is tapped (Hide); only the current step's button can be tapped. Its input (its canvas
// group's ray-cast blocking) is off while it slides.
//
//   Show(i, done)   activate, hand off, input off, buttons' states from i, put the bar 300 above
//                   its home (anchored Y), raise OnShow, slide down 300 in 0.5 s (OutBack); then
//                   input on, the hand on button i (not for i = 0), then done.
//   Hide(false)     hand off, input off, raise OnHide, slide up 300 in 0.5 s (InBack), then
//                   deactivate. Hide(true) deactivates at once.
//   PlayIntroAnimation()
//                   Show(0) whose end pops button i's icon at i * 0.5 s (so at 0.5 + 0.5 i s after
//                   the call); 3 s after the call the start-level screen is shown, the input comes
//                   on and the hand points at button 0.
// Show and Hide first stop the bar's running slide, so a Hide still sliding out when the next step
// shows the bar no longer switches the bar off at its end. The home position is taken once, at the
// first Show, whatever it is (a home of (0, 0) included).
//
// A tap that passed the advertisement rule (SelectItemButton::OnButtonClick) plays SFX_Click,
// raises OnItemButtonClick (the running step's HandleItemBarClicked) and then hides the bar,
// unless the handler already showed the bar again (its step completed at once and the next step
// wants the bar).
// BackHomeEvent stops every button's show-case animation.
#include <functional>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/shell/Events/BackHomeEvent.h"
#include "src/steps/ItemBar/SelectItemButton.h"

namespace Pelmora {

class LevelItemBar : public engine::Component {
public:
    LevelItemBar() = default;
    // A copy (an instantiated level) starts with no listeners and no runtime state.
    LevelItemBar(const LevelItemBar& o);

    static constexpr float kSlideDistance = 300.0f;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kIntroButtonInterval = 0.5f;
    static constexpr float kIntroStartLevelDelay = 3.0f;

    engine::Event<> OnItemButtonClick;
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    // ---- Set in the editor ----
    // The buttons; a button's position here is the item index that steps name in _itemIndex.
    std::vector<engine::Ref<SelectItemButton>> _selectItemButtons;
    engine::Ref<engine::RectTransform> _tutorialHand;

    void Show(int currentItemIndex, std::function<void()> onCompleted = nullptr);
    void Hide(bool isImmediately);
    void PlayIntroAnimation();
    void PlayTutorialHandAnimation(int currentItemIndex);
    void UpdateButtonsState(int currentItemIndex);

    // Whether the bar takes taps now (its canvas group blocks ray casts).
    bool IsInputOn() const;
    engine::Vector2 DefaultAnchorPos() const { return _defaultAnchorPos; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInput(bool on);
    void StopSlide();
    void StopHand();
    void HandleItemButtonClick();
    void HandleBackHome(BackHomeEvent e);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _defaultAnchorPos{};
    bool _hasDefaultAnchorPos = false;
    int _showCount = 0;
    // The audio service, taken when the bar is created and asked for again at each use.
    Framework::IAudioManager* _audioManager = nullptr;
};

}  // namespace Pelmora
