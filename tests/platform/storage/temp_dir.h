/*
 * Names the folder after the running test and the process id, so test processes running side by
 * side do not share files.
 */
#pragma once
// A fresh folder per test under the system's temporary folder, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace storage_test {

inline std::string FreshTempDir() {
    // This is null when no test is running, so a TempDir may only be made inside a test or its
    // fixture.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("pelmora-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid());
    // Names of parameterized tests contain slashes, which would turn into nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct TempDir {
    std::string path = FreshTempDir();
    ~TempDir() {
        std::error_code ec;
        // A test may have taken rights away from the folder, which would block its removal. The
        // error code keeps the destructor from throwing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& rel) const { return path + "/" + rel; }
};

}  // namespace storage_test
