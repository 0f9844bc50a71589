/*
 * Slides a row of tool buttons in and out and relays a tap to whoever listens to the bar. Show
 * marks the buttons, slides the bar in and only then opens input and calls the completion; a tap
 * travels from the static button event through HandleItemButtonClick to OnItemButtonClick and
 * usually ends in Hide. The canvas group's ray-cast flag serves as the input switch. Slides and
 * hand movement are tweens keyed by their rect transforms, so a new request can stop the old one
 * first.
 */
#include "src/steps/ItemBar/LevelItemBar.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/InGame/StartLevelScreen.h"

namespace Pelmora {

// Copies only the references set in the editor. Awake fetches the component references again, and
// the home position is taken anew at the copy's first Show.
LevelItemBar::LevelItemBar(const LevelItemBar& o)
    : engine::Component(o), _selectItemButtons(o._selectItemButtons), _tutorialHand(o._tutorialHand) {}

void LevelItemBar::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _rectTransform = GetComponent<engine::RectTransform>();
    _audioManager = ServiceLocator::Get<Framework::IAudioManager>();
    SetInput(false);
    // The event is static and outlives this bar, so OnDestroy has to remove the same binding;
    // otherwise a later tap would call into a destroyed bar.
    SelectItemButton::OnButtonClick += engine::Action<>::Bind(this, &LevelItemBar::HandleItemButtonClick);
    if (IEventBus* bus = ServiceLocator::Get<IEventBus>())
        bus->AddListener<BackHomeEvent>(engine::Action<BackHomeEvent>::Bind(this, &LevelItemBar::HandleBackHome));
}

void LevelItemBar::OnDestroy() {
    SelectItemButton::OnButtonClick -= engine::Action<>::Bind(this, &LevelItemBar::HandleItemButtonClick);
    if (IEventBus* bus = ServiceLocator::Get<IEventBus>())
        bus->RemoveListener<BackHomeEvent>(engine::Action<BackHomeEvent>::Bind(this, &LevelItemBar::HandleBackHome));
}

bool LevelItemBar::IsInputOn() const { return _canvasGroup && _canvasGroup->blocksRaycasts; }

void LevelItemBar::SetInput(bool on) {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = on;
}

void LevelItemBar::StopHand() {
    if (!_tutorialHand) return;
    engine::Tween::Kill(*_tutorialHand, false);
    _tutorialHand->gameObject().SetActive(false);
}

void LevelItemBar::StopSlide() {
    if (_rectTransform) engine::Tween::Kill(*_rectTransform, false);
}

void LevelItemBar::Show(int currentItemIndex, std::function<void()> onCompleted) {
    // Lets HandleItemButtonClick detect that the bar was shown again while its listeners ran.
    ++_showCount;
    gameObject().SetActive(true);
    StopHand();
    StopSlide();
    if (!_rectTransform) return;
    // Recorded before the bar is first moved, and never again, because later calls may find it
    // raised or halfway through a slide.
    if (!_hasDefaultAnchorPos) {
        _defaultAnchorPos = _rectTransform->anchoredPosition();
        _hasDefaultAnchorPos = true;
    }
    SetInput(false);
    UpdateButtonsState(currentItemIndex);
    // Sets an absolute start and then moves by a relative amount: with a home Y of 40 the bar
    // jumps to 340 and slides by -300 back to 40. Wherever an interrupted slide left the bar, no
    // error carries over into the next show.
    _rectTransform->set_anchoredPosition(_defaultAnchorPos + engine::Vector2(0, kSlideDistance));
    OnShow.Invoke();

    engine::Ref<LevelItemBar> self(this);
    engine::Tween::AnchorPosY(*_rectTransform, -kSlideDistance, kSlideDuration)
        .SetRelative()
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, currentItemIndex, onCompleted = std::move(onCompleted)] {
            // The bar may be destroyed during the slide; in that case the completion is not called
            // either.
            if (!self) return;
            // Input opens before the completion runs, so a completion can close it again, as the
            // intro does.
            self->SetInput(true);
            if (currentItemIndex != 0) self->PlayTutorialHandAnimation(currentItemIndex);
            if (onCompleted) onCompleted();
        });
}

void LevelItemBar::Hide(bool isImmediately) {
    StopHand();
    StopSlide();
    // The immediate path, also taken when there is no rect to slide, leaves without raising
    // OnHide.
    if (isImmediately || !_rectTransform) {
        gameObject().SetActive(false);
        return;
    }
    SetInput(false);
    OnHide.Invoke();
    engine::Ref<LevelItemBar> self(this);
    // Moves up from the present position, so a hide begun partway through a slide ends more than
    // 300 above home. This does no harm to the next Show, which places the bar from the stored
    // home.
    engine::Tween::AnchorPosY(*_rectTransform, kSlideDistance, kSlideDuration)
        .SetRelative()
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (self) self->gameObject().SetActive(false);
        });
}

void LevelItemBar::UpdateButtonsState(int currentItemIndex) {
    // Position in the list decides the state. With index 2, buttons 0 and 1 become Completed, 2
    // Current, and 3 onwards Wait. Empty entries are skipped but still take up an index.
    for (size_t a = 0; a < _selectItemButtons.size(); ++a) {
        SelectItemButton* button = _selectItemButtons[a].get();
        if (!button) continue;
        const int index = static_cast<int>(a);
        if (index == currentItemIndex) button->SetState(SelectItemButton::State::Current);
        else if (index < currentItemIndex) button->SetState(SelectItemButton::State::Completed);
        else button->SetState(SelectItemButton::State::Wait);
    }
}

void LevelItemBar::PlayTutorialHandAnimation(int currentItemIndex) {
    // An index outside the list leaves the hand as it is, so callers need not check the range.
    if (currentItemIndex < 0 || currentItemIndex >= static_cast<int>(_selectItemButtons.size())) return;
    SelectItemButton* button = _selectItemButtons[static_cast<size_t>(currentItemIndex)].get();
    if (!button || !_tutorialHand) return;
    engine::RectTransform& hand = *_tutorialHand;
    hand.gameObject().SetActive(true);
    engine::Tween::Kill(hand, false);
    // The hand becomes a child of the button, so the anchored positions below are measured from
    // that button and the hand follows it when the bar moves.
    hand.transform().SetParent(&button->transform(), true);
    hand.set_anchoredPosition({0, 0});
    // The hand glides from 30 right and 30 below to the button's anchor point in one second, then
    // jumps back and repeats until StopHand kills the tween.
    engine::Tween::AnchorPos(hand, {0, 0}, 1.0f)
        .From(engine::Vector2(30, -30))
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Restart);
}

void LevelItemBar::PlayIntroAnimation() {
    engine::Ref<LevelItemBar> self(this);
    Show(0, [self] {
        if (!self) return;
        // Show has just opened the input; it is closed again so that no button can be tapped until
        // the delayed call below opens it.
        self->SetInput(false);
        for (size_t i = 0; i < self->_selectItemButtons.size(); ++i)
            if (SelectItemButton* b = self->_selectItemButtons[i].get())
                b->PlayShowCaseAnimation(static_cast<float>(i) * kIntroButtonInterval);
    });
    Framework::DelayedCallExtension::InvokeDelay(*this, kIntroStartLevelDelay, [self] {
        if (!self) return;
        if (IUIManager* ui = ServiceLocator::Get<IUIManager>()) ui->ShowScreen<StartLevelScreen>();
        self->SetInput(true);
        self->PlayTutorialHandAnimation(0);
    });
}

void LevelItemBar::HandleItemButtonClick() {
    // Asked again: the registry never hands out a service that has been destroyed since.
    _audioManager = ServiceLocator::Get<Framework::IAudioManager>();
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Click, 1.0f);
    const int showsBefore = _showCount;
    OnItemButtonClick.Invoke();
    // A step that completed inside its handler has already shown the bar for the next step: the
    // tap's slide-out must not take that bar away.
    if (_showCount == showsBefore) Hide(false);
}

void LevelItemBar::HandleBackHome(BackHomeEvent) {
    for (auto& b : _selectItemButtons)
        if (b) b->StopShowCaseAnimation();
}

}  // namespace Pelmora
