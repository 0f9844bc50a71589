/*
 * Builds the tiles in OnInit and refreshes their order and state at each Show. Taps arrive through
 * the static event shared by the level tiles and end in RequestLevel, either directly or after a
 * rewarded advertisement. _isStartingLevel guards both ways: RequestLevel sets it, Show clears it,
 * and taps and late rewards check it.
 */
#include "src/shell/UI/HomeScreen/HomeScreen.h"

#include "platform/tween/tween.h"
#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/MrecCollapController.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/Events/PlayButtonClickedEvent.h"
#include "src/shell/UI/Core/UIManager.h"
#include "src/shell/UI/Popups/SettingsPopup.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

void HomeScreen::OnInit(::UIManager* uiManager) {
    ScreenBase::OnInit(uiManager);
    _eventBus = ServiceRef<IEventBus>::FromLocator();
    _dataManager = ServiceRef<IDataManager>::FromLocator();
    if (_eventBus) _eventBus->AddListener(engine::Action<ClosePopupEvent>::Bind(this, &HomeScreen::OnClosePopup));
    if (_settingsButton) _settingsButton->onClick.Add(engine::Action<>::Bind(this, &HomeScreen::OnSettingsClicked));
    LevelItemUI::OnLevelSelected.Add(
        engine::Action<const std::string&, bool>::Bind(this, &HomeScreen::OnLevelSelected));
    BuildTiles();
}

void HomeScreen::BuildTiles() {
    if (!_levelConfigs || !_levelsContainer) return;
    engine::RectTransform* content = _levelsContainer->content.get();
    engine::Transform* parent = content ? &content->transform() : &_levelsContainer->transform();
    for (size_t i = 0; i < _levelConfigs->Levels.size(); ++i) {
        const LevelConfig& row = _levelConfigs->Levels[i];
        if (LevelItemUI* tpl = _levelItemTemplate.get()) {
            if (LevelItemUI* tile = engine::Instantiate(*tpl, parent, false)) {
                tile->Initialize(row.LevelId, row.SpineFile, row.NormalAnimationName, row.CompleteAnimationName);
                _levelItemUI.emplace_back(tile);
            }
        }
        // Counts table rows, not tiles created: 7 rows give a native tile after rows 3 and 6.
        if ((i + 1) % 3 == 0) {
            if (NativeAdBase* tpl = _levelItemNativeTemplate.get())
                if (NativeAdBase* native = engine::Instantiate(*tpl, parent, false)) _nativeAdItems.emplace_back(native);
        }
    }
}

void HomeScreen::Show() {
    ScreenBase::Show();
    _isStartingLevel = false;
    OrderTiles();
    PlayLogoAnimation();
    UpdateTileStates();
    MrecCollapController::Instance().ShowAd(false);
    Framework::AudioHelper::PlayMusic(EMusic::BG_Music);
}

void HomeScreen::Hide() {
    ScreenBase::Hide();
    if (_logoImage) engine::Tween::Kill(*_logoImage);
    for (auto& native : _nativeAdItems)
        if (native) native->HideAd();
}

void HomeScreen::OrderTiles() {
    if (!_levelConfigs) return;
    // Level tiles are placed first, because each native tile inserted afterwards pushes the level
    // tiles behind it back by one.
    for (auto& tile : _levelItemUI) {
        if (!tile) continue;
        int index = _levelConfigs->GetLevelIndex(tile->LevelId());
        if (index >= 0) tile->transform().SetSiblingIndex(index);
    }
    // Each group is three level tiles and one native tile, so native k goes to 3 + 4k: 3, 7, 11.
    // The order must be ascending, since each position counts the native tiles already placed
    // before it.
    for (size_t k = 0; k < _nativeAdItems.size(); ++k)
        if (_nativeAdItems[k]) _nativeAdItems[k]->transform().SetSiblingIndex(static_cast<int>(3 + 4 * k));
}

void HomeScreen::UpdateTileStates() {
    engine::Ref<UserData> user = _dataManager ? _dataManager->GetData<UserData>() : engine::Ref<UserData>();
    for (auto& tile : _levelItemUI) {
        if (!tile) continue;
        const std::string& id = tile->LevelId();
        // Locked is the fallback: it holds when there is no user data, and also for a level that
        // is completed but not unlocked.
        LevelItemUI::State state = LevelItemUI::State::Locked;
        if (user && user->IsLevelUnlocked(id))
            state = user->IsLevelCompleted(id) ? LevelItemUI::State::Completed : LevelItemUI::State::Unlocked;
        tile->SetState(state);
    }
    for (auto& native : _nativeAdItems)
        if (native) native->ShowAd(kNativePlacement, AdFormat::NATIVE);
}

void HomeScreen::PlayLogoAnimation() {
    if (!_logoImage) return;
    engine::Transform& logo = _logoImage->transform();
    // The rocking loops without end, so the earlier tween must go first or repeated calls would
    // stack them. Each swing between -3 and 3 degrees takes 2 s.
    engine::Tween::Kill(logo);
    logo.set_localEulerAngles({0, 0, -3});
    engine::Tween::LocalRotate(logo, {0, 0, 3}, 2.0f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void HomeScreen::OnClosePopup(ClosePopupEvent) { MrecCollapController::Instance().ShowAd(false); }

void HomeScreen::OnSettingsClicked() {
    Framework::AudioHelper::PlayClickSound();
    if (::UIManager* ui = UIManager()) ui->ShowPopup<SettingsPopup>();
    MrecCollapController::Instance().HideAd(false);
    AdsManager::Instance().ShowMREC(AdsPosition::Custom);
}

void HomeScreen::OnLevelSelected(const std::string& levelId, bool isLocked) {
    if (_isStartingLevel) return;
    if (!isLocked) {
        RequestLevel(levelId);
        return;
    }
    // The reward may arrive after the screen and its tile are gone. The Ref can then be tested,
    // and the copied id replaces levelId, which refers to the tile's own string. The callback also
    // looks up the data manager afresh instead of using the member.
    engine::Ref<HomeScreen> self(this);
    std::string id = levelId;
    AdsManager::Instance().ShowRewarded(kUnlockPlacement, [self, id] {
        // The player has watched the advertisement: the unlock is stored whatever happens next.
        if (IDataManager* data = ServiceLocator::Get<IDataManager>())
            if (engine::Ref<UserData> user = data->GetData<UserData>()) user->UnlockLevel(id);
        if (HomeScreen* home = self.get()) {
            // The flag is not set while the advertisement runs, so another tile may have started a
            // level by now.
            if (!home->_isStartingLevel) home->RequestLevel(id);
        }
    });
}

void HomeScreen::RequestLevel(const std::string& levelId) {
    _isStartingLevel = true;
    if (_eventBus) _eventBus->Raise(PlayButtonClickedEvent(levelId));
}

void HomeScreen::OnDestroy() {
    // Each Bind builds a new action, so removal relies on actions with the same object and method
    // comparing equal. The static tile event outlives the screen and would otherwise keep a
    // binding to it.
    if (_eventBus) _eventBus->RemoveListener(engine::Action<ClosePopupEvent>::Bind(this, &HomeScreen::OnClosePopup));
    if (_settingsButton) _settingsButton->onClick.Remove(engine::Action<>::Bind(this, &HomeScreen::OnSettingsClicked));
    LevelItemUI::OnLevelSelected.Remove(
        engine::Action<const std::string&, bool>::Bind(this, &HomeScreen::OnLevelSelected));
}

}  // namespace Pelmora
