/*
 * Animates a makeup box opening and closing by pulsing its scale and swapping the open and closed
 * objects.
 */
#include "src/levels/Karkerkur/MakeupObj.h"

#include "platform/tween/tween.h"

namespace Pelmora {

void MakeupObj::OpenBoxMakeup(std::function<void()> callback) {
    // Read before From applies the squashed start, so the tween ends at the scale the box had when
    // called.
    const engine::Vector3 scale = transform().localScale();
    engine::Ref<MakeupObj> self(this);
    engine::Tween::Scale(transform(), scale, kDuration)
        .From(engine::Vector3(0.95f, 0.75f, scale.z))
        .SetEase(engine::Ease::OutSine)
        .SetLoops(2, engine::LoopType::Restart)
        .OnStepComplete([self, callback = std::move(callback)] {
            // Runs at the end of each of the two loops, so the box shows open before the second
            // squash, and callback must allow for two calls.
            MakeupObj* box = self.get();
            if (!box) return;
            if (box->_makeupBoxOpen) box->_makeupBoxOpen->SetActive(true);
            if (box->_makeupBoxClose) box->_makeupBoxClose->SetActive(false);
            if (callback) callback();
        });
}

void MakeupObj::CloseBoxMakeup(std::function<void()> callback) {
    if (_makeupBoxOpen) _makeupBoxOpen->SetActive(false);
    if (_makeupBoxClose) _makeupBoxClose->SetActive(true);
    // With x at 2 the width starts at 2.2 and settles back to 2.
    const float x = transform().localScale().x;
    engine::Ref<MakeupObj> self(this);
    engine::Tween::ScaleX(transform(), x, kDuration).From(1.1f * x).OnComplete([self, callback = std::move(callback)] {
        if (self && callback) callback();
    });
}

}  // namespace Pelmora
