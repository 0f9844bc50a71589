#pragma once
// A small level built for the end-to-end suite and the road benchmark, with the shipped templates
// of the step engine and one drag step of its own:
//   step 0  DropOnTargetStep  plays the bar's intro; button 0 arms the brush; dropping it on the
//                             monster's mouth plays "happy" and completes the step
//   step 1  HandleObjectsStep switches the sparkles on, completes 1 s later
//   step 2  DropOnTargetStep  button 1 (step index 2: asks for an interstitial) arms the sponge
//   step 3  SuccessStepFxStep success particles and SFX_Success_Step, completes 2 s later
// The monster sits at world (0, 2); the tools wait at (3, -6) and (-3, -6); the bar hangs at the top
// of the level's canvas; the background is no raycast target.
#include <string>

#include "content/kit/LevelKit.h"
#include "content/levels/LevelTable.h"
#include "content/playthrough/Playthrough.h"
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/ui/canvas.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Bases/HandleObjectsStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"

namespace roadtest {

// A tool step: the bar tap switches the tool on; a drop whose tip touches the target plays the
// monster's success animation, switches the tool off and completes the step.
class DropOnTargetStep : public Pelmora::StepController {
public:
    engine::Ref<Pelmora::DraggableItem> _tool;
    engine::Ref<engine::Collider2D> _target;
    std::string _successAnimation = "happy";

    engine::Runtime<int> itemBarClicks = 0;  // what a peer can count: the taps this step heard

    void ListReferences(Pelmora::StepReferences& out) const override {
        out.Animate(_successAnimation, "_successAnimation");
    }

protected:
    void HandleItemBarClicked() override {
        ++*itemBarClicks;
        Pelmora::DraggableItem* tool = _tool.get();
        if (!tool) return;
        _drop = tool->OnDrop.Connect(this, &DropOnTargetStep::OnDrop);
        tool->gameObject().SetActive(true);
    }

private:
    void OnDrop(Pelmora::DraggableItem& item) {
        if (!item.IsTouching(_target.get())) return;
        _drop.Reset();
        item.gameObject().SetActive(false);
        SpineHelper::SetAnimation(_monsterSpine.get(), _successAnimation, false);
        CompleteStep();
    }

    engine::ScopedConnection _drop;
};

inline const std::string kLevelId = "RoadTest";

namespace names {
constexpr auto kMouth = "Monster/Mouth";
constexpr auto kBrush = "Tools/Brush";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kSparkles = "Sparkles";
constexpr auto kIdle = "idle";
constexpr auto kHappy = "happy";
constexpr auto kDone = "done";
}  // namespace names

inline spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("roadtest_monster");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kHappy, 1.0f).AddEvent(0.5f, "smile");
        d->AddAnimation(names::kDone, 1.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// Builds the stored template and returns its root.
// secondStepIndex: the _stepIndex of button 1 (the advertisement rule reads it).
inline engine::GameObject* BuildTemplate(engine::World& world, int secondStepIndex = 2) {
    content::LevelKit kit(world, kLevelId);
    kit.Monster(MonsterData(), {0, 2, 0}, names::kIdle);
    auto* mouth = kit.Target(names::kMouth, {0, 2, 0});
    auto* brush = kit.Tool(names::kBrush, {3, -6, 0});
    auto* sponge = kit.Tool(names::kSponge, {-3, -6, 0});
    brush->_isPlayDisappearAnimation = false;
    sponge->_isPlayDisappearAnimation = false;

    auto* brushStep = kit.Step<DropOnTargetStep>("BrushStep");  // bar 0, intro
    brushStep->_isPlayIntro = true;
    brushStep->_itemIndex = 0;
    brushStep->_tool = brush;
    brushStep->_target = mouth;

    auto* sparkleStep = kit.Step<Pelmora::HandleObjectsStep>("SparkleStep");
    sparkleStep->_isActive = true;
    sparkleStep->_delayEndStep = 1.0f;
    sparkleStep->_objects = {kit.Object(names::kSparkles, {}, false)};

    auto* spongeStep = kit.Step<DropOnTargetStep>("SpongeStep");  // bar 1
    spongeStep->_itemIndex = 1;
    spongeStep->_tool = sponge;
    spongeStep->_target = mouth;
    spongeStep->_successAnimation = names::kDone;
    kit.BarButton(1)->_stepIndex = secondStepIndex;

    kit.Step<Pelmora::SuccessStepFxStep>("SuccessStep")->_successFx = kit.SuccessFx();
    return kit.Finish();
}

inline content::Playthrough Playthrough() {
    content::Playthrough p;
    p.TapItem(0).DragTo(names::kBrush, names::kMouth);   // step 0
    p.TapItem(1).DragTo(names::kSponge, names::kMouth);  // step 2
    return p;
}

inline content::LevelEntry Entry(const std::string& id = kLevelId, int secondStepIndex = 2) {
    content::LevelEntry e;
    e.id = id;
    e.buildTemplate = [secondStepIndex](engine::World& w) { return BuildTemplate(w, secondStepIndex); };
    e.thumbnail = [] { return MonsterData(); };
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kHappy;
    e.playthrough = [] { return Playthrough(); };
    return e;
}

}  // namespace roadtest
