// pelmora: boots the game from its boot scene, as a phone would, and plays it headless.
//
// By default, from a fresh save, it taps the first unlocked tile of the home screen, plays that
// level's playthrough to the win popup, presses next, and so on through every level of the table;
// then it goes home. It prints what a player would notice, one line each, stamped with the game
// time, and a summary: the levels won and the bonus offers that fell back to a decline because
// their rewarded advertisement did not reward. It exits with 1 when a level cannot be finished,
// 2 on a bad option.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content/boot/GameContent.h"
#include "content/playthrough/AdScripts.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "content/playthrough/Transcript.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Data/IDataManager.h"
#include "src/shell/Data/UserData.h"

namespace {

// Runs the game from the command line and turns the outcome into an exit code. Parse fills an
// Options, which main copies into the world settings, the transcript and the ad script before the
// game is installed and started. From then on a PlaythroughRunner drives the world, and main only
// decides which rows of the level table to play, in what order. The first failure leaves its text
// in one string, which stops the loop and sets the exit code. Once the runner exists, each way out
// of main calls finish first, so a summary is printed for failed runs too.
constexpr float kDt = 1.0f / 60.0f;

// The initial values are the settings of a run without options. PrintHelp repeats several of them
// as plain text, so a changed default has to be changed there too.
struct Options {
    // Empty means no level was asked for, and main then starts from the first unlocked one.
    std::optional<std::string> level;
    bool keepSave = false;
    std::string dataPath = "pelmora-data";
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string deviceId = "sim-device-0001";
    uint64_t seed = 12345;
    content::AdScript ads = content::AdScript::Healthy;
    bool adsTestMode = false;
    content::Transcript::Verbosity verbosity = content::Transcript::Verbosity::Normal;
    float timeout = 30;
};

void PrintHelp() {
    std::cout <<
        "Usage: pelmora [options]\n"
        "Boots Pelmora headless and plays every level of the level table from the first unlocked one.\n"
        "\n"
        "  --level ID          play only the level ID (tapping its tile on the home screen)\n"
        "  --keep-save         keep the saved player data of the data folder (default: a fresh save)\n"
        "  --reset-save        start from a fresh save (the default)\n"
        "  --data DIR          the persistent data folder (default: pelmora-data)\n"
        "  --screen WxH        the screen size in pixels (default: 1080x1920)\n"
        "  --device-id ID      the device's unique identifier (default: sim-device-0001)\n"
        "  --seed N            the world's random seed (default: 12345)\n"
        "  --ads MODE          seeds the advertisement networks with a script: healthy (every load\n"
        "                      fills in 0.3 s; the default), nofill (no load fills), slow (loads take\n"
        "                      5 s, so the app-open ad misses the loading screen) or failshow (the\n"
        "                      mediation network's advertisements fail to display); a bonus offer\n"
        "                      whose rewarded advertisement does not reward is declined instead\n"
        "  --ads-test-mode     the advertising facade's test mode (no advertisement is shown)\n"
        "  --timeout S         the longest wait for one gesture or screen, in seconds (default: 30)\n"
        "  -q, --quiet         print only the levels' results and the summary\n"
        "  -v, --verbose       also print every SDK call and the engine's warnings and errors\n"
        "  -h, --help          this text\n";
}

// Reads the arguments from left to right, so of two options that set the same field the later one
// wins: --keep-save --reset-save gives a fresh save. A bad option prints its message to standard
// error and returns nothing, which main turns into exit code 2. Help ends the process from inside
// this function, before any world exists.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    // Takes i by reference so that the loop skips the value it consumes: for --seed 7 at i = 1 it
    // returns argv[2] and leaves i at 2, and the loop goes on at 3.
    auto value = [&](int& i, const char* name) -> std::optional<std::string> {
        if (i + 1 >= argc) {
            std::cerr << "pelmora: " << name << " needs a value\n";
            return std::nullopt;
        }
        return std::string(argv[++i]);
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            PrintHelp();
            std::exit(0);
        } else if (a == "--level") {
            auto v = value(i, "--level");
            if (!v) return std::nullopt;
            o.level = *v;
        } else if (a == "--keep-save") {
            o.keepSave = true;
        } else if (a == "--reset-save") {
            o.keepSave = false;
        } else if (a == "--data") {
            auto v = value(i, "--data");
            if (!v) return std::nullopt;
            o.dataPath = *v;
        } else if (a == "--screen") {
            auto v = value(i, "--screen");
            if (!v) return std::nullopt;
            int w = 0, h = 0;
            // Both numbers must be read and be positive: 1080 alone yields one conversion and
            // 0x1920 yields a zero width, so both are refused.
            if (std::sscanf(v->c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                std::cerr << "pelmora: --screen wants WIDTHxHEIGHT, as 1080x1920\n";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else if (a == "--device-id") {
            auto v = value(i, "--device-id");
            if (!v) return std::nullopt;
            o.deviceId = *v;
        } else if (a == "--seed") {
            auto v = value(i, "--seed");
            if (!v) return std::nullopt;
            // stoull throws both for text that does not start with a number and for one too large
            // for its type; the two exceptions derive from std::exception, so one handler covers
            // them.
            try {
                o.seed = std::stoull(*v);
            } catch (const std::exception&) {
                std::cerr << "pelmora: --seed wants a number\n";
                return std::nullopt;
            }
        } else if (a == "--ads") {
            auto v = value(i, "--ads");
            if (!v) return std::nullopt;
            std::optional<content::AdScript> script = content::ParseAdScript(*v);
            if (!script) {
                std::cerr << "pelmora: --ads is healthy, nofill, slow or failshow\n";
                return std::nullopt;
            }
            o.ads = *script;
        } else if (a == "--ads-test-mode") {
            o.adsTestMode = true;
        } else if (a == "--timeout") {
            auto v = value(i, "--timeout");
            if (!v) return std::nullopt;
            try {
                o.timeout = std::stof(*v);
            } catch (const std::exception&) {
                std::cerr << "pelmora: --timeout wants a number of seconds\n";
                return std::nullopt;
            }
        } else if (a == "-q" || a == "--quiet") {
            o.verbosity = content::Transcript::Verbosity::Quiet;
        } else if (a == "-v" || a == "--verbose") {
            o.verbosity = content::Transcript::Verbosity::Verbose;
        } else {
            std::cerr << "pelmora: unknown option " << a << " (try --help)\n";
            return std::nullopt;
        }
    }
    return o;
}

// The first unlocked level of the table, in table order (the tile a player taps first).
std::optional<size_t> FirstUnlocked(const std::vector<content::LevelEntry>& levels) {
    // Looks the player data up through the service locator, so it is called after the home screen
    // has been reached.
    IDataManager* data = ServiceLocator::Get<IDataManager>();
    UserData* user = data ? data->GetData<UserData>().get() : nullptr;
    // Without player data the first row counts as unlocked. Nothing is returned only when the
    // table is empty or every row is locked.
    for (size_t i = 0; i < levels.size(); ++i)
        if (!user || user->IsLevelUnlocked(levels[i].id)) return i;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) return 2;
    const Options& o = *parsed;
    const auto wallStart = std::chrono::steady_clock::now();

    // Removes the whole folder given by --data, with everything in it, before the world is given
    // that path. The error_code overload keeps a failed removal from throwing.
    if (!o.keepSave) {
        std::error_code ec;
        std::filesystem::remove_all(o.dataPath, ec);
    }

    engine::WorldSettings settings;
    settings.persistentDataPath = o.dataPath;
    settings.deviceUniqueIdentifier = o.deviceId;
    settings.screenWidth = o.screenWidth;
    settings.screenHeight = o.screenHeight;
    // The safe area covers the full screen, so the layout sees no notch or rounded corners.
    settings.safeArea = {0, 0, static_cast<float>(o.screenWidth), static_cast<float>(o.screenHeight)};
    settings.randomSeed = o.seed;
    engine::World world(settings);

    // The verbosity and the sink are set before the game is installed, so that lines noted during
    // boot are already filtered and printed.
    content::Transcript& transcript = content::Transcript::Of(world);
    transcript.SetVerbosity(o.verbosity);
    transcript.SetSink([](const std::string& line) { std::cout << line << '\n'; });

    // Applied before the game starts, so that advertisement loads made during boot already follow
    // the script.
    content::ApplyAdScript(world, o.ads);
    content::GameSettings game;
    game.adsTestMode = o.adsTestMode;
    // The indexes in order refer to this copy, taken from the same settings the game is installed
    // with.
    const std::vector<content::LevelEntry> levels = game.levels;
    content::InstallGame(world, game);
    transcript.Note("boot: scene " + content::kBootSceneName);
    content::StartGame(world);

    content::PlaythroughRunner run(world, kDt);
    run.timeout = o.timeout;
    int won = 0;
    int attempted = 0;
    int exitCode = 0;
    std::string failure;

    // Captures by reference, so the summary shows the counts at the time of the call. The quit
    // message goes out first, which puts anything the game notes on quitting ahead of the summary.
    auto finish = [&] {
        world.SendApplicationQuit();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        char summary[256];
        std::snprintf(summary, sizeof summary,
                      "summary: %d of %d levels won, %d offers fell back to a decline, %lld frames, %.3f s of game "
                      "time, %.3f s of wall time",
                      won, attempted, run.offersDeclinedForNoReward(), static_cast<long long>(world.frameCount()),
                      world.time(), wall);
        transcript.Note(summary);
        std::cout.flush();
    };

    if (auto r = run.WaitForHome(); !r) {
        transcript.Note("FAILED " + r.error);
        finish();
        return 1;
    }

    std::vector<size_t> order;
    if (o.level) {
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i].id == *o.level) order.push_back(i);
        if (order.empty()) {
            transcript.Note("FAILED the level table has no level '" + *o.level + "'");
            finish();
            return 1;
        }
    } else if (auto first = FirstUnlocked(levels)) {
        // Takes every later row, locked or not: with five rows and the first unlocked at index 2,
        // the order is 2, 3, 4.
        for (size_t i = *first; i < levels.size(); ++i) order.push_back(i);
    }
    // Reached only without --level, since an unknown ID has already returned 1. Having nothing to
    // play is not a failure.
    if (order.empty()) {
        transcript.Note("the level table has no level to play");
        finish();
        return 0;
    }

    for (size_t k = 0; k < order.size(); ++k) {
        const content::LevelEntry& level = levels[order[k]];
        // Counted before anything can fail, so a run that breaks on its third level reports 2 of
        // 3.
        ++attempted;
        if (!level.playthrough) {
            failure = "Level '" + level.id + "' ships no playthrough";
            break;
        }
        // Only the first level is opened from its tile; the later ones are opened by Next on the
        // win popup before them.
        if (k == 0) {
            if (auto r = run.TapLevelTile(level.id); !r) {
                failure = r.error;
                break;
            }
        }
        if (auto r = run.PlayLevel(level.id, level.playthrough()); !r) {
            failure = r.error;
            break;
        }
        // The win counts before the popup is answered, so a popup that fails still leaves the
        // level among those won, while the exit code becomes 1.
        ++won;
        transcript.Note("level " + level.id + " won");
        const bool last = k + 1 == order.size();
        // Home after the last level is what lets the wait for the home screen below succeed. A run
        // with one level chooses it straight away.
        auto choice = last ? content::PlaythroughRunner::WinChoice::Home : content::PlaythroughRunner::WinChoice::Next;
        if (auto r = run.ChooseOnWinPopup(choice); !r) {
            failure = r.error;
            break;
        }
    }
    // Skipped after a failure, so that the first error is kept and no time is spent waiting for a
    // screen that may not come.
    if (failure.empty()) {
        if (auto r = run.WaitForHome(); !r) failure = r.error;
    }
    if (!failure.empty()) {
        transcript.Note("FAILED " + failure);
        exitCode = 1;
    }
    finish();
    return exitCode;
}
