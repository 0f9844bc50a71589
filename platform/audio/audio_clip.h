#pragma once
// Sound assets: a clip (name and length in seconds) and a mixer group (a named output). Content
// makes them once and shares them: components hold std::shared_ptr to them.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds < 0 ? 0 : lengthSeconds) {}
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
    }
    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    static std::shared_ptr<AudioMixerGroup> Create(std::string name) {
        return std::make_shared<AudioMixerGroup>(std::move(name));
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
