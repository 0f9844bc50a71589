#include "platform/storage/prefs.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "tests/platform/storage/temp_dir.h"

namespace {

using engine::PlayerPrefs;

class PrefsTest : public ::testing::Test {
protected:
    storage_test::TempDir dir;
    std::unique_ptr<engine::World> world;
    void Start() {
        world.reset();
        engine::WorldSettings s;
        s.persistentDataPath = dir.path;
        world = std::make_unique<engine::World>(s);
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
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_NE(onDisk->find("StreakDayCount"), std::string::npos);
    Start();
    EXPECT_EQ(PlayerPrefs::GetString("StreakDayCount"), "4");
}

TEST_F(PrefsTest, ACorruptFileIsLoggedOnceKeptAsideAndTheStoreStartsEmpty) {
    const char* corrupt[] = {"{not json", "[1,2]", R"({"ints":{"a":"text"}})", R"({"strings":[]})"};
    for (const char* text : corrupt) {
        world.reset();
        ASSERT_TRUE(engine::Files::WriteAllText(PrefsFile(), text));
        engine::Files::Delete(PrefsFile() + ".corrupt");
        engine::LogCapture log;
        Start();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_EQ(log.Errors()[0], "PlayerPrefs: " + PrefsFile() + " is not a preference file; starting empty (kept as " +
                                       PrefsFile() + ".corrupt)");
        EXPECT_EQ(engine::Files::ReadAllText(PrefsFile() + ".corrupt"), text);
        EXPECT_FALSE(engine::Files::Exists(PrefsFile()));
    }
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, TextsSurviveExactly) {
    const std::string odd = "caf\xC3\xA9 \"q\" \\ \n\t{}";
    PlayerPrefs::SetString("odd", odd);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::Save();
    Start();
    EXPECT_EQ(PlayerPrefs::GetString("odd"), odd);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

}  // namespace
