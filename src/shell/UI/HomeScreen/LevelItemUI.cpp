/*
 * Fills one tile from its level's data and keeps its look in step with its state. Initialize only
 * stores the animation names; SetState picks one and plays it, so it has to follow Initialize. A
 * tap reports the id together with the state last set.
 */
#include "src/shell/UI/HomeScreen/LevelItemUI.h"

#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora {

void LevelItemUI::Initialize(const std::string& levelId, spine::SkeletonDataAsset spineAssetRef,
                             const std::string& normalThumbnail, const std::string& completedThumbnail) {
    _levelId = levelId;
    if (_levelNameText) _levelNameText->text = levelId;
    if (_button) {
        auto click = engine::Action<>::Bind(this, &LevelItemUI::OnClick);
        _button->onClick.Remove(click);  // connected once, however often the tile is initialised
        _button->onClick.Add(click);
    }
    _normalAnimationName = normalThumbnail;
    _completedAnimationName = completedThumbnail;
    if (_levelThumbnail) {
        _levelThumbnail->skeletonDataAsset = std::move(spineAssetRef);
        _levelThumbnail->Initialize(false);
    }
}

void LevelItemUI::SetState(State state) {
    // Kept in a field because OnClick derives the locked flag from it, not from the overlay.
    _currentState = state;
    if (spine::SkeletonGraphic* thumbnail = _levelThumbnail.get()) {
        const std::string& animation = state == State::Completed ? _completedAnimationName : _normalAnimationName;
        // A name the skeleton lacks is logged by the runtime; the thumbnail then shows no
        // animation rather than the one of its previous state.
        if (!SpineHelper::SetAnimation(thumbnail, animation, true)) thumbnail->AnimationState().ClearTrack(0);
    }
    if (_button) {
        // Locked and Unlocked share the normal sprite; the overlay tells them apart.
        if (auto* image = _button->GetComponent<engine::Image>())
            image->sprite = state == State::Completed ? _completedButtonSprite : _normalButtonSprite;
    }
    if (_lockedOverlay) _lockedOverlay->gameObject().SetActive(state == State::Locked);
}

void LevelItemUI::OnClick() {
    Framework::AudioHelper::PlaySound(ESound::SFX_Click, 1);
    // Locked tiles raise the event too, since the listener decides what such a tap does.
    if (!OnLevelSelected.Empty()) OnLevelSelected.Invoke(_levelId, _currentState == State::Locked);
}

void LevelItemUI::OnDestroy() {
    if (_button) _button->onClick.Remove(engine::Action<>::Bind(this, &LevelItemUI::OnClick));
}

}  // namespace Pelmora
