#pragma once
// BodyScrubStep: the player rubs a sponge over the monster's body. Every foam blob under
// _foamContainer that the sponge touches appears (its trigger box fires, the blob vibrates when it
// is set to); the sponge turns dirtier with every blob; the step ends when the sponge is let go
// with every blob showing.
//   Init        the blobs under _foamContainer (inactive ones included), each given this step's
//               callback.
//   StartStep   the container on; listens to the sponge.
//   bar tap     the sponge slides in; on arrival the hint comes (once).
//   pick-up     _scrubbingAnimationName looped; the hint goes.
//   drop        _idleAnimationName looped; the clean sponge fades to 1 - shown / total; with every
//               blob shown the sponge goes off and the step completes.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/levels/Tom/Items/Showables.h"
#include "src/levels/Tom/Items/Sponge.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TomLevel {

class BodyScrubStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _foamContainer;
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the sponge
    engine::Ref<Sponge> _sponge;
    engine::Ref<engine::GameObject> _tutorialGo;
    std::string _idleAnimationName = "Idle";
    std::string _scrubbingAnimationName = "Scrubbing";

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    // The blobs and how many show.
    const std::vector<engine::Ref<IShowable>>& Foamables() const { return _foamables; }
    int ShownCount() const;

protected:
    void HandleItemBarClicked() override;

private:
    void OnFoamShowed(IShowable& foam);
    void OnAppearComplete(Pelmora::DraggableItem& item);
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);

    engine::Runtime<std::vector<engine::Ref<IShowable>>> _foamables;
    engine::ScopedConnection _drop, _pickUp, _appear;
};

}  // namespace Pelmora::TomLevel
