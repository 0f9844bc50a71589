/*
 * Builds the box object a makeup step opens and closes, and stores its click handler, mover,
 * skeleton and hint in that step's fields.
 */
#include "content/levels/Karkerkur/CushionBox.h"

#include "content/kit/Hints.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Common/ClickHandler.h"

namespace content {

spine::SkeletonDataAsset CushionData() {
    // The lambda runs on the first call only, so later calls build no second skeleton.
    static spine::SkeletonDataAsset data = [] {
        using Makeup = Pelmora::Karkerkur::MakeupScratchCardStep;
        auto d = std::make_shared<spine::SkeletonData>("cushion_box");
        // Each event falls inside its clip: the open event at 0.5 of 1.0, the close event at 0.3
        // of 0.8.
        d->AddAnimation(Makeup::kOpen, 1.0f).AddEvent(0.5f, Makeup::kOpenEvent);
        d->AddAnimation(Makeup::kClose, 0.8f).AddEvent(0.3f, Makeup::kCloseEvent);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

void CushionBox(LevelKit& kit, Pelmora::Karkerkur::MakeupScratchCardStep& step, const std::string& path,
                engine::Vector3 at, const std::string& hintPath) {
    engine::GameObject* box = kit.Object(path, at);
    auto* skeleton = box->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = CushionData();
    box->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.2f};
    step._clickHandler = box->AddComponent<Pelmora::ClickHandler>();
    step._perMoveInStep = box->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
    step._cushionSpine = skeleton;
    step._tutorial = TapHint(kit, hintPath, at);
    box->SetActive(false);
}

}  // namespace content
