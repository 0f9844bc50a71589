#pragma once
// Scissors: the scissors' own skeleton and cutting tip. The tip (_hitPointGo) exists only while the
// scissors are held: switched on at the pick-up, off at the drop. Play() snips: _cutAnimationKey
// once on the scissors' skeleton, then _idleAnimationKey once.
#include <string>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TomLevel {

class Scissors : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<spine::SkeletonAnimation> _scissorsSpine;
    std::string _cutAnimationKey;
    std::string _idleAnimationKey;
    engine::Ref<Pelmora::DraggableItem> _draggableItem;
    engine::Ref<engine::GameObject> _hitPointGo;

    void Play();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::TomLevel
