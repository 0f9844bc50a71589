#pragma once
// What the fuzz targets share: expectations that stop the run with a message (libFuzzer keeps the
// input that broke one), and a scratch data folder per run kept in memory when the machine has a
// memory file system, so that saving and loading cost no disk.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: expectation failed: %s\n%s\n", file, line, what, detail.c_str());
    std::abort();
}

// A folder of its own for this process, emptied on every call and removed when the process ends.
inline std::string FreshDataFolder() {
    namespace fs = std::filesystem;
    struct Root {
        fs::path path;
        ~Root() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Root root{[] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("pelmora-fuzz-" + std::to_string(::getpid()));
    }()};
    std::error_code ec;
    fs::remove_all(root.path, ec);
    fs::create_directories(root.path, ec);
    return root.path.string();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

// Stops the run when `cond` is false, printing `detail` (anything that converts to std::string).
#define FUZZ_EXPECT(cond, detail)                                   \
    do {                                                            \
        if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond, detail); \
    } while (0)
