// Whole-file access: atomic writes, what a cut write leaves, and the folder helpers.
#include "platform/storage/files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/write_fault.h"
#include "tests/platform/storage/temp_dir.h"

namespace {

namespace Files = engine::Files;
namespace fs = std::filesystem;

TEST(Files, WriteThenReadBackReplacingTheOldContentAndLeavingNoTemporaryFile) {
    storage_test::TempDir dir;
    const std::string path = dir / "data.bin";
    // The first text is the longer one, so a write over the old file without cutting it would
    // leave a tail behind "second".
    ASSERT_TRUE(Files::WriteAllText(path, "first, and longer"));
    ASSERT_TRUE(Files::WriteAllText(path, "second"));
    EXPECT_EQ(Files::ReadAllText(path), "second");
    EXPECT_EQ(Files::Size(path), 6u);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path)) {
        (void)e;
        ++entries;
    }
    // A temporary file left by either write would be counted here as a second entry.
    EXPECT_EQ(entries, 1);
}

TEST(Files, WritesBinaryBytesAndCreatesMissingFolders) {
    storage_test::TempDir dir;
    const std::string path = dir / "a/b/c.bin";
    // Zero bytes would end a C string early, and 10 and 13 are the ones a text mode may translate,
    // so the bytes have to pass through untouched.
    engine::Bytes bytes{0, 255, 10, 13, 0};
    ASSERT_TRUE(Files::WriteAllBytes(path, bytes));
    EXPECT_EQ(Files::ReadAllBytes(path), bytes);
    ASSERT_TRUE(Files::WriteAllBytes(path, engine::Bytes{}));
    // An empty file reads back as empty bytes, which differs from the no-value answer for a
    // missing file.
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
    // Unlike Size, which has no value for a missing file, this answers a plain 0.
    EXPECT_EQ(Files::DirectorySize(dir / "missing"), 0u);
    // None of the calls above may have removed or replaced the folder.
    EXPECT_TRUE(fs::is_directory(dir.path));
}

// Gives the names in a folder sorted, because directory_iterator promises no order and the tests
// pick entries by position.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every cut of a write leaves the old content whole and answers false; a failure is spent by its
// write, a kill lasts until the fault is cleared.
TEST(Files, ACutWriteLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        Files::WriteFault fault;
        bool kills;  // leaves its temporary file, and no later write happens
    };
    // The new text has 22 bytes. A cut at 3 stops inside it, while one at 1000 lies beyond its end
    // and still has to fail the write.
    const std::vector<Case> cases = {
        {"fails before it starts", {Files::WriteCut::FailBeforeStart}, false},
        {"fails after 3 bytes", {Files::WriteCut::FailAfterBytes, 3}, false},
        {"fails after more bytes than it has", {Files::WriteCut::FailAfterBytes, 1000}, false},
        {"stops before the rename", {Files::WriteCut::StopBeforeRename}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage_test::TempDir dir;
        const std::string path = dir / "record";
        ASSERT_TRUE(Files::WriteAllText(path, "old record"));
        {
            Files::ScopedWriteFault fault(c.fault);
            EXPECT_FALSE(Files::WriteAllText(path, "the new, longer record"));
            // A failing cut is used up by the write above. The kill stays armed, as if the process
            // were gone.
            EXPECT_EQ(Files::WriteFaultArmed(), c.kills);
            // With the failure spent this write succeeds. Under a kill it is refused, and so is
            // the Move below.
            EXPECT_EQ(Files::WriteAllText(dir / "later", "x"), !c.kills);
            EXPECT_EQ(Files::Move(path, dir / "moved"), !c.kills);
            if (!c.kills) {
                // Puts the record back, so the check after the scope can look in the same place
                // for both kinds of case.
                ASSERT_TRUE(Files::Move(dir / "moved", path));
            }
        }
        EXPECT_EQ(Files::ReadAllText(path), "old record");
        // The result is ignored on purpose: after a kill the file was not written and there is
        // nothing to delete.
        Files::Delete(dir / "later");
        const auto entries = Entries(dir.path);
        if (c.kills) {
            ASSERT_EQ(entries.size(), 2u);
            // "record" sorts before the longer name that begins with it, so entry 1 is the
            // temporary file. It holds the whole text because the cut came just before the rename.
            EXPECT_EQ(Files::ReadAllText(dir / entries[1]), "the new, longer record");  // record.tmp-...
        } else {
            EXPECT_EQ(entries, (std::vector<std::string>{"record"}));
        }
        // Once the fault's scope has ended, writing works again, even with a leftover temporary
        // file in the folder.
        ASSERT_TRUE(Files::WriteAllText(path, "next"));
        EXPECT_EQ(Files::ReadAllText(path), "next");
    }
}

TEST(Files, AnUnusedFaultIsDisarmedWithItsScope) {
    storage_test::TempDir dir;
    { Files::ScopedWriteFault fault({Files::WriteCut::FailBeforeStart}); }
    // No write used the fault up, so it is the end of its scope that disarmed it. Otherwise it
    // would strike the next test's first write.
    EXPECT_FALSE(Files::WriteFaultArmed());
    EXPECT_TRUE(Files::WriteAllText(dir / "a", "x"));
}

TEST(Files, DeleteDirectoryRemovesReadOnlyFilesAndSubFolders) {
    storage_test::TempDir dir;
    const std::string root = dir / "tree";
    ASSERT_TRUE(Files::WriteAllText(root + "/a.txt", "12345"));
    ASSERT_TRUE(Files::WriteAllText(root + "/sub/b.txt", "123"));
    // Takes write permission away from a file in the subfolder, so deletion has to cope with it
    // below the top level too.
    fs::permissions(root + "/sub/b.txt", fs::perms::owner_read);
    // 5 bytes in the root and 3 in the subfolder: sizes are summed through the whole tree.
    EXPECT_EQ(Files::DirectorySize(root), 8u);
    EXPECT_TRUE(Files::DeleteDirectory(root));
    EXPECT_FALSE(Files::DirectoryExists(root));
}

TEST(Files, CombineJoinsWithOneSeparator) {
    EXPECT_EQ(Files::Combine("data", "Save"), "data/Save");
    EXPECT_EQ(Files::Combine("data/", "Save"), "data/Save");
    EXPECT_EQ(Files::Combine("", "Save"), "Save");
    // An absolute second part replaces the first instead of being joined to it.
    EXPECT_EQ(Files::Combine("data", "/abs"), "/abs");
}

}  // namespace
