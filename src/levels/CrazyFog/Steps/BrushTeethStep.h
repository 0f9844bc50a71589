#pragma once
// BrushTeethStep: the player brushes the monster's teeth. The brush slides in by itself (no bar
// button); every foam spot under _foamContainer the brush's tip reaches grows a blob (its trigger
// box fires), which vibrates; the paste on the brush shrinks to 1 - shown / total at each spot
// touched. Let go with every blob showing, the brush goes, the monster plays
// _completeAnimationName (looped), the foam goes 0.5 s later and the step completes 1 s after that.
// Let go earlier, the monster idles (_idleAnimationName) and the player goes on.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/CrazyFog/Items/Toothbrush.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::CrazyFogLevel {

class BrushTeethStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _foamContainer;
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the brush
    engine::Ref<Toothbrush> _toothbrush;
    engine::Ref<engine::GameObject> _tutorialGo;          // may be empty
    std::string _idleAnimationName = "Idle";
    std::string _brushingAnimationName = "Brushing";
    std::string _completeAnimationName = "Complete";

    static constexpr float kHideFoamDelay = 0.5f;
    static constexpr float kCompleteDelay = 1.0f;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    const std::vector<engine::Ref<Pelmora::TomLevel::IShowable>>& Foamables() const { return _foamables; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFoamShowed(Pelmora::TomLevel::IShowable& foam);
    void OnBrushingTrigger();
    void OnAppearComplete(Pelmora::DraggableItem& item);
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);
    void CompleteBrushing();

    engine::Runtime<std::vector<engine::Ref<Pelmora::TomLevel::IShowable>>> _foamables;
    engine::ScopedConnection _brushing, _drop, _pickUp, _appear;
};

}  // namespace Pelmora::CrazyFogLevel
