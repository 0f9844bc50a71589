#pragma once
// The road test level with a bonus offer before its success step, for the end-to-end runs that
// watch and decline offers:
//   steps 0 to 2  as in the road test level
//   step 3        BonusOfferStep: switches on the panel "Canvas/AdPanel"; its "Watch" button asks
//                 for a rewarded advertisement at "unlock_item" and, on the reward, plays "happy"
//                 and completes; its "Decline" button completes at once; without a reward the
//                 offer stays up
//   step 4        SuccessStepFxStep
#include <string>

#include "content/levels/LevelTable.h"
#include "src/services/Ads/AdsManager.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace offertest {

class BonusOfferStep : public Pelmora::StepController {
public:
    BonusOfferStep() = default;
    BonusOfferStep(const BonusOfferStep& o)
        : Pelmora::StepController(o), _panel(o._panel), _watchButton(o._watchButton), _declineButton(o._declineButton) {}

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Button> _watchButton;
    engine::Ref<engine::Button> _declineButton;

    // What a peer can read: the answer, once given.
    bool answered = false;
    bool watched = false;

    void StartStep() override {
        Pelmora::StepController::StartStep();
        _panel->SetActive(true);
        _watchButton->onClick.Add(engine::Action<>::Bind(this, &BonusOfferStep::OnWatch));
        _declineButton->onClick.Add(engine::Action<>::Bind(this, &BonusOfferStep::OnDecline));
    }

private:
    void OnWatch() {
        engine::Ref<BonusOfferStep> self(this);
        AdsManager::Instance().ShowRewarded("unlock_item", [self] {
            if (BonusOfferStep* step = self.get()) step->Answer(true);
        });
    }
    void OnDecline() { Answer(false); }
    void Answer(bool isWatched) {
        if (answered) return;
        answered = true;
        watched = isWatched;
        _watchButton->onClick.Remove(engine::Action<>::Bind(this, &BonusOfferStep::OnWatch));
        _declineButton->onClick.Remove(engine::Action<>::Bind(this, &BonusOfferStep::OnDecline));
        _panel->SetActive(false);
        if (watched) SpineHelper::SetAnimation(_monsterSpine.get(), "happy", false);
        CompleteStep();
    }
};

inline const std::string kLevelId = "OfferTest";
inline const std::string kPanel = "Canvas/AdPanel";

inline engine::Button* BuildPanelButton(engine::World& world, const std::string& name, engine::Transform& panel, float y) {
    engine::GameObject* go = engine::CreateUIObject(world, name, &panel);
    auto& rt = engine::EnsureRectTransform(*go);
    rt.set_sizeDelta({360, 160});
    rt.set_anchoredPosition({0, y});
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
}

inline engine::GameObject* BuildTemplate(engine::World& world) {
    engine::GameObject* root = roadtest::BuildTemplate(world);
    root->set_name("OfferTestLevel");
    auto* controller = root->GetComponent<Pelmora::LevelController>();

    engine::GameObject* panel = engine::CreateUIObject(world, "AdPanel", root->transform().Find("Canvas"));
    roadtest::Stretch(*panel);
    auto* step = engine::GameObject::Create(world, "OfferStep", root->transform().Find("Steps"))->AddComponent<BonusOfferStep>();
    step->_panel = panel;
    step->_watchButton = BuildPanelButton(world, "Watch", panel->transform(), 100);
    step->_declineButton = BuildPanelButton(world, "Decline", panel->transform(), -300);
    panel->SetActive(false);
    controller->_steps.insert(controller->_steps.end() - 1, engine::Ref<Pelmora::StepController>(step));
    return root;
}

inline content::Playthrough Playthrough() {
    content::Playthrough p = roadtest::Playthrough();
    p.ChooseAdOffer(kPanel, true);
    return p;
}

inline content::LevelEntry Entry(const std::string& id = kLevelId) {
    content::LevelEntry e = roadtest::Entry(id);
    e.buildTemplate = [](engine::World& w) { return BuildTemplate(w); };
    e.playthrough = [] { return Playthrough(); };
    return e;
}

}  // namespace offertest
