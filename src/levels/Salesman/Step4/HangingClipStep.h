#pragma once
// HangingClipStep: clips wait on a tray; each clip dropped on its own target hangs on the monster,
// which plays an animation chosen by how many clips already hang.
//
//   StartStep   nothing playing, no clip placed; listens to every clip (arrival: shows every
//               config's hint; drop).
//   bar tap     the tray comes on and moves in from world x kTrayInX (10) to its place in
//               kTrayDuration (0.5 s); there every config's hint shows.
//   drop        ignored while a clip's animation plays. The first config whose clip it is, unless
//               played already, takes it when the clip's hit point touches its Target (otherwise the
//               clip goes home): it is played, the clip and its hint go, and the animation plays.
//   animation   the timed vibration cues (no sound cues); AnimationNames[placed] once on track 0,
//               where placed is the number of clips hanging before this one.
//   its events  the first vibration cue of that event; and, from the second clip placed on,
//               "sound" plays SFX_Stretch kStretchDelay (0.5 s) later and "sound2" SFX_Bullet_out.
//   its end     IdleAnimationNames[placed] loops (unless empty); one more clip hangs. When every
//               config's clip hangs, the tray moves to world x kTrayOutX (-10) in kTrayDuration, is
//               switched off there, and the step completes.
// Each config names one animation and one idle for every count of clips that can hang before it,
// that is as many as there are configs. A missing or unplayable animation is reported (a warning,
// or the skeleton's own error) and its clip counts as hung at once, so the level goes on.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::Salesman::Step4 {

class HangingClipStep : public StepController {
public:
    static constexpr float kTrayInX = 10;
    static constexpr float kTrayOutX = -10;
    static constexpr float kTrayDuration = 0.5f;
    static constexpr float kStretchDelay = 0.5f;
    static constexpr const char* kStretchEvent = "sound";
    static constexpr const char* kBulletEvent = "sound2";

    // One clip and where it hangs.
    struct AnimationConfig {
        std::vector<std::string> AnimationNames;      // by the number of clips hanging before it
        std::vector<std::string> IdleAnimationNames;  // likewise
        engine::Ref<Pelmora::DraggableItem> DraggableItem;  // the clip
        engine::Ref<engine::Collider2D> Target;
        bool IsAnimationPlayed = false;  // runtime: the clip hangs
        engine::Ref<engine::GameObject> TutorialObject;
    };

    // ---- Set in the editor ----
    std::vector<AnimationConfig> _animationConfigs;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<engine::Transform> _trayTransform;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    bool IsDone() const { return *_currentAnimationCount >= static_cast<int>(_animationConfigs.size()); }
    bool IsAnimationPlaying() const { return *_isAnimationPlaying; }
    int currentAnimationCount() const { return *_currentAnimationCount; }

protected:
    void HandleItemBarClicked() override;

private:
    void ShowTutorials();
    void OnAppearComplete(Pelmora::DraggableItem& clip);
    void OnDrop(Pelmora::DraggableItem& clip);
    void PlayClipAnimation();
    void OnClipEvent(const std::string& eventName);
    void OnClipComplete();
    const AnimationConfig* CurrentConfig() const;
    // The entry of a name list at the current count ("" when the list is short).
    std::string NameAtCount(const std::vector<std::string>& names, const char* list) const;

    engine::Runtime<int> _currentConfig = -1;
    engine::Runtime<int> _currentAnimationCount = 0;
    engine::Runtime<bool> _isAnimationPlaying = false;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace Pelmora::Salesman::Step4
