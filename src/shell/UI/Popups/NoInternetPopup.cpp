/*
 * Visibility here is the canvas group's alpha and input flags, not the object's active state.
 * OnInit activates the object and then hides it through SetVisible. From then on Update compares
 * the reachability with _isShowing each frame and calls Show or Hide when the two disagree.
 */
#include "src/shell/UI/Popups/NoInternetPopup.h"

#include "platform/engine/world.h"
#include "src/shell/UI/Core/UIManager.h"

void NoInternetPopup::OnInit(::UIManager* uiManager) {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _uiManager = uiManager;
    // Update has to keep running while the popup is invisible, or a lost connection would go
    // unnoticed.
    gameObject().SetActive(true);
    _isShowing = false;
    SetVisible(false);
    if (_okButton) _okButton->onClick.Add(engine::Action<>::Bind(this, &NoInternetPopup::OnOkClicked));
}

void NoInternetPopup::OnDestroy() {
    if (_okButton) _okButton->onClick.Remove(engine::Action<>::Bind(this, &NoInternetPopup::OnOkClicked));
}

void NoInternetPopup::SetVisible(bool visible) {
    if (!_canvasGroup) return;
    _canvasGroup->set_alpha(visible ? 1.0f : 0.0f);
    _canvasGroup->interactable = visible;
    _canvasGroup->blocksRaycasts = visible;
}

void NoInternetPopup::Show() {
    if (_isShowing) return;
    SetVisible(true);
    _isShowing = true;
}

void NoInternetPopup::Hide() {
    if (!_isShowing) return;
    SetVisible(false);
    _isShowing = false;
}

void NoInternetPopup::Update() {
    const engine::NetworkReachability reach = world().settings().internetReachability;
    const bool reachable = reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
                           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // Acts on a change only: when the network goes, Show runs once and sets _isShowing, so later
    // offline frames match neither test.
    if (_isShowing && reachable) Hide();
    else if (!_isShowing && !reachable) Show();
}
