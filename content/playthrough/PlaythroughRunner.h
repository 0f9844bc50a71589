#pragma once
// PlaythroughRunner: plays the game as a player would, through the simulated pointer and the UI
// event system, one frame at a time. It reads the world to know when a gesture can be made (a
// button is on screen, on top and interactable; a tool has arrived and can be picked up) and never
// calls the game's code.
//
//     PlaythroughRunner run(world);
//     run.WaitForHome();
//     run.TapLevelTile("Tom");
//     run.PlayLevel("Tom", playthrough);        // up to the win popup
//     run.ChooseOnWinPopup(WinChoice::Next);
//
// Whenever it waits and the start-level screen is up, it taps the screen's start button, as a
// player would to get into the level; and once a native interstitial offers its close button, it
// closes it.
//
// The gestures of a bonus (Playthrough::IfWatched) are made only when the offer before them was
// watched to its reward, so one playthrough serves a level with its offers watched and declined.
//
// When an advertisement fails it plays on as a player would. An offer it chooses to watch (see
// `offers`) whose rewarded advertisement does not reward (it is not ready, fails to show or closes
// without the reward) is declined instead, with the transcript note
//   "offer 'Canvas/AdPanel' declined: the rewarded advertisement was not ready"
// and counted in offersDeclinedForNoReward(). A locked tile whose rewarded unlock does not reward
// stays locked: TapLevelTile notes and fails with
//   "Home: the tile of level 'Tom' stays locked: the rewarded advertisement failed to show"
//
// A wait that runs out fails with the level, the step that
// was running, the gesture and what it waited for:
//   "Level 'Tom', step 1 (DragStep), gesture 2 (drag 'Tools/Brush' onto 'Monster'): waited 30 s
//    for the tool to arrive and be ready to pick up"
#include <functional>
#include <string>

#include "content/playthrough/Playthrough.h"
#include "platform/engine/world.h"
#include "platform/input/gestures.h"

namespace Pelmora {
class LevelController;
}

namespace content {

class PlaythroughRunner {
public:
    explicit PlaythroughRunner(engine::World& world, float dt = 1.0f / 60.0f);

    struct Result {
        bool ok = true;
        std::string error;
        explicit operator bool() const { return ok; }
    };
    enum class WinChoice { Next, Replay, Home };

    // The longest wait of one gesture or screen, in seconds of real time.
    float timeout = 30;

    // How every ChooseAdOffer of a playthrough is answered: as written, or all watched, or all
    // declined, so that one playthrough serves both runs of a level.
    enum class OfferChoice { AsWritten, Watch, Decline };
    OfferChoice offers = OfferChoice::AsWritten;
    // The offers chosen to be watched that fell back to a decline, since the runner was made.
    int offersDeclinedForNoReward() const { return declinedForNoReward_; }

    // Boot to the home screen.
    Result WaitForHome();
    // Taps the level's tile on the home screen (scrolling the list until the tile is in view).
    Result TapLevelTile(const std::string& levelId);
    // From the request of a level (a tile, next or replay) to its win popup.
    Result PlayLevel(const std::string& levelId, const Playthrough& playthrough);
    // The same without waiting for the win popup after the last gesture.
    Result Play(const std::string& levelId, const Playthrough& playthrough);
    // Taps next, replay or home on the win popup once its buttons are there.
    Result ChooseOnWinPopup(WinChoice choice);

    // Steps until pred holds, as a player waits (tapping through the start-level screen and closing
    // native interstitials meanwhile); false when maxSeconds of real time pass first.
    bool WaitUntil(const std::function<bool()>& pred, float maxSeconds) { return WaitFor(pred, maxSeconds); }

    // The level the loader holds, if any.
    Pelmora::LevelController* Level() const;
    engine::Gestures& gestures() { return gestures_; }
    engine::World& world() { return world_; }

    // Whether a UI object could be tapped now: active, interactable when a button, on screen and
    // the topmost target under its centre.
    static bool IsTappable(const engine::GameObject& ui);

private:
    // Steps until pred holds (tapping through the start-level screen meanwhile); false on timeout.
    bool WaitFor(const std::function<bool()>& pred, float maxSeconds);
    bool TapStartLevelIfShown();
    bool CloseNativeInterIfShown();
    Result Fail(const std::string& levelId, int gesture, const Gesture* g, const std::string& what, float waited) const;
    Result Perform(const std::string& levelId, int index, const Gesture& g);
    Result ChooseAdOffer(const std::string& levelId, int index, const Gesture& written);

    // What came of a tap that asks for a rewarded advertisement, as the player saw it.
    enum class Reward { Granted, NotReady, FailedToShow, NoReward, NeverClosed };
    // Taps the button and, when a rewarded advertisement shows, watches it until it has closed.
    Reward TapForReward(const engine::GameObject& button);
    // "was not ready", "failed to show"...
    static std::string Why(Reward reward);

    engine::World& world_;
    engine::Gestures gestures_;
    int declinedForNoReward_ = 0;
    bool lastOfferWatched_ = false;  // the last offer of the level being played was rewarded
    engine::Ref<engine::GameObject> nativeInterHost_;  // where native interstitials are shown
};

}  // namespace content
