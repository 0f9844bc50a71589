#pragma once
// The world's audio runner and recorder. Sources are brought up to the real time at the end of every
// frame (and whenever they are used); the journal lists every start and stop in time order with the
// real time at which it happened, for tests and for the game's transcript.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

class AudioSource;

enum class AudioEventKind { Start, End, Stop, Pause, Resume };

struct AudioEvent {
    double time = 0;       // real seconds since the world started
    AudioEventKind kind = AudioEventKind::Start;
    std::string clip;      // clip name
    std::string source;    // name of the source's object
    uint64_t sourceId = 0; // instance id of the source component
    float volume = 1;
    bool loop = false;
    bool mute = false;
    std::string mixerGroup;
    // "1.200 start SFX_Pick" (time in seconds with 3 decimals, kind, clip).
    std::string ToString() const;
};

const char* ToString(AudioEventKind kind);

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world) : world_(world) {}
    void OnPhase(FramePhase phase) override;

    void Register(AudioSource& source);
    void Record(AudioEvent e);  // keeps the journal in time order (ties in recording order)

    const std::vector<AudioEvent>& journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    // The events of one clip, or of one kind.
    std::vector<AudioEvent> EventsOf(const std::string& clip) const;
    // Sources audible now.
    int PlayingCount();

private:
    World& world_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioEvent> journal_;
};

}  // namespace engine
