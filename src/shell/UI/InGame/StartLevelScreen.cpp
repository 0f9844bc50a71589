/*
 * Shows the start view with its native advertisement until the start button hands over to the
 * in-game screen.
 */
#include "src/shell/UI/InGame/StartLevelScreen.h"

#include "src/shell/UI/Core/UIManager.h"
#include "src/shell/UI/InGame/InGameScreen.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

void StartLevelScreen::OnInit(::UIManager* uiManager) {
    ScreenBase::OnInit(uiManager);
    if (_startButton) _startButton->onClick.Add(engine::Action<>::Bind(this, &StartLevelScreen::OnStartClicked));
}

void StartLevelScreen::OnDestroy() {
    if (_startButton) _startButton->onClick.Remove(engine::Action<>::Bind(this, &StartLevelScreen::OnStartClicked));
}

void StartLevelScreen::Show() {
    ScreenBase::Show();
    if (_nativeAd) _nativeAd->ShowAd(kNativePlacement, AdFormat::NATIVE);
}

void StartLevelScreen::OnStartClicked() {
    Framework::AudioHelper::PlayClickSound();
    if (::UIManager* ui = UIManager()) ui->ShowScreen<InGameScreen>();
    if (_nativeAd) _nativeAd->HideAd();
    // Hides itself directly instead of through HideScreen; the manager keeps the view loaded, so
    // it can be shown again.
    Hide();
}

}  // namespace Pelmora
