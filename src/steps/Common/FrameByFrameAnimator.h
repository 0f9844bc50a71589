#pragma once
// FrameByFrameAnimator: a sprite flip-book. While playing, every frame adds the frame time to a
// timer and, once it reaches 1 / _fps, shows the next sprite (at most one frame per update, so a
// long frame never skips sprites). Past the last sprite it starts again at the first when _isLoop,
// otherwise it stays on the last (still counted as playing).
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora {

class FrameByFrameAnimator : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::Sprite> _frames;
    bool _isAutoStart = true;
    float _fps = 10;
    bool _isLoop = true;

    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

    void StartAnimation();
    // Stops on the frame at lastFrameIndex, clamped into the frames.
    void StopAnimation(int lastFrameIndex);

    bool IsPlaying() const { return _isPlaying; }
    int CurrentFrame() const { return _currentFrame; }

protected:
    void Start() override;
    void Update() override;

    bool _isPlaying = false;
    float _timer = 0;
    int _currentFrame = 0;

private:
    void ShowFrame();
};

}  // namespace Pelmora
