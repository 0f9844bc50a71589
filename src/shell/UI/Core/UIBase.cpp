/*
 * Keeps a view's active state and its showing flag in step, and gives popups a shared entry
 * animation that sets the start values at once and leaves the rest to tweens.
 */
#include "src/shell/UI/Core/UIBase.h"

#include "src/shell/UI/Core/PopupBase.h"
#include "src/shell/UI/Core/UIManager.h"
#include "platform/tween/tween.h"
#include "src/framework/Extensions/ImageExtension.h"

void UIBase::OnInit(::UIManager* uiManager) {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _uiManager = uiManager;
    // Set directly instead of through the virtual Hide, so no subclass override runs during this
    // base setup.
    _isShowing = false;
    gameObject().SetActive(false);
}

void UIBase::Show() {
    gameObject().SetActive(true);
    _isShowing = true;
}

void UIBase::Hide() {
    gameObject().SetActive(false);
    _isShowing = false;
}

void PopupBase::PlayAppearAnimation(engine::Image& backgroundImage, engine::RectTransform& contentPanel) {
    Framework::ImageExtension::SetAlpha(backgroundImage, 0);
    engine::Tween::Fade(backgroundImage, 0.98f, 0.3f);
    contentPanel.transform().set_localScale({1.1f, 1.1f, 1.1f});
    engine::Tween::Scale(contentPanel.transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}
