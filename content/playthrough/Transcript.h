#pragma once
// Transcript: what a player would notice, one line each, stamped with the game time:
//   "[   12.350] screen HomeScreen shown"
// It watches the world at the end of every frame and reports the screens and popups shown and
// hidden, the scenes loaded, the level loaded and started, each step started and completed, the
// animations of the monster and of the level's other skeletons ("anim <object> <animation>"), the
// sounds, music and vibrations, the advertisements shown (and, verbose, loaded),
// the analytics and attribution events, and the saves of the player's record and of "done_ad".
// Verbose adds the engine's warning and error lines.
//
// It only reads: the UI manager's containers, the level loader's level, the SDKs' journals, the
// audio manager's channels, the device's vibrations and the preference store.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace content {

class Transcript : public engine::WorldSystem {
public:
    enum class Verbosity { Quiet, Normal, Verbose };

    explicit Transcript(engine::World& world);
    ~Transcript() override;

    // The transcript of a world (created on first use, silent until a sink is set).
    static Transcript& Of(engine::World& world) { return world.System<Transcript>(); }

    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void SetVerbosity(Verbosity v) { verbosity_ = v; }
    // Keeps every line (for tests).
    void SetKeepLines(bool keep) { keep_ = keep; }
    const std::vector<std::string>& lines() const { return lines_; }

    // A line of the runner's own ("level Tom won"), stamped like the others; shown even when quiet
    // unless evenWhenQuiet is false.
    void Note(const std::string& text, bool evenWhenQuiet = true);

    void OnPhase(engine::FramePhase phase) override;

    // "[   12.350] "
    static std::string Stamp(double gameTime);

private:
    void Emit(const std::string& text, bool quiet = false);
    void WatchScenes();
    void WatchViews();
    void WatchLevel();
    void WatchSteps();
    void OnLevelStartLogged(const std::string& levelId);
    void WatchAudio();
    void WatchDevice();
    void WatchSdks();
    void WatchSaves();

    engine::World& world_;
    std::function<void(const std::string&)> sink_;
    Verbosity verbosity_ = Verbosity::Normal;
    bool keep_ = false;
    std::vector<std::string> lines_;
    struct PendingLog;
    std::shared_ptr<PendingLog> pending_;
    int logListener_ = -1;

    std::vector<std::string> scenes_;
    std::map<std::string, bool> viewShowing_;
    engine::Ref<engine::Component> level_;
    bool levelStarted_ = false;
    bool levelCompleted_ = false;
    int stepIndex_ = 0;
    std::map<std::string, std::string> channelPlayKeys_;
    size_t vibrations_ = 0;
    size_t mediationEntries_ = 0, adNetworkEntries_ = 0, analyticsEvents_ = 0, attributionEvents_ = 0;
    std::map<std::string, std::string> savedValues_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace content
