#pragma once
// SelectItemButton: one tool button of a level's item bar.
//
// A button is Wait (not tappable), Current (the one the player may tap) or Completed (its step is
// done: the completed overlay shows, the icon is dimmed to alpha 0.5). States only move forwards
// within one level instance, so the overlay is never hidden again.
//
// A tap goes through the advertisement rule before the bar hears it:
//   _stepIndex > 2   marks advertisements as started ("done_ad"), then asks for an interstitial
//   _stepIndex >= 2  asks for an interstitial at "select_step"; its continuation raises
//                    OnButtonClick (exactly once, whether or not an advertisement was shown)
//   otherwise        raises OnButtonClick at once
// OnButtonClick is static: every bar listens to it, and only the running step of the bar's level
// is subscribed to the bar (see LevelItemBar).
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Pelmora {

class SelectItemButton : public engine::Component {
public:
    enum class State { Wait = 0, Current = 1, Completed = 2 };

    // Raised when a button's click has passed the advertisement rule.
    static inline engine::Event<> OnButtonClick;

    // The placement of the interstitial asked for by a tap on a later step's button.
    static constexpr const char* kSelectStepPlacement = "select_step";

    // ---- Set in the editor ----
    int _stepIndex = 0;                          // only the advertisement rule reads it
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _completedOverlay;
    engine::Ref<engine::Image> _itemIcon;

    void SetState(State state);
    // Pops the icon (a punch of its scale by 0.2 over 0.5 s, OutBack) after `delay` seconds of
    // game time; the pop starts with a 100 ms vibration and SFX_Intro_Item.
    void PlayShowCaseAnimation(float delay);
    void StopShowCaseAnimation();

    State state() const { return _state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleButtonClick();
    State _state = State::Wait;
};

}  // namespace Pelmora
