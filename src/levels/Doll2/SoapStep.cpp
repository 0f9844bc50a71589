/*
 * Completes the step once every showable under the foam container has been shown. StartStep
 * gathers the foams and the circles and gives each Foam a callback; OnFoamShowed then hides the
 * matching circle, presses the bottle and counts. Foams and circles are matched by list position
 * alone, so the order in both containers has to agree.
 */
#include "src/levels/Doll2/SoapStep.h"

#include <algorithm>

#include "src/levels/Tom/Items/Foam.h"
#include "src/levels/Tom/Items/Showables.h"

namespace Pelmora::Doll2 {

using Pelmora::TomLevel::IShowable;

void SoapStep::OnEnable() {
    if (Pelmora::DraggableItem* bottle = _draggableItem.get()) {
        _pickUp = bottle->OnPickUp.Connect(this, &SoapStep::OnPickUp);
        _drop = bottle->OnDrop.Connect(this, &SoapStep::OnDrop);
        _appear = bottle->OnAppearComplete.Connect(this, &SoapStep::OnAppearComplete);
    }
}

void SoapStep::OnDisable() {
    _pickUp.Reset();
    _drop.Reset();
    _appear.Reset();
}

void SoapStep::StartStep() {
    StepController::StartStep();
    _foamables = Pelmora::TomLevel::CollectShowables(_foamContainer.get(), true);
    engine::Ref<SoapStep> self(this);
    for (const auto& showable : *_foamables) {
        engine::GameObject* go = Pelmora::TomLevel::ObjectOf(showable.get());
        auto* foam = go ? go->GetComponent<Pelmora::TomLevel::Foam>() : nullptr;
        // A showable without a Foam gets no callback, yet it stays in the list and counts towards
        // the total.
        if (!foam) continue;
        foam->Init([self](IShowable& shown) {
            if (SoapStep* step = self.get()) step->OnFoamShowed(shown);
        });
    }
    _soapBottleAnimatable = _soapBottle ? _soapBottle->GetComponent<IToolAnimatable>() : nullptr;
    // Emptied first, so that a second start does not append the same circles again.
    _circleGos->clear();
    if (engine::Transform* circles = _circleContainer.get())
        for (engine::SpriteRenderer* sr : circles->GetComponentsInChildren<engine::SpriteRenderer>(true))
            _circleGos->emplace_back(sr);
}

void SoapStep::HandleItemBarClicked() {
    if (Pelmora::DraggableItem* bottle = _draggableItem.get()) bottle->gameObject().SetActive(true);
}

void SoapStep::OnPickUp(Pelmora::DraggableItem&) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
}

void SoapStep::OnAppearComplete(Pelmora::DraggableItem& item) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
    item.SetActiveDraggable(true);
    // The bottle's home is the place where its appearance ended.
    item.SetDefaultPosition(item.transform().position());
    for (const auto& circle : *_circleGos)
        if (circle) circle->gameObject().SetActive(true);
}

void SoapStep::OnFoamShowed(IShowable& foam) {
    const auto& foams = *_foamables;
    auto it = std::find_if(foams.begin(), foams.end(), [&](const auto& f) { return f.get() == &foam; });
    const size_t index = static_cast<size_t>(it - foams.begin());
    // There may be fewer circles than foams: with 5 foams and 3 circles, the foams at index 3 and
    // 4 have none to hide.
    if (it != foams.end() && index < _circleGos->size())
        if (engine::SpriteRenderer* circle = (*_circleGos)[index].get()) circle->gameObject().SetActive(false);
    if (IToolAnimatable* bottle = _soapBottleAnimatable.get()) bottle->OnUse();
    // A foam shown after completion still hides its circle and presses the bottle, but does not
    // complete the step again.
    if (completeCount() > 0 || Pelmora::TomLevel::CountShown(foams) < static_cast<int>(foams.size())) return;
    if (Pelmora::DraggableItem* item = _draggableItem.get()) item->set_enabled(false);
    CompleteStep();
}

}  // namespace Pelmora::Doll2
