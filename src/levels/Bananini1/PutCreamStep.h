#pragma once
// Step3::PutCreamStep: a scratching step whose tool comes after a cream jar has played.
//   creation   the cream tool's swinging look, the jar and every scratch layer go off.
//   start      the step protocol's start, except that the bar always shows this step's button (the
//              jar's tap starts the step) and the step's object is left as it is; the template's
//              tool and layer listeners wait.
//   bar tap    SFX_ScoopCream plays now and SFX_FaceCream 1.2 s later (start delay); the jar comes
//              on and plays _creamAnim once.
//   jar done   the jar goes off; the cream tool's look comes on and turns by -170 degrees about its
//              own z in 0.5 s.
//   turned     the look goes off; the template's listeners are attached; the scratching tool comes
//              in with the template's hints, and every scratch layer comes on.
//   scratching the template's, except that a progress report of 1 or more plays no rubbing sound.
//   complete   (the template's drop with every layer clean) the step completes, then _endAnim loops.
// Warning: _endAnim is set after the step has completed, so the next step must set no animation
// until a bar tap or a delay.
#include <string>

#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Bananini1::Step3 {

class PutCreamStep : public ScratchingStep {
public:
    // ---- Set in the editor ----
    std::string _creamAnim;                            // the jar's animation
    engine::Ref<spine::SkeletonAnimation> _creamSpine;  // the jar
    engine::Ref<engine::Transform> _tfCreamToolAnim;    // the cream tool's swinging look
    std::string _endAnim;                              // looped once the step is done

    static constexpr float kSwingAngle = -170.0f;
    static constexpr float kSwingDuration = 0.5f;
    static constexpr float kFaceCreamDelay = 1.2f;

    void Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) override;
    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void HandleScratchProgressChanged(float progress) override;

private:
    void HandleJarComplete();
    void HandleSwung();
    void SetLayersActive(bool active);
};

}  // namespace Pelmora::Bananini1::Step3
