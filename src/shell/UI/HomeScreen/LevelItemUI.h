#pragma once
// One level tile of the home screen: the level's id as its caption, the monster's skeletal
// thumbnail looping its normal or completed animation, and a lock over a level the player has not
// unlocked. A tap raises the static OnLevelSelected (level id, whether it is locked), which the
// home screen hears.
//
// A thumbnail animation that the skeleton lacks is logged by the runtime ("Animation not found:
// <name>") and leaves the thumbnail without animation; the rest of the tile still updates.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Pelmora {

class LevelItemUI : public engine::Component {
public:
    enum class State : int32_t { Locked = 0, Unlocked = 1, Completed = 2 };

    // Shared by every tile: (level id, whether the tile is locked).
    static inline engine::Event<const std::string&, bool> OnLevelSelected;

    // ---- Set in the editor ----
    engine::Ref<engine::Text> _levelNameText;
    engine::Ref<engine::Button> _button;
    engine::Ref<spine::SkeletonGraphic> _levelThumbnail;
    engine::Ref<engine::Image> _lockedOverlay;
    std::optional<engine::Sprite> _normalButtonSprite;
    std::optional<engine::Sprite> _completedButtonSprite;

    const std::string& LevelId() const { return _levelId; }
    State CurrentState() const { return _currentState; }
    bool IsUnlocked() const { return _currentState != State::Locked; }

    void Initialize(const std::string& levelId, spine::SkeletonDataAsset spineAssetRef,
                    const std::string& normalThumbnail, const std::string& completedThumbnail);
    void SetState(State state);

    void OnDestroy() override;

private:
    void OnClick();

    State _currentState = State::Locked;
    std::string _normalAnimationName;
    std::string _completedAnimationName;
    std::string _levelId;
};

}  // namespace Pelmora
