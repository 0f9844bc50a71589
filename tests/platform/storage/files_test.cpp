#include "platform/storage/files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/storage/temp_dir.h"

namespace {

namespace Files = engine::Files;
namespace fs = std::filesystem;

TEST(Files, WriteThenReadBackReplacingTheOldContentAndLeavingNoTemporaryFile) {
    storage_test::TempDir dir;
    const std::string path = dir / "data.bin";
    ASSERT_TRUE(Files::WriteAllText(path, "first, and longer"));
    ASSERT_TRUE(Files::WriteAllText(path, "second"));
    EXPECT_EQ(Files::ReadAllText(path), "second");
    EXPECT_EQ(Files::Size(path), 6u);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(Files, WritesBinaryBytesAndCreatesMissingFolders) {
    storage_test::TempDir dir;
    const std::string path = dir / "a/b/c.bin";
    engine::Bytes bytes{0, 255, 10, 13, 0};
    ASSERT_TRUE(Files::WriteAllBytes(path, bytes));
    EXPECT_EQ(Files::ReadAllBytes(path), bytes);
    ASSERT_TRUE(Files::WriteAllBytes(path, engine::Bytes{}));
    EXPECT_EQ(Files::ReadAllBytes(path), engine::Bytes{});
}

TEST(Files, FailuresAnswerFalseOrNothing) {
    storage_test::TempDir dir;
    EXPECT_FALSE(Files::ReadAllBytes(dir / "missing"));
    EXPECT_FALSE(Files::Size(dir / "missing"));
    EXPECT_FALSE(Files::Exists(dir.path));              // a folder is no file
    EXPECT_FALSE(Files::ReadAllBytes(dir.path));
    EXPECT_FALSE(Files::WriteAllText(dir.path, "x"));   // cannot replace a folder
    EXPECT_FALSE(Files::Delete(dir.path));              // Delete takes files only
    EXPECT_FALSE(Files::Delete(dir / "missing"));
    EXPECT_FALSE(Files::WriteAllText("", "x"));
    EXPECT_FALSE(Files::DeleteDirectory(dir / "missing"));
    EXPECT_EQ(Files::DirectorySize(dir / "missing"), 0u);
    EXPECT_TRUE(fs::is_directory(dir.path));
}

TEST(Files, DeleteDirectoryRemovesReadOnlyFilesAndSubFolders) {
    storage_test::TempDir dir;
    const std::string root = dir / "tree";
    ASSERT_TRUE(Files::WriteAllText(root + "/a.txt", "12345"));
    ASSERT_TRUE(Files::WriteAllText(root + "/sub/b.txt", "123"));
    fs::permissions(root + "/sub/b.txt", fs::perms::owner_read);
    EXPECT_EQ(Files::DirectorySize(root), 8u);
    EXPECT_TRUE(Files::DeleteDirectory(root));
    EXPECT_FALSE(Files::DirectoryExists(root));
}

TEST(Files, CombineJoinsWithOneSeparator) {
    EXPECT_EQ(Files::Combine("data", "Save"), "data/Save");
    EXPECT_EQ(Files::Combine("data/", "Save"), "data/Save");
    EXPECT_EQ(Files::Combine("", "Save"), "Save");
    EXPECT_EQ(Files::Combine("data", "/abs"), "/abs");
}

}  // namespace
