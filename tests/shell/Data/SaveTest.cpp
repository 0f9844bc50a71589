// The data service and the player's data: both back ends, restarts, unreadable records and cut saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/storage/write_fault.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Data/DataManager.h"
#include "src/shell/Data/UserData.h"

namespace {

namespace fs = std::filesystem;
using engine::Bytes;

// Member order and the absence of spaces matter, since the tests compare stored text with this
// character by character. Tom is unlocked because it is the first row of the table that Game
// builds.
const std::string kNewPlayerJson =
    R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["Tom"],"CompletedLevels":[]})";

// Counts what reaches the back end, to tell "stored at once" from "stored nothing".
class CountingDataManager : public DataManager {
public:
    // Counts attempts, failed writes included, because it goes up before the base class does the
    // work.
    int saves = 0;
    bool SaveText(const std::string& key, const std::string& json) override {
        ++saves;
        return DataManager::SaveText(key, json);
    }
};

// Applying the same key twice gives the input back, so this one helper both scrambles planted
// files and reads stored ones. The key repeats over its UTF-8 bytes, not its characters: with the
// 15-byte "sim-device-0001", byte 15 uses k[0] again. The key must not be empty when there are
// bytes to process, as the index is taken modulo its length.
Bytes Xor(Bytes bytes, const std::string& key) {
    Bytes k = engine::Utf8::GetBytes(key);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= k[i % k.size()];
    return bytes;
}

// One run of the game on a data folder: boot object with the data service and the player's data.
struct Game {
    // Owns the boot object and its components; data and user below point into it and are valid
    // only while it lives.
    std::unique_ptr<engine::World> world;
    CountingDataManager* data = nullptr;
    UserData* user = nullptr;

    // Registering the service makes it load and store, so the save type, holder list and level
    // table are set first. Passing start as false leaves the service unregistered, so a test can
    // plant a stored record and then call Start itself.
    Game(const engine::WorldSettings& settings, ESaveType type, bool start = true) {
        world = std::make_unique<engine::World>(settings);
        auto* go = engine::GameObject::Create(*world, "Data");
        data = go->AddComponent<CountingDataManager>();
        user = go->AddComponent<UserData>();
        user->LevelConfig = std::make_shared<Pelmora::LevelConfigSO>();
        // Each row's index is the table size before the row is added, giving Tom 0, Doll2 1 and
        // Sun 2; the tests that unlock the next level depend on this order.
        for (const char* id : {"Tom", "Doll2", "Sun"})
            user->LevelConfig->Levels.push_back({static_cast<int>(user->LevelConfig->Levels.size()), id, nullptr, "", "", {}});
        data->SaveType = type;
        data->GameDatasList = {engine::Ref<GameData>(user)};
        if (start) Start();
    }
    void Start() { ServiceLocator::Register<IDataManager>(data); }
    // The body runs before the world member is destroyed, so the locator does not keep a pointer
    // to a dead service. No quit event is sent, so leaving a Game's scope can stand for a killed
    // process.
    ~Game() { ServiceLocator::Clear(); }
    std::string SaveFile() const { return world->settings().persistentDataPath + "/Save/UserData"; }
    std::string Pref(const std::string& key) const { return engine::PlayerPrefs::GetString(key); }
};

class SaveTest : public ::testing::Test {
protected:
    engine::WorldSettings settings;
    void SetUp() override {
        static int n = 0;
        // The process id and a counter give each test its own folder, also when test processes run
        // side by side.
        settings.persistentDataPath =
            (fs::temp_directory_path() / ("pelmora-save-" + std::to_string(::getpid()) + "-" + std::to_string(n++))).string();
        fs::remove_all(settings.persistentDataPath);
    }
    void TearDown() override { fs::remove_all(settings.persistentDataPath); }
};

std::string Decoded(const std::string& base64) {
    auto bytes = engine::Base64::Decode(base64);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<not base64>";
}

TEST_F(SaveTest, NewPlayerIsStoredAsBase64OfTheCompactRecordInThePreferences) {
    Game game(settings, ESaveType::PreferenceStore);
    EXPECT_EQ(Decoded(game.Pref("UserData")), kNewPlayerJson);
    EXPECT_EQ(game.data->saves, 2);  // the first-level rule, then the start loop
    // The preference back end must not create the folder that the file back end uses.
    EXPECT_FALSE(engine::Files::DirectoryExists(settings.persistentDataPath + "/Save"));
    // The store reached the disk at once.
    auto file = engine::Files::ReadAllText(settings.persistentDataPath + "/prefs.json");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find(game.Pref("UserData")), std::string::npos);
}

TEST_F(SaveTest, BothBackEndsStoreAndRestartLoadTheSameRecord) {
    struct Case {
        const char* name;
        ESaveType type;
        std::string deviceId;
        bool editor;
    };
    // The multi-byte id checks that scrambling works on the key's UTF-8 bytes, and the editor case
    // that the file stays plain there.
    const std::vector<Case> cases = {
        {"preferences", ESaveType::PreferenceStore, "sim-device-0001", false},
        {"file, multi-byte device id", ESaveType::File, "appareil-\xC3\xA9t\xC3\xA9-\xE2\x9C\x93-\xF0\x9F\x8E\xAE", false},
        {"file inside the editor", ESaveType::File, "sim-device-0001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiping the folder makes each case begin as a new player instead of loading the previous
        // case's record.
        fs::remove_all(settings.persistentDataPath);
        settings.deviceUniqueIdentifier = c.deviceId;
        settings.isEditor = c.editor;
        std::string stored;
        {
            engine::LogCapture capture;
            Game game(settings, c.type);
            game.user->SaveLevelCompletion("Tom");
            game.user->UnlockNextLevel("Tom");
            // A change made directly on Data stores nothing by itself; the pause that follows
            // writes it.
            game.user->Data.IsMusicOn = false;
            game.world->SendApplicationPause(true);
            if (c.type == ESaveType::File) {
                EXPECT_EQ(capture.Logs(), (std::vector<std::string>{"save path : " + settings.persistentDataPath + "/Save"}));
                auto bytes = engine::Files::ReadAllBytes(game.SaveFile());
                ASSERT_TRUE(bytes);
                // Unscrambling with the test's own Xor, not the service's code, fixes the format
                // on disk as well as the round trip.
                Bytes plain = c.editor ? *bytes : Xor(*bytes, c.deviceId);
                stored = std::string(plain.begin(), plain.end());
                if (!c.editor) {
                    EXPECT_NE(std::string(bytes->begin(), bytes->end()), stored);
                }
            } else {
                stored = Decoded(game.Pref("UserData"));
            }
            EXPECT_EQ(stored,
                      R"({"IsVibrationOn":true,"IsMusicOn":false,"IsSoundOn":true,"UnlockedLevel":["Tom","Doll2"],"CompletedLevels":["Tom"]})");
            EXPECT_TRUE(capture.Errors().empty());
        }
        engine::LogCapture capture;
        Game again(settings, c.type);
        EXPECT_FALSE(again.user->Data.IsMusicOn);
        EXPECT_EQ(again.user->Data.UnlockedLevel, (std::vector<std::string>{"Tom", "Doll2"}));
        EXPECT_EQ(again.user->Data.CompletedLevels, (std::vector<std::string>{"Tom"}));
        EXPECT_EQ(again.data->saves, 1);  // loaded, then stored once more by the start loop
        EXPECT_TRUE(capture.Errors().empty());
    }
}

TEST_F(SaveTest, FirstTimeProgressStoresAtOnceAndRepeatsStoreNothing) {
    Game game(settings, ESaveType::File);
    struct Step {
        const char* what;
        std::function<void(UserData&)> act;
        int stores;
    };
    // The steps share one Game and build on each other, so their order matters. Tom's successor is
    // Doll2, at index 1, and unlocking it a second time stores nothing; Sun is the last row, so
    // there is no next level to unlock.
    const std::vector<Step> steps = {
        {"complete Tom", [](UserData& u) { u.SaveLevelCompletion("Tom"); }, 1},
        {"complete Tom again", [](UserData& u) { u.SaveLevelCompletion("Tom"); }, 0},
        {"unlock after Tom", [](UserData& u) { u.UnlockNextLevel("Tom"); }, 1},
        {"unlock Doll2 again", [](UserData& u) { u.UnlockLevel("Doll2"); }, 0},
        {"unlock Tom (the first, already unlocked)", [](UserData& u) { u.UnlockLevel("Tom"); }, 0},
        {"unlock after the last level", [](UserData& u) { u.UnlockNextLevel("Sun"); }, 0},
        {"pause false", [&](UserData&) { game.world->SendApplicationPause(false); }, 0},
        {"pause true", [&](UserData&) { game.world->SendApplicationPause(true); }, 1},
        {"quit", [&](UserData&) { game.world->SendApplicationQuit(); }, 1},
    };
    for (const Step& s : steps) {
        // Taking the difference leaves out the stores made at start-up and by earlier steps.
        int before = game.data->saves;
        s.act(*game.user);
        EXPECT_EQ(game.data->saves - before, s.stores) << s.what;
    }
    EXPECT_EQ(game.user->Data.UnlockedLevel, (std::vector<std::string>{"Tom", "Doll2"}));
    EXPECT_TRUE(game.user->IsLevelCompleted("Tom"));
    EXPECT_FALSE(game.user->IsLevelUnlocked("Sun"));
}

TEST_F(SaveTest, UnlockNextLevelOfAnUnknownIdLogsOnceAndChangesNothing) {
    Game game(settings, ESaveType::PreferenceStore);
    // Capturing begins after start-up, so the single expected error is the level table's own
    // message for the failed lookup; UnlockNextLevel adds none.
    engine::LogCapture capture;
    int before = game.data->saves;
    game.user->UnlockNextLevel("Nobody");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Level with ID Nobody not found. Returning null."}));
    EXPECT_EQ(game.data->saves, before);
    EXPECT_EQ(game.user->Data.UnlockedLevel, (std::vector<std::string>{"Tom"}));
}

TEST_F(SaveTest, LoadedRecordWithoutTheFirstLevelGetsItBackAndIsStored) {
    {
        // The record has to be in the preferences before Start, because that is when the service
        // loads.
        Game game(settings, ESaveType::PreferenceStore, false);
        engine::PlayerPrefs::SetString(
            "UserData", engine::Base64::Encode(std::string(
                            R"({"IsVibrationOn":false,"IsMusicOn":true,"IsSoundOn":false,"UnlockedLevel":["Sun"],"CompletedLevels":["Sun"]})")));
        game.Start();
        // The missing first level is added at the end, behind the loaded Sun, not at the front.
        EXPECT_EQ(game.user->Data.UnlockedLevel, (std::vector<std::string>{"Sun", "Tom"}));
        EXPECT_FALSE(game.user->Data.IsVibrationOn);
        // One store comes from the first-level rule and one from the start loop; a loaded record
        // that already has the first level causes just the second.
        EXPECT_EQ(game.data->saves, 2);
        EXPECT_EQ(Decoded(game.Pref("UserData")),
                  R"({"IsVibrationOn":false,"IsMusicOn":true,"IsSoundOn":false,"UnlockedLevel":["Sun","Tom"],"CompletedLevels":["Sun"]})");
    }
}

// Every unreadable record: a new player's record, the bad bytes kept beside the save, one error.
TEST_F(SaveTest, UnreadableRecordsAreKeptAsideAndANewRecordStarts) {
    const std::string device = "sim-device-0001";
    auto scrambled = [&](const std::string& text) { return Xor(engine::Utf8::GetBytes(text), device); };
    struct Case {
        const char* name;
        ESaveType type;
        Bytes stored;  // file bytes, or the preference text
        const char* reason;
    };
    const std::string good = kNewPlayerJson;
    // Forty characters cut the record right after the quote that opens IsSoundOn, so the JSON is
    // incomplete. In the UTF-8 case 0xC3 needs a continuation byte after it, and 0x28 is not one.
    // The other device's file fails as a record, not as UTF-8: the text and both keys are ASCII,
    // and XOR of values below 0x80 stays below 0x80.
    const std::vector<Case> cases = {
        {"empty file", ESaveType::File, {}, "it is empty"},
        {"truncated file", ESaveType::File, scrambled(good.substr(0, 40)), "it is not a record"},
        {"invalid UTF-8", ESaveType::File, Xor(Bytes{'{', 0xC3, 0x28, '}'}, device), "it is not UTF-8"},
        {"JSON that is no record", ESaveType::File, scrambled(R"({"IsMusicOn":"yes"})"), "it is not a record"},
        {"another device's file", ESaveType::File, Xor(engine::Utf8::GetBytes(good), "other-phone-77"),
         "it is not a record"},
        {"empty preference", ESaveType::PreferenceStore, {}, "it is empty"},
        {"malformed Base64", ESaveType::PreferenceStore, engine::Utf8::GetBytes("eyJJc1Zp*==="), "it is not Base64"},
        {"preference not UTF-8", ESaveType::PreferenceStore, engine::Utf8::GetBytes(engine::Base64::Encode(Bytes{0xFF, 0xFE})),
         "it is not UTF-8"},
        {"preference JSON array", ESaveType::PreferenceStore, engine::Utf8::GetBytes(engine::Base64::Encode(std::string("[1,2]"))),
         "it is not a record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(settings.persistentDataPath);
        settings.deviceUniqueIdentifier = device;
        // Start is held back so that the bad record is in place when the service first loads.
        Game game(settings, c.type, false);
        if (c.type == ESaveType::File) ASSERT_TRUE(engine::Files::WriteAllBytes(game.SaveFile(), c.stored));
        else engine::PlayerPrefs::SetString("UserData", std::string(c.stored.begin(), c.stored.end()));
        engine::LogCapture capture;
        game.Start();
        EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Saved data 'UserData' cannot be read (" +
                                                              std::string(c.reason) +
                                                              "); it is kept as 'UserData.corrupt' and a new record is started."}));
        EXPECT_EQ(game.user->Data.UnlockedLevel, (std::vector<std::string>{"Tom"}));
        EXPECT_TRUE(game.user->Data.IsSoundOn);
        if (c.type == ESaveType::File) {
            // The kept copy must equal the planted bytes exactly, still scrambled, while the file
            // under the normal name unscrambles to a new player's record.
            EXPECT_EQ(engine::Files::ReadAllBytes(game.SaveFile() + ".corrupt"), c.stored);
            auto now = engine::Files::ReadAllBytes(game.SaveFile());
            ASSERT_TRUE(now);
            Bytes plain = Xor(*now, device);
            EXPECT_EQ(std::string(plain.begin(), plain.end()), good);
        } else {
            EXPECT_EQ(game.Pref("UserData.corrupt"), std::string(c.stored.begin(), c.stored.end()));
            EXPECT_EQ(Decoded(game.Pref("UserData")), good);
        }
    }
}

TEST_F(SaveTest, AnEntryOfAnotherKindIsKeptAsideAsItIs) {
    Game game(settings, ESaveType::PreferenceStore, false);
    // An integer under the key has no text to decode. The copy keeps its kind, so it reads back
    // through GetInt as 7.
    engine::PlayerPrefs::SetInt("UserData", 7);
    engine::LogCapture capture;
    game.Start();
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Saved data 'UserData' cannot be read (it is not a text); it is kept "
                                                          "as 'UserData.corrupt' and a new record is started."}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData.corrupt"), 7);
    EXPECT_EQ(Decoded(game.Pref("UserData")), kNewPlayerJson);
}

TEST_F(SaveTest, AnEarlierCopyKeptAsideIsNeverReplaced) {
    Game game(settings, ESaveType::File, false);
    // With .corrupt already taken, the newly rejected file goes to .corrupt.2, and both texts
    // survive.
    ASSERT_TRUE(engine::Files::WriteAllText(game.SaveFile() + ".corrupt", "older"));
    ASSERT_TRUE(engine::Files::WriteAllText(game.SaveFile(), "newer"));
    engine::LogCapture capture;
    game.Start();
    EXPECT_EQ(engine::Files::ReadAllText(game.SaveFile() + ".corrupt"), "older");
    EXPECT_EQ(engine::Files::ReadAllText(game.SaveFile() + ".corrupt.2"), "newer");
    ASSERT_EQ(capture.Errors().size(), 1u);
}

TEST_F(SaveTest, DeviceWithoutAnIdKeepsItsFilePlainWithOneWarning) {
    settings.deviceUniqueIdentifier = "";
    engine::LogCapture capture;
    {
        Game game(settings, ESaveType::File);
        game.user->SaveLevelCompletion("Tom");
        // Compared as it lies on disk, without Xor, since no scrambling is done here.
        EXPECT_EQ(engine::Files::ReadAllText(game.SaveFile()),
                  R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["Tom"],"CompletedLevels":["Tom"]})");
        // Three stores have run by now, two at start-up and one for Tom, yet the warning appears
        // once.
        EXPECT_EQ(capture.Warnings(),
                  (std::vector<std::string>{"The device has no unique identifier; save files are kept unscrambled."}));
    }
    Game again(settings, ESaveType::File);
    EXPECT_TRUE(again.user->IsLevelCompleted("Tom"));
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndGoesNoFurther) {
    // A plain file where the save folder should be: nothing can be written under it.
    fs::create_directories(settings.persistentDataPath);
    ASSERT_TRUE(engine::Files::WriteAllText(settings.persistentDataPath + "/Save", "not a folder"));
    engine::LogCapture capture;
    Game game(settings, ESaveType::File);
    EXPECT_EQ(game.user->Data.UnlockedLevel, (std::vector<std::string>{"Tom"}));
    EXPECT_NO_THROW(game.user->SaveLevelCompletion("Tom"));
    const std::string failed = "Could not write the saved data 'UserData' to " + game.SaveFile();
    // Two stores at start-up and one for completing Tom, each logging its own failure.
    EXPECT_EQ(capture.Count(failed), 3u);
    EXPECT_EQ(engine::Files::ReadAllText(settings.persistentDataPath + "/Save"), "not a folder");
}

TEST_F(SaveTest, AWriteLeftHalfDoneByACrashDoesNotTouchTheRecord) {
    {
        Game game(settings, ESaveType::File);
        game.user->SaveLevelCompletion("Tom");
        // What a crash in the middle of the next write leaves behind: a stray temporary file.
        ASSERT_TRUE(engine::Files::WriteAllText(game.SaveFile() + ".tmp-1-0", "{\"IsVibr"));
        // Finished saves must not leave temporary files of their own: the record and the planted
        // stray are the only names allowed.
        for (auto& entry : fs::directory_iterator(settings.persistentDataPath + "/Save"))
            EXPECT_TRUE(entry.path().filename() == "UserData" || entry.path().filename() == "UserData.tmp-1-0")
                << entry.path();
    }
    engine::LogCapture capture;
    Game again(settings, ESaveType::File);
    EXPECT_TRUE(again.user->IsLevelCompleted("Tom"));
    EXPECT_TRUE(capture.Errors().empty());
}

// Lists what interrupted writes leave behind: names made of the target's name, then .tmp- and a
// suffix, as in UserData.tmp-1-0. An rfind that may match only at position 0 is a starts-with
// test. The folder must exist, as directory_iterator throws otherwise.
std::vector<std::string> StrayFiles(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix + ".tmp-", 0) == 0) names.push_back(name);
    }
    return names;
}

// Every cut of a save, in both back ends: the failure is logged once; after a restart the record
// saved before loads whole and a stray temporary file does not shadow it; the next save replaces it.
TEST_F(SaveTest, ACutSaveLeavesThePreviousRecordWhole) {
    using engine::Files::WriteCut;
    const std::vector<std::pair<const char*, engine::Files::WriteFault>> cuts = {
        {"fails before it starts", {WriteCut::FailBeforeStart}},
        {"fails after 20 bytes", {WriteCut::FailAfterBytes, 20}},
        {"stops before the rename", {WriteCut::StopBeforeRename}},
    };
    for (ESaveType type : {ESaveType::File, ESaveType::PreferenceStore}) {
        for (const auto& [name, cut] : cuts) {
            SCOPED_TRACE(std::string(type == ESaveType::File ? "file: " : "preferences: ") + name);
            fs::remove_all(settings.persistentDataPath);
            // The file being cut differs: the file back end writes UserData under Save, while the
            // preferences go into prefs.json directly in the data folder.
            const std::string folder = settings.persistentDataPath + (type == ESaveType::File ? "/Save" : "");
            const std::string file = type == ESaveType::File ? "UserData" : "prefs.json";
            {
                Game game(settings, type);
                // Stored without a fault, so there is a whole earlier record that the cut save of
                // Doll2 could damage.
                game.user->SaveLevelCompletion("Tom");
                engine::LogCapture capture;
                {
                    // The fault's scope covers just this one save and ends before the checks, so
                    // the later runs write normally.
                    engine::Files::ScopedWriteFault fault(cut);
                    game.user->SaveLevelCompletion("Doll2");
                }
                EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                                type == ESaveType::File
                                                    ? "Could not write the saved data 'UserData' to " + game.SaveFile()
                                                    : "PlayerPrefs: could not write " + folder + "/prefs.json"}));
                // A write that fails leaves no temporary file, but one stopped before the rename,
                // as by a kill, has already written it and leaves it behind.
                EXPECT_EQ(StrayFiles(folder, file).size(), cut.cut == WriteCut::StopBeforeRename ? 1u : 0u);
            }  // the game is killed: it never quits
            engine::LogCapture capture;
            {
                Game again(settings, type);
                // Doll2 is absent because its save did not complete; Tom comes from the save
                // before it.
                EXPECT_EQ(again.user->Data.CompletedLevels, (std::vector<std::string>{"Tom"}));
                again.user->SaveLevelCompletion("Sun");
            }
            // Finding Sun here shows that the previous run's save replaced the record even after a
            // cut had left a stray file beside it.
            Game third(settings, type);
            EXPECT_EQ(third.user->Data.CompletedLevels, (std::vector<std::string>{"Tom", "Sun"}));
            EXPECT_TRUE(capture.Errors().empty());
        }
    }
}

// A file that cannot be moved aside stays in place until a save of its key can move it: the new
// record never writes over it.
TEST_F(SaveTest, AFileThatCannotBeKeptAsideIsMovedBeforeTheNewRecordIsWritten) {
    Game game(settings, ESaveType::File, false);
    ASSERT_TRUE(engine::Files::WriteAllText(game.SaveFile(), "{\"IsVibr"));
    engine::LogCapture capture;
    {
        // The fault stays in scope for the whole Start but hits only the first operation: the move
        // at load fails, then a store later in the same Start moves the file aside before writing
        // the new record. That is why one error and one log line are expected together.
        engine::Files::ScopedWriteFault fault({engine::Files::WriteCut::FailBeforeStart});  // the move fails
        game.Start();
    }
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Saved data 'UserData' cannot be read (it is not a record) and could "
                                                          "not be kept aside yet; a new record is started."}));
    EXPECT_EQ(capture.Logs(), (std::vector<std::string>{"Saved data 'UserData' that could not be read is kept as 'UserData.corrupt'."}));
    EXPECT_EQ(engine::Files::ReadAllText(game.SaveFile() + ".corrupt"), "{\"IsVibr");
    Game again(settings, ESaveType::File);
    EXPECT_EQ(again.user->Data.UnlockedLevel, (std::vector<std::string>{"Tom"}));
    EXPECT_TRUE(again.user->Data.IsMusicOn);
}

// The preference back end copies an unreadable entry under its own key: a cut of the store's write
// loses neither that copy nor the new record, whether the game goes on or is killed there.
TEST_F(SaveTest, ACutWhileKeepingAnEntryAsideLosesNeitherItNorTheNewRecord) {
    using engine::Files::WriteCut;
    for (WriteCut cut : {WriteCut::FailAfterBytes, WriteCut::StopBeforeRename}) {
        SCOPED_TRACE(cut == WriteCut::FailAfterBytes ? "the write fails" : "the game is killed");
        fs::remove_all(settings.persistentDataPath);
        {
            Game game(settings, ESaveType::PreferenceStore, false);
            engine::PlayerPrefs::SetString("UserData", "eyJJc1Zp*===");
            // Puts the bad entry on disk before the fault is armed, so that a restart after the
            // kill still finds it.
            engine::PlayerPrefs::Save();
            engine::Files::ScopedWriteFault fault({cut, 30});
            game.Start();
            // The copy is present in the running game's preferences whichever way the write was
            // cut.
            EXPECT_EQ(game.Pref("UserData.corrupt"), "eyJJc1Zp*===");
        }
        engine::LogCapture capture;
        // After a write that merely fails, later stores in the same Start put both the copy and
        // the new record on disk, so this run loads without an error. After the kill the old entry
        // is still on disk, and this run keeps it aside again from the start.
        Game again(settings, ESaveType::PreferenceStore);
        EXPECT_EQ(again.Pref("UserData.corrupt"), "eyJJc1Zp*===");
        EXPECT_EQ(Decoded(again.Pref("UserData")), kNewPlayerJson);
        // Killed before anything reached the disk, the restart finds the entry unreadable again.
        EXPECT_EQ(capture.Errors().size(), cut == WriteCut::StopBeforeRename ? 1u : 0u);
    }
}

TEST_F(SaveTest, HolderKeyIsUserDataAndLookupsFindHoldersByExactType) {
    Game game(settings, ESaveType::PreferenceStore);
    EXPECT_EQ(game.user->DataKey(), "UserData");
    engine::LogCapture capture;
    EXPECT_EQ(game.data->GetData<UserData>().get(), game.user);
    EXPECT_EQ(game.data->GetData<CountingDataManager>().get(), nullptr);  // not a holder: nothing, silently
    // An empty config list gives null without a log; a null entry in the list, as set below, is
    // what gets reported as missing.
    EXPECT_EQ(game.data->GetConfig<Pelmora::LevelConfigSO>(), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    game.data->GameConfigsList = {nullptr};
    // The null goes in front of the real holder: the lookup stops there and reports UserData as
    // missing, though the holder still sits behind it in the list.
    game.data->GameDatasList.insert(game.data->GameDatasList.begin(), engine::Ref<GameData>());
    EXPECT_EQ(game.data->GetData<UserData>().get(), nullptr);
    EXPECT_EQ(game.data->GetConfig<Pelmora::LevelConfigSO>(), nullptr);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Missing GameData: UserData", "Missing GameConfig: Pelmora.LevelConfigSO"}));
}

}  // namespace
