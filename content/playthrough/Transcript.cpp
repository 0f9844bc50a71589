/*
 * Turns what changes in the running game into time-stamped text lines, mostly by comparing the
 * world at the end of a frame with what the frame before left. OnPhase drives the Watch methods,
 * and each holds a snapshot or a count of entries already seen, reports the difference through
 * Emit and then moves its state on. Log lines take another path: a listener queues them under a
 * lock until the frame ends. The level is looked up first, because start messages and step
 * progress are judged against it. Skeleton animations are written the moment they start, from an
 * event handler.
 */
#include "content/playthrough/Transcript.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "platform/device/android.h"
#include "platform/sdk/sdk.h"
#include "platform/skeleton/animation_state.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "src/framework/AudioManager/AudioManager.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/UI/Core/UIBase.h"
#include "src/shell/UI/Core/UIManager.h"
#include "src/steps/Loader/LevelLoader.h"

namespace content {

namespace {
std::string ShortName(const engine::Component& c) { return engine::TypeShortName(typeid(c)); }

// rfind with position 0 tests for a prefix only, so an entry that merely contains "Show" further
// on does not match.
bool IsShowCall(const std::string& entry) {
    return entry.rfind("Show", 0) == 0 || entry.rfind("Hide", 0) == 0;
}

Pelmora::LevelLoader* Loader() {
    // With no loader registered the cast passes the null on, so callers must check the result.
    return dynamic_cast<Pelmora::LevelLoader*>(ServiceLocator::Get<Pelmora::ILevelLoader>());
}
}  // namespace

// Log lines may arrive from the mediation SDK's thread: they wait here for the frame's end.
struct Transcript::PendingLog {
    std::mutex mutex;
    std::vector<engine::LogLine> lines;
};

Transcript::Transcript(engine::World& world) : world_(world), pending_(std::make_shared<PendingLog>()) {
    // The listener holds the queue itself and not the transcript, so a line arriving from another
    // thread during destruction still finds a live mutex and vector.
    std::shared_ptr<PendingLog> pending = pending_;
    logListener_ = engine::LogSink::AddListener([pending](const engine::LogLine& line) {
        std::lock_guard lock(pending->mutex);
        pending->lines.push_back(line);
    });
}

Transcript::~Transcript() {
    *alive_ = false;
    engine::LogSink::RemoveListener(logListener_);
}

std::string Transcript::Stamp(double gameTime) {
    char buf[32];
    // Pads to nine characters with three decimals, so 12.5 gives "[   12.500] " and the lines stay
    // aligned.
    std::snprintf(buf, sizeof buf, "[%9.3f] ", gameTime);
    return buf;
}

// The quiet flag marks a line that goes out even at Quiet verbosity; it does not silence it.
void Transcript::Emit(const std::string& text, bool quiet) {
    // The watchers advance their state even when their lines are dropped here, so raising the
    // verbosity later does not replay old changes.
    if (verbosity_ == Verbosity::Quiet && !quiet) return;
    std::string line = Stamp(world_.time()) + text;
    if (keep_) lines_.push_back(line);
    if (sink_) sink_(line);
}

void Transcript::Note(const std::string& text, bool evenWhenQuiet) { Emit(text, evenWhenQuiet); }

void Transcript::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame) return;
    std::vector<engine::LogLine> logs;
    {
        std::lock_guard lock(pending_->mutex);
        // Swapping keeps the lock short and leaves it released while lines are emitted: a sink
        // that logs would otherwise come back to the same mutex through the listener.
        logs.swap(pending_->lines);
    }
    // The queue is emptied before this return, so it cannot grow while nobody takes the output.
    // The snapshots stay as they were, and the first frame with an output reports the difference
    // from them.
    if (!sink_ && !keep_) return;
    // Must run before the log lines are handled: a new level clears levelStarted_, which would
    // wipe out a start message handled earlier in the same frame.
    WatchLevel();
    for (const engine::LogLine& line : logs) {
        // The prefix is 13 characters long, so "Start level: Tom" passes on "Tom".
        if (line.text.rfind("Start level: ", 0) == 0) OnLevelStartLogged(line.text.substr(13));
        else if (verbosity_ == Verbosity::Verbose && line.level != engine::LogLevel::Log)
            Emit(std::string(line.level == engine::LogLevel::Error ? "error " : "warning ") + line.text);
    }
    WatchScenes();
    WatchViews();
    WatchSteps();
    WatchAudio();
    WatchDevice();
    WatchSdks();
    WatchSaves();
}

// Scenes are compared by name, so two loaded scenes of one name count as one.
void Transcript::WatchScenes() {
    std::vector<std::string> now;
    for (engine::Scene* scene : world_.loadedScenes())
        if (scene && scene->isLoaded()) now.push_back(scene->name());
    for (const std::string& name : now)
        if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) Emit("scene " + name + " loaded");
    for (const std::string& name : scenes_)
        if (std::find(now.begin(), now.end(), name) == now.end()) Emit("scene " + name + " unloaded");
    scenes_ = std::move(now);
}

void Transcript::WatchViews() {
    auto* ui = dynamic_cast<UIManager*>(ServiceLocator::Get<IUIManager>());
    if (!ui) return;
    std::map<std::string, bool> now;
    auto scan = [&](engine::Transform* container, const char* kind) {
        if (!container) return;
        for (engine::Transform* child : container->children()) {
            auto* view = child->gameObject().GetComponent<UIBase>();
            // A view waiting to be destroyed is left out of the snapshot, so it is reported as
            // released in this frame if it was showing.
            if (!view || child->gameObject().IsDestroyPending()) continue;
            now[std::string(kind) + " " + ShortName(*view)] = view->IsShowing();
        }
    };
    scan(ui->_screenContainer.get(), "screen");
    scan(ui->_popupContainer.get(), "popup");
    for (auto& [name, showing] : now) {
        auto it = viewShowing_.find(name);
        // A view not seen before counts as hidden, so one created hidden gives no line until it
        // shows.
        bool was = it != viewShowing_.end() && it->second;
        if (showing != was) Emit(name + (showing ? " shown" : " hidden"));
    }
    for (auto& [name, showing] : viewShowing_)
        if (!now.count(name) && showing) Emit(name + " released");
    viewShowing_ = std::move(now);
}

void Transcript::WatchLevel() {
    Pelmora::LevelLoader* loader = Loader();
    Pelmora::LevelController* level = loader ? loader->currentLevel() : nullptr;
    if (level == level_.get()) return;
    level_ = engine::Ref<engine::Component>(level);
    levelStarted_ = false;
    levelCompleted_ = false;
    stepIndex_ = 0;
    if (!level) return;
    const auto& row = loader->currentLevelConfig();
    Emit("level " + (row ? row->LevelId : std::string("?")) + " loaded");
    // The monster and every other skeleton of the level (a claw, a tool's own skeleton).
    for (spine::SkeletonAnimation* skeleton : level->gameObject().GetComponentsInChildren<spine::SkeletonAnimation>(true)) {
        // The handler stays on the skeleton and may outlive the transcript. The weak pointer
        // expires with alive_, and the handler then does nothing instead of using a dangling this.
        std::weak_ptr<bool> alive = alive_;
        std::string who = skeleton->gameObject().name();
        skeleton->AnimationState().Start += [this, alive, who](spine::TrackEntry& entry) {
            if (alive.lock()) Emit("anim " + who + " " + entry.Animation().Name());
        };
    }
}

void Transcript::WatchSteps() {
    auto* level = dynamic_cast<Pelmora::LevelController*>(level_.get());
    if (!level || !levelStarted_) return;
    auto stepName = [&](int i) -> std::string {
        if (i < 0 || i >= static_cast<int>(level->_steps.size())) return "?";
        const auto& step = level->_steps[static_cast<size_t>(i)];
        return step ? ShortName(*step) : std::string("?");
    };
    const int count = static_cast<int>(level->_steps.size());
    const int index = level->currentStepIndex();
    // Catches up one step at a time when several finish within a frame: going from 0 to 2 writes 0
    // completed, 1 started, 1 completed, 2 started. After the last step only the completion is
    // written.
    for (; stepIndex_ < index; ++stepIndex_) {
        Emit("step " + std::to_string(stepIndex_) + " completed (" + stepName(stepIndex_) + ")");
        if (stepIndex_ + 1 < count)
            Emit("step " + std::to_string(stepIndex_ + 1) + " started (" + stepName(stepIndex_ + 1) + ")");
    }
    if (level->isCompleted() && !levelCompleted_) {
        levelCompleted_ = true;
        Emit("level " + level->levelId() + " complete");
    }
}

void Transcript::OnLevelStartLogged(const std::string& levelId) {
    auto* level = dynamic_cast<Pelmora::LevelController*>(level_.get());
    Emit("level " + levelId + " started");
    // A repeated start message for the same level is still written, but must not rewind the step
    // count, or finished steps would be reported again.
    if (!level || levelStarted_) return;
    levelStarted_ = true;
    stepIndex_ = 0;
    if (!level->_steps.empty() && level->_steps.front())
        Emit("step 0 started (" + ShortName(*level->_steps.front()) + ")");
}

void Transcript::WatchAudio() {
    auto* audio = dynamic_cast<Framework::AudioManager*>(ServiceLocator::Get<Framework::IAudioManager>());
    if (!audio) return;
    for (const auto& channel : audio->soundChannels()) {
        std::string& last = channelPlayKeys_[channel->ChannelId];
        // A sound lasting many frames keeps its PlayKey, so it gives one line; a new key on the
        // channel marks a new play.
        if (channel->IsPlay && channel->PlayKey != last) {
            Emit("sound " + Framework::EnumHelper::ToString(channel->AudioKey) + (audio->IsMuteSound() ? " (muted)" : ""));
        }
        last = channel->PlayKey;
    }
    for (const auto& channel : audio->musicChannels()) {
        std::string& last = channelPlayKeys_[channel->ChannelId];
        if (channel->IsPlay && channel->PlayKey != last)
            Emit("music " + Framework::EnumHelper::ToString(channel->AudioKey) + (audio->IsMuteMusic() ? " (muted)" : ""));
        // A stop is written only if the channel still holds the key last reported as playing.
        if (!channel->IsPlay && !last.empty() && channel->PlayKey == last)
            Emit("music " + Framework::EnumHelper::ToString(channel->AudioKey) + " stopped");
        // Clearing the key on a stop makes the stop appear once and lets the same key be reported
        // again if it resumes.
        last = channel->IsPlay ? channel->PlayKey : std::string();
    }
}

void Transcript::WatchDevice() {
    auto* device = world_.FindSystem<engine::SimulatedAndroid>();
    if (!device) return;
    const auto& all = device->Vibrations();
    for (; vibrations_ < all.size(); ++vibrations_) Emit("vibrate " + std::to_string(all[vibrations_]) + " ms");
}

void Transcript::WatchSdks() {
    auto* sdks = world_.FindSystem<sdk::SdkSystem>();
    if (!sdks) return;
    auto journal = [&](sdk::Journal& j, size_t& seen, const char* who) {
        // Only the entries since the last frame are copied: the journals grow all game long.
        for (const std::string& e : j.EntriesFrom(seen)) {
            // Filtered entries are counted too; otherwise they would be fetched again every frame.
            ++seen;
            if (IsShowCall(e) || verbosity_ == Verbosity::Verbose) Emit(std::string("ad ") + who + " " + e);
        }
    };
    journal(sdks->mediation.journal(), mediationEntries_, "max");
    journal(sdks->adNetwork.journal(), adNetworkEntries_, "gam");

    for (const sdk::AnalyticsSdk::Event& e : sdks->analytics.EventsFrom(analyticsEvents_)) {
        ++analyticsEvents_;
        std::ostringstream line;
        line << "analytics " << e.name;
        for (const auto& p : e.parameters) {
            line << ' ' << p.name << '=';
            // Parameter values are a variant, so each is printed by the stream operator of the
            // type it holds.
            std::visit([&](const auto& v) { line << v; }, p.value);
        }
        Emit(line.str());
    }
    for (const std::string& name : sdks->attribution.EventNamesFrom(attributionEvents_)) {
        ++attributionEvents_;
        Emit("attribution " + name);
    }
}

void Transcript::WatchSaves() {
    auto* prefs = world_.FindSystem<engine::PrefsStore>();
    if (!prefs) return;
    for (const char* key : {"UserData", "done_ad"}) {
        const engine::PrefsStore::Value* v = prefs->Find(key);
        std::string text;
        if (v) {
            if (auto* s = std::get_if<std::string>(v)) text = *s;
            else if (auto* i = std::get_if<int>(v)) text = std::to_string(*i);
            else text = std::to_string(std::get<float>(*v));
        }
        auto it = savedValues_.find(key);
        const bool had = it != savedValues_.end();
        if (!v) {
            // Forgetting a removed key means that saving the same text again later is reported as
            // a new save.
            if (had) savedValues_.erase(it);
            continue;
        }
        // The stored text is compared before decoding, so an unchanged save costs no decoding.
        if (had && it->second == text) continue;
        savedValues_[key] = text;
        std::string shown = text;
        if (std::string(key) == "UserData") {
            // Decoding serves the display only; if the Base64 or the UTF-8 step fails, the stored
            // text is shown as it is.
            if (auto bytes = engine::Base64::Decode(text))
                if (auto json = engine::Utf8::GetString(*bytes)) shown = *json;
        }
        Emit(std::string("save ") + key + " " + shown);
    }
}

}  // namespace content
