/*
 * Keeps the list of sources that have played and the time-ordered journal of what they did.
 * Sources register when played, the end of each frame syncs them, and their syncing calls back
 * into Record here.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/audio_source.h"

namespace engine {

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Start: return "start";
        case AudioEventKind::End: return "end";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::Pause: return "pause";
        case AudioEventKind::Resume: return "resume";
    }
    return "?";
}

std::string AudioEvent::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f ", time);
    return std::string(buf) + engine::ToString(kind) + " " + clip;
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    // References that no longer resolve are dropped first, so the list does not keep growing.
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i].get()) s->Sync();
}

void AudioSystem::Register(AudioSource& source) {
    for (auto& r : sources_)
        if (r.get() == &source) return;
    sources_.emplace_back(&source);
}

void AudioSystem::Record(AudioEvent e) {
    // Events may arrive late with an earlier time, so this steps back over later ones only: 1.5
    // goes between 1.0 and 2.0, while a second 2.0 lands after the first.
    auto it = journal_.end();
    while (it != journal_.begin() && std::prev(it)->time > e.time) --it;
    journal_.insert(it, std::move(e));
}

std::vector<AudioEvent> AudioSystem::EventsOf(const std::string& clip) const {
    std::vector<AudioEvent> out;
    for (auto& e : journal_)
        if (e.clip == clip) out.push_back(e);
    return out;
}

// Asking isPlaying syncs each source, so counting can itself add starts and ends to the journal.
int AudioSystem::PlayingCount() {
    int n = 0;
    for (auto& r : sources_)
        if (AudioSource* s = r.get(); s && s->isPlaying()) ++n;
    return n;
}

}  // namespace engine
