/*
 * Slides the bucket in and out and changes its picture after the scoop, keeping its collider off
 * whenever it must not be scooped.
 */
#include "src/levels/TatataSahur/Step_1/IceBucket.h"

#include "platform/tween/tween.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"

namespace Pelmora::TatataSahur::Step1 {

void IceBucket::PlayAppearAnimation(std::function<void()> onComplete) {
    gameObject().SetActive(true);
    if (_collider) _collider->set_enabled(false);
    engine::Ref<IceBucket> self(this);
    // The present x is read as the goal before From moves the bucket: one standing at x 3 starts
    // at 10 and slides back to 3.
    engine::Tween::MoveX(transform(), transform().position().x, kSlideDuration)
        .From(kAppearFromX)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (!self) return;
            if (onComplete) onComplete();
            // Looked up again because onComplete may have destroyed the bucket.
            if (IceBucket* bucket = self.get(); bucket && bucket->_collider) bucket->_collider->set_enabled(true);
        });
}

void IceBucket::SetEmpty() {
    if (_collider) _collider->set_enabled(false);
    engine::Ref<IceBucket> self(this);
    // With the present values the picture changes 0.2 s after the scoop, as long as the spoon
    // takes to tip before its ice shows.
    Framework::DelayedCallExtension::InvokeDelay(*this, kEmptyDelay, [self] {
        IceBucket* bucket = self.get();
        if (bucket && bucket->_spriteView) bucket->_spriteView->sprite = bucket->_emptySprite;
    });
}

void IceBucket::PlayDisappearAnimation() {
    engine::Ref<IceBucket> self(this);
    engine::Tween::MoveX(transform(), kLeaveDistance, kSlideDuration).SetRelative().OnComplete([self] {
        if (IceBucket* bucket = self.get()) bucket->gameObject().SetActive(false);
    });
}

}  // namespace Pelmora::TatataSahur::Step1
