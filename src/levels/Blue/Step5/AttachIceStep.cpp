/*
 * Hands out the ice pieces one at a time and fixes each to the point where the player drops it.
 * _count is both the number of pieces placed and the index of the current one.
 * HandleItemBarClicked prepares that piece; HandleDrop places it, raises _count and calls
 * HandleItemBarClicked again, until the last piece leads to Finish. An active bucket tells these
 * later calls from the first.
 */
#include "src/levels/Blue/Step5/AttachIceStep.h"

#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Blue::Step5 {

DraggableItem* AttachIceStep::Piece(int index) const {
    // Both an index out of range and an empty slot give null, so callers must test the result.
    if (index < 0 || index >= static_cast<int>(_draggableItems.size())) return nullptr;
    return _draggableItems[static_cast<size_t>(index)].get();
}

void AttachIceStep::ListenTo(DraggableItem& piece) {
    _pickUp = piece.OnPickUp.Connect(this, &AttachIceStep::HandlePickUp);
    _drop = piece.OnDrop.Connect(this, &AttachIceStep::HandleDrop);
}

void AttachIceStep::HandleItemBarClicked() {
    engine::Transform* bucket = _bucketTransform.get();
    DraggableItem* piece = Piece(_count);
    // A bucket that is already on marks a later call, which only brings the next piece. The bucket
    // object must therefore start inactive, or the opening below would be skipped.
    if (bucket && bucket->gameObject().activeSelf()) {
        if (piece) {
            piece->gameObject().SetActive(true);
            ListenTo(*piece);
        }
        return;
    }
    if (bucket) {
        bucket->gameObject().SetActive(true);
        engine::Ref<AttachIceStep> self(this);
        // The end value is the x read here, before From moves the bucket out to kBucketOutX, so
        // the bucket slides in to the place it was given in the scene.
        engine::Tween::MoveX(*bucket, bucket->position().x, kMoveDuration).From(kBucketOutX).OnComplete([self] {
            AttachIceStep* step = self.get();
            if (!step) return;
            if (DraggableItem* first = step->Piece(step->_count)) first->gameObject().SetActive(true);
            if (step->_tutorial) step->_tutorial->SetActive(true);
        });
    }
    for (const PointConfig& point : _points)
        if (point.CircleLine) point.CircleLine->SetActive(true);
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    SpineHelper::SetAnimation(_monsterSpine.get(), watched ? kLookAnimationWithAds : kLookAnimationNoAds);
    SpineHelper::AddAnimation(_monsterSpine.get(), watched ? kIdleAnimationWithAds : kIdleAnimationNoAds, true);
    // With a bucket, the listeners are in place before the tween's callback switches the first
    // piece on.
    if (piece) ListenTo(*piece);
}

void AttachIceStep::HandlePickUp(DraggableItem&) {
    if (_tutorial) _tutorial->SetActive(false);
}

void AttachIceStep::HandleDrop(DraggableItem& piece) {
    const PointConfig* point = nullptr;
    // The first match in list order wins: a piece touching both the second and the third point
    // goes to the second.
    for (const PointConfig& p : _points)
        if (p.Target && piece.IsTouching(p.Target.get())) {
            point = &p;
            break;
        }
    // A miss changes neither _count nor the connections, so the same piece can be dropped again.
    if (!point) return;
    piece.gameObject().SetActive(false);
    _pickUp.Reset();
    _drop.Reset();
    if (point->CircleLine) point->CircleLine->SetActive(false);
    point->Target->set_enabled(false);
    // The sprite follows the piece, not the point: the third piece shows _iceSprites[2] wherever
    // it lands.
    size_t index = 0;
    while (index < _draggableItems.size() && _draggableItems[index].get() != &piece) ++index;
    if (engine::SpriteRenderer* ice = point->IceSr.get()) {
        // A missing sprite is only logged; the renderer is still switched on with the sprite it
        // had, and the step goes on.
        if (index < _iceSprites.size()) ice->sprite = _iceSprites[index];
        else engine::Debug::LogWarning("AttachIceStep '" + gameObject().name() + "': no ice sprite for piece " + std::to_string(index));
        ice->set_enabled(true);
    }
    Framework::Vibration::Vibrate(kAttachVibrationMs);
    _count = _count + 1;
    // With three pieces _count becomes 1, 2 and 3: the first two drops bring the next piece and
    // the third calls Finish.
    if (_count < static_cast<int>(_draggableItems.size())) HandleItemBarClicked();
    else Finish();
}

void AttachIceStep::Finish() {
    // This move has no callback; the bucket's tween below takes equally long and is the one that
    // ends the step.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::Move(monster->transform(), _defaultCharPos, kMoveDuration);
    engine::Transform* bucket = _bucketTransform.get();
    if (!bucket) {
        CompleteStep();
        return;
    }
    engine::Ref<AttachIceStep> self(this);
    // The bucket has its own Ref, so it is still hidden if the step is gone when the tween ends.
    engine::Ref<engine::Transform> bucketRef(bucket);
    engine::Tween::MoveX(*bucket, kBucketOutX, kMoveDuration).OnComplete([self, bucketRef] {
        if (bucketRef) bucketRef->gameObject().SetActive(false);
        if (AttachIceStep* step = self.get()) step->CompleteStep();
    });
}

void AttachIceStep::ListReferences(StepReferences& out) const {
    for (const char* name : {kLookAnimationNoAds, kIdleAnimationNoAds, kLookAnimationWithAds, kIdleAnimationWithAds})
        out.Animate(name, "AttachIceStep");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Blue::Step5
