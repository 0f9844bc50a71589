#pragma once
// A particle emitter drawn on a canvas (confetti), state only. Play() plays it for `duration`
// seconds of game time (forever when `loop`); it never takes the pointer.
#include "platform/engine/object.h"

namespace engine {

class UIParticle : public Component {
public:
    float duration = 2;
    bool loop = false;
    float scale = 1;

    void Play();
    void Stop();
    void Clear() { Stop(); }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
