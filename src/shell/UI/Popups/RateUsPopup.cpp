/*
 * Choosing a star stores its zero-based index and starts the gold fill, which unlocks the rate
 * button at its end. That button passes the stored index to RateForUs, whose coroutine may ask for
 * a review and then releases the popup. Star handlers are lambdas, so they are kept in a list for
 * removal.
 */
#include "src/shell/UI/Popups/RateUsPopup.h"

#include "src/services/Core/RatingApp.h"
#include "src/shell/UI/Core/UIManager.h"

void RateUsPopup::Start() {
    DisconnectStars();
    engine::Ref<RateUsPopup> self(this);
    for (size_t i = 0; i < _btnArray.size(); ++i) {
        const int star = static_cast<int>(i);
        engine::Action<> handler([self, star] {
            if (RateUsPopup* p = self.get()) p->OnChooseStar(star);
        });
        // Stored even when the button is missing, so that handler i still belongs to button i in
        // DisconnectStars.
        _starHandlers.push_back(handler);
        if (_btnArray[i]) _btnArray[i]->onClick.Add(handler);
    }
    if (_btnRate) _btnRate->onClick.Add(engine::Action<>::Bind(this, &RateUsPopup::OnRateClicked));
}

void RateUsPopup::DisconnectStars() {
    for (size_t i = 0; i < _starHandlers.size() && i < _btnArray.size(); ++i)
        if (_btnArray[i]) _btnArray[i]->onClick.Remove(_starHandlers[i]);
    _starHandlers.clear();
}

void RateUsPopup::OnDestroy() {
    DisconnectStars();
    if (_btnRate) _btnRate->onClick.Remove(engine::Action<>::Bind(this, &RateUsPopup::OnRateClicked));
}

void RateUsPopup::Show() {
    PopupBase::Show();
    _rateCount = 0;
    for (auto& img : _imgArray)
        if (img) img->sprite = _silverStar;
    // A count of 0 also means the first star, so the locked button is what tells that nothing is
    // chosen yet.
    if (_btnRate) _btnRate->interactable = false;
}

void RateUsPopup::OnChooseStar(int star) {
    _rateCount = star;
    engine::StartCoroutine(*this, FillStars());
}

engine::Routine RateUsPopup::FillStars() {
    for (size_t j = 0; j < _imgArray.size(); ++j) {
        // Index 2 turns images 0, 1 and 2 gold and the others silver, which also undoes a higher
        // earlier choice.
        if (engine::Image* img = _imgArray[j].get())
            img->sprite = static_cast<int>(j) <= _rateCount ? _goldStar : _silverStar;
        co_await engine::WaitForSeconds{kStarStepSeconds};
    }
    if (_btnRate) _btnRate->interactable = true;
}

void RateUsPopup::RateForUs(int rateCount) {
    _rateCount = rateCount;
    engine::StartCoroutine(*this, Rate(rateCount));
}

engine::Routine RateUsPopup::Rate(int rateCount) {
    if (rateCount > 3) RatingApp::StartRequestReview().Forget();
    // For index 4 the waits are 0.9 s and 0.15 s, so the release comes after 1.05 s.
    co_await engine::WaitForSeconds{static_cast<float>(rateCount) * 0.1f + 0.5f};
    co_await engine::WaitForSeconds{0.15f};
    if (::UIManager* ui = UIManager()) ui->ReleasePopup<RateUsPopup>();
}
