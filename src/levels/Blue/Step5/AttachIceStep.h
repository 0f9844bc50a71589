#pragma once
// AttachIceStep: a bucket of ice pieces slides in; the player drags the pieces, one after the
// other, onto marked points of the monster, where each shows as attached ice.
//
//   bar tap        the first time: the bucket on, in from world x kBucketOutX to its place in
//                  kMoveDuration, then piece 0 and the hint on; every point's marker on; the
//                  monster looks at the ice: "look_ice2" once then "idle7" looped when the player
//                  watched _adsStep's advertisement, otherwise "look_ice1" then "idle6". It listens
//                  to the offered piece's pick-up (the hint off) and drop.
//   next piece     (after each attached piece while pieces remain) piece _count on, listened to
//   drop           on the first point in list order whose Target the piece's hit point touches
//                  (a filled point's Target is off, so it takes no second piece; touching none,
//                  the piece goes home): the piece off and no longer listened to; the point's
//                  marker off, its Target off, its IceSr showing the piece's sprite of
//                  _iceSprites (same index as in _draggableItems); a kAttachVibrationMs
//                  vibration; one more piece attached
//   last piece     the monster moves to _defaultCharPos while the bucket leaves to world x
//                  kBucketOutX (kMoveDuration each); once it is there, the bucket off and the step
//                  completes
// Exactly one piece is offered at a time. A piece without a sprite of its own is attached with the
// point's sprite unchanged, after the warning
//   "AttachIceStep '<step>': no ice sprite for piece <index>"
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/math.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Blue::Step5 {

class AttachIceStep : public StepController {
public:
    // One point of the monster that takes a piece.
    struct PointConfig {
        engine::Ref<engine::Collider2D> Target;      // where a piece must be dropped
        engine::Ref<engine::SpriteRenderer> IceSr;   // shows the attached piece; disabled until then
        engine::Ref<engine::GameObject> CircleLine;  // the point's marker
    };

    static constexpr const char* kLookAnimationNoAds = "look_ice1";
    static constexpr const char* kIdleAnimationNoAds = "idle6";
    static constexpr const char* kLookAnimationWithAds = "look_ice2";
    static constexpr const char* kIdleAnimationWithAds = "idle7";
    static constexpr float kBucketOutX = 10.0f;
    static constexpr float kMoveDuration = 0.5f;
    static constexpr int kAttachVibrationMs = 150;

    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;
    engine::Ref<engine::Transform> _bucketTransform;
    engine::Vector3 _defaultCharPos{};
    engine::Ref<engine::GameObject> _tutorial;
    std::vector<engine::Ref<DraggableItem>> _draggableItems;  // the pieces, in the order they are offered
    std::vector<engine::Sprite> _iceSprites;                  // one per piece, same order
    std::vector<PointConfig> _points;

    void ListReferences(StepReferences& out) const override;

    // Pieces attached so far.
    int count() const { return _count; }

protected:
    void HandleItemBarClicked() override;

private:
    DraggableItem* Piece(int index) const;
    void ListenTo(DraggableItem& piece);
    void HandlePickUp(DraggableItem& piece);
    void HandleDrop(DraggableItem& piece);
    void Finish();

    engine::Runtime<int> _count = 0;
    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::Blue::Step5
