// The preference store: kinds of values, saving and restarting, corrupt and cut files.
#include "platform/storage/prefs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/write_fault.h"
#include "tests/platform/storage/temp_dir.h"

namespace {

using engine::PlayerPrefs;

// Gives each test its own folder and a world that keeps its preferences there. Calling Start again
// plays a restart: the old world goes, a new one opens the same folder, and whatever a test reads
// next has come from disk.
class PrefsTest : public ::testing::Test {
protected:
    // Declared before world so that it is destroyed after it; the folder still exists while the
    // world shuts down.
    storage_test::TempDir dir;
    std::unique_ptr<engine::World> world;
    void Start() {
        // Assigning the new world alone would build it while the old one was still alive, so the
        // old one is dropped first.
        world.reset();
        engine::WorldSettings s;
        s.persistentDataPath = dir.path;
        world = std::make_unique<engine::World>(s);
        PlayerPrefs::Store();  // the store loads its file when first used
    }
    std::string PrefsFile() const { return dir / "prefs.json"; }
    void SetUp() override { Start(); }
};

TEST_F(PrefsTest, KeepsStringsIntsAndFloatsEachUnderItsOwnKind) {
    PlayerPrefs::SetString("name", "Tom");
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Tom");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    // Another kind, or a missing key, reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    // No conversion takes place: the number 3 is not returned as the text "3", the caller's
    // default is.
    EXPECT_EQ(PlayerPrefs::GetString("level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetString("level", "three");  // a key changes kind when set again
    EXPECT_EQ(PlayerPrefs::GetString("level"), "three");
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PrefsTest, SettingChangesMemoryOnlyAndSaveWritesOneFileThatARestartLoads) {
    PlayerPrefs::SetString("didu", "abc");
    PlayerPrefs::SetInt("done_ad", 1);
    PlayerPrefs::SetFloat("f", 1.25f);
    EXPECT_FALSE(engine::Files::Exists(PrefsFile()));
    PlayerPrefs::Save();
    EXPECT_TRUE(engine::Files::Exists(PrefsFile()));
    // The preferences lie directly in the data folder, so saving them must not create a Save
    // folder beside them.
    EXPECT_FALSE(engine::Files::DirectoryExists(dir / "Save"));

    PlayerPrefs::SetString("unsaved", "lost");
    Start();  // a restart without quitting: only what was saved comes back
    EXPECT_EQ(PlayerPrefs::GetString("didu"), "abc");
    EXPECT_EQ(PlayerPrefs::GetInt("done_ad"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, QuittingTheApplicationSaves) {
    PlayerPrefs::SetString("StreakDayCount", "4");
    world->SendApplicationQuit();
    // Written by the quit itself, before any further frame or the world's teardown.
    auto onDisk = engine::Files::ReadAllText(PrefsFile());
    // Stops the test here if the file is missing, because the next line dereferences the optional.
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_NE(onDisk->find("StreakDayCount"), std::string::npos);
    Start();
    EXPECT_EQ(PlayerPrefs::GetString("StreakDayCount"), "4");
}

TEST_F(PrefsTest, ACorruptFileIsLoggedOnceKeptAsideAndTheStoreStartsEmpty) {
    // Four ways to be unreadable: broken syntax, valid JSON that is not an object, a value of the
    // wrong kind inside a section, and a section that is not an object.
    const char* corrupt[] = {"{not json", "[1,2]", R"({"ints":{"a":"text"}})", R"({"strings":[]})"};
    for (const char* text : corrupt) {
        // The text is planted while no world is running, so that the next Start is the one that
        // finds it.
        world.reset();
        ASSERT_TRUE(engine::Files::WriteAllText(PrefsFile(), text));
        // Clears the copy kept in the previous round. Otherwise this round's file would get a
        // numbered name, as the next test shows, and the check of the plain name would read the
        // old text.
        engine::Files::Delete(PrefsFile() + ".corrupt");
        engine::LogCapture log;
        Start();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_EQ(log.Errors()[0], "PlayerPrefs: " + PrefsFile() + " is not a preference file; starting empty (kept as " +
                                       PrefsFile() + ".corrupt)");
        EXPECT_EQ(engine::Files::ReadAllText(PrefsFile() + ".corrupt"), text);
        // The bad file is moved, not copied, so the original name is free for the next save.
        EXPECT_FALSE(engine::Files::Exists(PrefsFile()));
    }
    // After the last bad file the store has to work normally again: it saves under the original
    // name and loads from there.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ASecondCorruptFileIsKeptBesideTheFirst) {
    for (const char* text : {"{first", "{second"}) {
        world.reset();
        ASSERT_TRUE(engine::Files::WriteAllText(PrefsFile(), text));
        Start();
    }
    // The first kept file is not replaced; the second one takes the next free name, with the
    // suffix 2.
    EXPECT_EQ(engine::Files::ReadAllText(PrefsFile() + ".corrupt"), "{first");
    EXPECT_EQ(engine::Files::ReadAllText(PrefsFile() + ".corrupt.2"), "{second");
}

// A corrupt file that cannot be moved aside stays in place: no save writes over it until it is kept.
TEST_F(PrefsTest, ACorruptFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    world.reset();
    ASSERT_TRUE(engine::Files::WriteAllText(PrefsFile(), "{not json"));
    // One capture spans both the load and the saves, so the errors of the two stages add up in it.
    engine::LogCapture log;
    {
        // The fault is in force only while Start loads the store. Moving the bad file aside fails
        // under it too, which gives the "yet" in the message below.
        engine::Files::ScopedWriteFault fault({engine::Files::WriteCut::FailBeforeStart});
        Start();
    }
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"PlayerPrefs: " + PrefsFile() +
                                                      " is not a preference file; starting empty (it could not be kept aside yet)"}));
    PlayerPrefs::SetInt("level", 2);
    {
        // Save first tries again to keep the bad file aside. As that fails, it must return false
        // and leave the file alone, although the store has new data to write.
        engine::Files::ScopedWriteFault fault({engine::Files::WriteCut::FailBeforeStart});
        EXPECT_FALSE(PlayerPrefs::Store().Save());
    }
    // Counts this one message, since the log still holds the error from loading.
    EXPECT_EQ(log.Count("PlayerPrefs: could not write " + PrefsFile() + " (the unreadable file there could not be kept aside)"), 1u);
    EXPECT_EQ(engine::Files::ReadAllText(PrefsFile()), "{not json");
    // With the fault gone, a single Save does both steps: it moves the bad file aside and then
    // writes the new one.
    EXPECT_TRUE(PlayerPrefs::Store().Save());
    EXPECT_EQ(engine::Files::ReadAllText(PrefsFile() + ".corrupt"), "{not json");
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
}

// Every cut of a save: the file saved before loads whole after a restart, a stray temporary file
// does not shadow it, the failure is logged once, and the next save replaces it.
TEST_F(PrefsTest, ACutSaveLeavesThePreviousFileWhole) {
    using engine::Files::WriteCut;
    // The cuts fall before any byte is written, inside the text, and after the full text but
    // before it takes the real name. Ten bytes are surely inside: the key UserData and its value
    // alone take 18.
    const std::vector<std::pair<const char*, engine::Files::WriteFault>> cuts = {
        {"fails before it starts", {WriteCut::FailBeforeStart}},
        {"fails after 10 bytes", {WriteCut::FailAfterBytes, 10}},
        {"stops before the rename", {WriteCut::StopBeforeRename}},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        // Each round starts without a preference file and without a temporary file left by the
        // round before.
        std::filesystem::remove_all(dir.path);
        Start();
        PlayerPrefs::SetString("UserData", "old record");
        PlayerPrefs::SetInt("done_ad", 1);
        ASSERT_TRUE(PlayerPrefs::Store().Save());
        PlayerPrefs::SetString("UserData", "new record");
        // The unsaved state differs from the saved one by a changed key and a deleted key, so a
        // mixture of the two would show in the checks after the restart.
        PlayerPrefs::DeleteKey("done_ad");
        engine::LogCapture log;
        {
            engine::Files::ScopedWriteFault fault(cut);
            EXPECT_FALSE(PlayerPrefs::Store().Save());
        }
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{"PlayerPrefs: could not write " + PrefsFile()}));
        Start();  // the game is killed and starts again
        EXPECT_EQ(PlayerPrefs::GetString("UserData"), "old record");
        EXPECT_EQ(PlayerPrefs::GetInt("done_ad"), 1);
        // Still the one error from the failed save: loading beside a leftover temporary file must
        // not log anything.
        EXPECT_EQ(log.Errors().size(), 1u);
        PlayerPrefs::SetString("UserData", "next record");
        // This save also has to get past whatever the cut save left in the folder.
        ASSERT_TRUE(PlayerPrefs::Store().Save());
        Start();
        EXPECT_EQ(PlayerPrefs::GetString("UserData"), "next record");
    }
}

TEST_F(PrefsTest, TextsSurviveExactly) {
    // Holds what a JSON writer could spoil: two-byte UTF-8, quotes, a backslash, control
    // characters and braces.
    const std::string odd = "caf\xC3\xA9 \"q\" \\ \n\t{}";
    PlayerPrefs::SetString("odd", odd);
    // An empty key is an ordinary key and must survive the restart like the others.
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::Save();
    Start();
    EXPECT_EQ(PlayerPrefs::GetString("odd"), odd);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

}  // namespace
