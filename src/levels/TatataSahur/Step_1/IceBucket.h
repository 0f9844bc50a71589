#pragma once
// IceBucket: the bucket of ice of the head-cooling step.
//
//   PlayAppearAnimation(done)  switches its object on and comes in from world x kAppearFromX to
//                              where it stands in kSlideDuration (the default ease), taking no
//                              contact on the way; on arrival `done` runs, then its collider is
//                              switched on.
//   SetEmpty()                 once scooped it takes no more contact, and shows _emptySprite
//                              kEmptyDelay seconds later.
//   PlayDisappearAnimation()   leaves kLeaveDistance units to the right in kSlideDuration, then
//                              switches its object off.
#include <functional>

#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora::TatataSahur::Step1 {

class IceBucket : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _spriteView;  // the bucket's picture
    engine::Sprite _fullSprite;                       // the full look (the picture it starts with)
    engine::Sprite _emptySprite;                      // the look once scooped
    engine::Ref<engine::BoxCollider2D> _collider;     // where the spoon scoops

    engine::BoxCollider2D* Collider() const { return _collider.get(); }

    void PlayAppearAnimation(std::function<void()> onComplete);
    void SetEmpty();
    void PlayDisappearAnimation();

    static constexpr float kAppearFromX = 10;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kEmptyDelay = 0.2f;
    static constexpr float kLeaveDistance = 10;
};

}  // namespace Pelmora::TatataSahur::Step1
