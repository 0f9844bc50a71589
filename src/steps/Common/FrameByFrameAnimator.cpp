/*
 * Steps through a list of sprites on a timer, with the current index as the one state that
 * starting, stopping and updating share and ShowFrame draws from.
 */
#include "src/steps/Common/FrameByFrameAnimator.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace Pelmora {

void FrameByFrameAnimator::Start() {
    if (_isAutoStart) StartAnimation();
}

void FrameByFrameAnimator::StartAnimation() {
    _timer = 0;
    _currentFrame = 0;
    _isPlaying = true;
    ShowFrame();
}

void FrameByFrameAnimator::StopAnimation(int lastFrameIndex) {
    _isPlaying = false;
    // Kept at 0 for an empty list, since clamp needs an upper bound no lower than the lower one.
    // With four frames, index 9 becomes 3.
    int last = std::max(0, static_cast<int>(_frames.size()) - 1);
    _currentFrame = std::clamp(lastFrameIndex, 0, last);
    ShowFrame();
}

void FrameByFrameAnimator::Update() {
    if (!_isPlaying || _frames.empty()) return;
    _timer += engine::Time::deltaTime();
    if (_fps > 0) {
        float frameTime = 1.0f / _fps;
        if (_timer >= frameTime) {
            ++_currentFrame;
            // The excess carries over to keep the average rate: at 10 fps, a timer of 0.12 leaves
            // 0.02.
            _timer -= frameTime;
        }
    }
    int count = static_cast<int>(_frames.size());
    if (_currentFrame >= count) _currentFrame = _isLoop ? 0 : count - 1;
    ShowFrame();
}

void FrameByFrameAnimator::ShowFrame() {
    if (_currentFrame < 0 || _currentFrame >= static_cast<int>(_frames.size())) return;
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sprite = _frames[static_cast<size_t>(_currentFrame)];
}

}  // namespace Pelmora
