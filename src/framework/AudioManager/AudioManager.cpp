/*
 * Plays sounds and music by id on two pools of channels that grow one audio source at a time up to
 * their limits. Init has to run first, because it fills the id-to-clip maps and every lookup fails
 * while they are empty. A play call takes a free channel, looks up the clip and hands it to the
 * channel together with the current mute switch. From then on the channel's own IsPlay and
 * IsBorrow flags decide when it can be reused, so stopping or returning it is what puts it back in
 * circulation.
 */
#include "src/framework/AudioManager/AudioManager.h"

#include <string>

#include "platform/engine/log.h"
#include "src/framework/Helper/EnumHelper.h"

namespace Framework {
namespace {

// The id whose name is exactly `name` (case included).
template <class E>
bool ParseExact(const std::string& name, E& out) {
    // The value E{} is only there to select the overload for this enum.
    for (const auto& e : EnumNameTable(E{}))
        if (e.name == name) {
            out = e.value;
            return true;
        }
    return false;
}

template <class E>
void BuildClipMap(const std::vector<std::shared_ptr<engine::AudioClip>>& list,
                  std::map<E, std::shared_ptr<engine::AudioClip>>& map, const char* kind) {
    // Without this a second Init would keep the old clips, since emplace below does not overwrite.
    map.clear();
    for (const auto& clip : list) {
        if (!clip) {
            engine::Debug::LogError(std::string(kind) + " clip list has an empty entry; it is skipped.");
            continue;
        }
        E id{};
        if (!ParseExact(clip->name(), id)) {
            engine::Debug::LogError(std::string(kind) + " clip '" + clip->name() +
                                    "' does not name an id; it is skipped.");
            continue;
        }
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed.
        if (!map.emplace(id, clip).second)
            engine::Debug::LogError(std::string(kind) + " clip '" + clip->name() +
                                    "' is listed twice; the first one is kept.");
    }
}

template <class T>
AudioChannel<T>* FirstFree(const std::vector<std::unique_ptr<AudioChannel<T>>>& channels) {
    for (auto& c : channels)
        if (!c->IsPlay && !c->IsBorrow) return c.get();
    return nullptr;
}

}  // namespace

void AudioManager::Init() {
    BuildClipMap(_musicClipList, _musicClipDic, "Music");
    BuildClipMap(_soundClipList, _soundClipDic, "Sound");
}

// ---- Mute switches ----
void AudioManager::set_IsMuteMusic(bool mute) {
    if (_isMuteMusic == mute) return;
    _isMuteMusic = mute;
    // Channels that exist take the switch here; later plays receive it as an argument to Play.
    for (auto& c : _musicChannels) c->set_IsMute(mute);
}

void AudioManager::set_IsMuteSound(bool mute) {
    if (_isMuteSound == mute) return;
    _isMuteSound = mute;
    for (auto& c : _soundChannels) c->set_IsMute(mute);
}

// ---- Music ----
AudioChannel<EMusic>* AudioManager::GetFreeMusicChannel() {
    // Nothing is reserved here: until the channel is played or borrowed, the next call returns the
    // same one.
    if (auto* c = FirstFree(_musicChannels)) return c;
    return CreateNewMusicChannel();
}

AudioChannel<EMusic>* AudioManager::CreateNewMusicChannel() {
    // The cast keeps the comparison signed, so a limit of zero or below allows no channel at all.
    if (static_cast<int>(_musicChannels.size()) >= _maxMusicChannel) {
        engine::Debug::LogError("Maximum music channels reached. Please decrease the number of music channels.");
        return nullptr;
    }
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->outputAudioMixerGroup = _musicAudioMixerGroup;
    // The pool holds pointers, so channels already handed out stay at the same address when the
    // vector grows.
    _musicChannels.push_back(std::make_unique<AudioChannel<EMusic>>(source));
    return _musicChannels.back().get();
}

std::shared_ptr<engine::AudioClip> AudioManager::GetMusicAudioClip(EMusic musicKey) {
    auto it = _musicClipDic.find(musicKey);
    if (it != _musicClipDic.end()) return it->second;
    engine::Debug::LogError("Music clip '" + EnumHelper::ToString(musicKey) +
                            "' is not found in the list of music clips.");
    return nullptr;
}

AudioChannel<EMusic>* AudioManager::PlayMusic(EMusic musicKey, float volume) {
    auto* channel = GetFreeMusicChannel();
    if (!channel) return nullptr;
    auto clip = GetMusicAudioClip(musicKey);
    if (!clip) return nullptr;
    // Music loops with no stop time, so no automatic stop is scheduled and the channel stays busy
    // until it is stopped. With the default limit of one channel, the old track must be stopped
    // before another can play.
    channel->Play(musicKey, clip, volume, _isMuteMusic, true, false, 0, 0);
    return channel;
}

void AudioManager::StopMusic(EMusic musicKey) {
    for (auto& c : _musicChannels)
        if (c->AudioKey == musicKey) {
            c->Stop();
            return;
        }
}

void AudioManager::StopMusic(const std::string& playKey) {
    // Each Play draws a new key, so a key kept from an earlier play no longer selects a channel
    // that has been reused since.
    for (auto& c : _musicChannels)
        if (c->PlayKey == playKey) {
            c->Stop();
            return;
        }
}

AudioChannel<EMusic>* AudioManager::BorrowMusicChannel() {
    auto* channel = GetFreeMusicChannel();
    if (channel) channel->IsBorrow = true;
    return channel;
}

void AudioManager::ReturnMusicChannel(AudioChannel<EMusic>* channel) {
    // This does not stop playback; a channel still playing stays busy until Stop.
    if (channel) channel->IsBorrow = false;
}

bool AudioManager::IsMusicPlaying(EMusic key) {
    for (auto& c : _musicChannels)
        if (c->AudioKey == key && c->IsPlay) return true;
    return false;
}

// ---- Sounds ----
AudioChannel<ESound>* AudioManager::GetFreeSoundChannel() {
    if (auto* c = FirstFree(_soundChannels)) return c;
    return CreateNewSoundChannel();
}

AudioChannel<ESound>* AudioManager::CreateNewSoundChannel() {
    if (static_cast<int>(_soundChannels.size()) >= _maxSoundChannel) {
        engine::Debug::LogError("Maximum sound channels reached. Please decrease the number of sound channels.");
        return nullptr;
    }
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->outputAudioMixerGroup = _soundAudioMixerGroup;
    _soundChannels.push_back(std::make_unique<AudioChannel<ESound>>(source));
    return _soundChannels.back().get();
}

std::shared_ptr<engine::AudioClip> AudioManager::GetSoundAudioClip(ESound soundKey) {
    auto it = _soundClipDic.find(soundKey);
    if (it != _soundClipDic.end()) return it->second;
    engine::Debug::LogError("Sound clip '" + EnumHelper::ToString(soundKey) +
                            "' is not found in the list of sound clips.");
    return nullptr;
}

AudioChannel<ESound>* AudioManager::PlaySound(ESound soundKey, float volume, float delay, bool isLoop,
                                              bool isSetTimeStop, float timeStop) {
    auto* channel = GetFreeSoundChannel();
    if (!channel) return nullptr;
    auto clip = GetSoundAudioClip(soundKey);
    if (!clip) return nullptr;
    // Play takes the stop time before the delay, the reverse of this method's order. A timeStop of
    // 2 with a delay of 0.5 stops the sound 2.5 seconds after the call.
    channel->Play(soundKey, clip, volume, _isMuteSound, isLoop, isSetTimeStop, timeStop, delay);
    return channel;
}

bool AudioManager::IsSoundPlaying(ESound soundKey) {
    for (auto& c : _soundChannels)
        if (c->AudioKey == soundKey && c->IsPlay) return true;
    return false;
}

void AudioManager::StopSound(ESound soundKey) {
    // Matches are gathered first, so nothing that Stop sets off can disturb the walk over the
    // pool.
    std::vector<AudioChannel<ESound>*> matching;
    for (auto& c : _soundChannels)
        if (c->AudioKey == soundKey) matching.push_back(c.get());
    for (auto* c : matching) c->Stop();
}

void AudioManager::StopSound(const std::string& playKey) {
    for (auto& c : _soundChannels)
        if (c->PlayKey == playKey) {
            c->Stop();
            return;
        }
}

void AudioManager::StopAllSound() {
    for (auto& c : _soundChannels) c->Stop();
}

void AudioManager::PauseAllSounds() {
    // Paused channels keep IsPlay set, so they are not handed out again and still count as
    // playing. Their automatic stops pause with them, and sounds started afterwards are not
    // affected.
    for (auto& c : _soundChannels) c->Pause();
}

void AudioManager::ResumeAllSounds() {
    for (auto& c : _soundChannels) c->Resume();
}

}  // namespace Framework
