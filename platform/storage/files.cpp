/*
 * Reads and writes whole files and manages folders, turning system errors into return values.
 * Writing goes through POSIX descriptors, because the data must be flushed with fsync before the
 * rename; the rest mostly uses std::filesystem with error codes. WriteAllBytes and Move both
 * consult one process-wide write fault, guarded by a mutex, which lets a caller simulate a full
 * disk or a kill; ClearWriteFault ends that state.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/storage/write_fault.h"

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

// Writes all of buf to fd, retrying on short writes and interrupts.
bool WriteFully(int fd, const uint8_t* buf, size_t n) {
    // If 10 bytes are asked for and write takes 4, the pointer moves by 4 and the next round asks
    // for 6.
    while (n > 0) {
        ssize_t w = ::write(fd, buf, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        buf += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The armed write fault, taken by the first write that comes; after a kill every write fails.
std::mutex faultMutex;
std::optional<WriteFault> armedFault;
bool killed = false;

// A fault serves one call. StopBeforeRename also sets the killed flag, but that call still
// receives its own fault and gets as far as its temporary file; later calls receive
// FailBeforeStart until ClearWriteFault.
std::optional<WriteFault> TakeWriteFault() {
    std::lock_guard lock(faultMutex);
    if (killed) return WriteFault{WriteCut::FailBeforeStart};
    std::optional<WriteFault> fault = armedFault;
    armedFault.reset();
    if (fault && fault->cut == WriteCut::StopBeforeRename) killed = true;
    return fault;
}

// The process id separates processes and the atomic counter separates threads and calls. Staying
// beside the target keeps the final rename within one folder.
std::string TempNameFor(const fs::path& target) {
    static std::atomic<uint64_t> counter{0};
    return target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

std::optional<Bytes> ReadAllBytes(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes out;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    // An empty file skips the read and yields empty bytes, which differs from the empty optional
    // of a failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) return std::nullopt;
    return out;
}

std::optional<std::string> ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path target(path);
    if (fs::is_directory(target, ec)) return false;
    if (target.has_parent_path() && !fs::exists(target.parent_path(), ec)) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return false;
    }
    // Taken after the path checks, so a call rejected there leaves the fault armed for the next
    // write.
    const std::optional<WriteFault> fault = TakeWriteFault();
    if (fault && fault->cut == WriteCut::FailBeforeStart) return false;
    std::string temp = TempNameFor(target);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok;
    if (fault && fault->cut == WriteCut::FailAfterBytes) {
        // The smaller size keeps the write inside the buffer: a fault at 100 bytes with 40 to
        // write puts down 40 and still fails.
        WriteFully(fd, bytes.data(), std::min(fault->bytes, bytes.size()));
        ok = false;  // the disk filled up here
    } else {
        // The flush comes before the rename, so the target's name is not given to data that has
        // yet to reach the disk.
        ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    }
    // close stands first in the condition so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && fault && fault->cut == WriteCut::StopBeforeRename) return false;  // killed: the temporary file stays
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool WriteAllText(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::optional<uint64_t> Size(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto s = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<uint64_t>(s);
}

bool CreateDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // create_directories answers false for a folder that already exists, so the result comes from
    // the check below.
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool Delete(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    // The status is that of a symbolic link itself: a link is deleted even if it dangles or leads
    // to a folder, and its target stays.
    auto st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st) || fs::is_directory(st)) return false;
    return fs::remove(path, ec) && !ec;
}

bool Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return false;
    // Whatever its cut, a fault makes the move fail before anything is renamed.
    if (TakeWriteFault()) return false;
    fs::rename(from, to, ec);
    return !ec;
}

bool DeleteDirectory(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(fs::symlink_status(path, ec))) return false;
    // Files may be read-only: give the owner write permission before removing them.
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // A separate error code keeps one refused permission change from ending the walk, which
        // stops on ec.
        std::error_code pe;
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, pe);
    }
    ec.clear();
    fs::remove_all(path, ec);
    return !ec && !fs::exists(path, ec);
}

uint64_t DirectorySize(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return 0;
    uint64_t total = 0;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // An entry whose type or size cannot be read is left out of the sum, and the walk goes on.
        std::error_code se;
        if (it->is_regular_file(se)) {
            auto s = it->file_size(se);
            if (!se) total += s;
        }
    }
    return total;
}

void FailNextWrite(WriteFault fault) {
    std::lock_guard lock(faultMutex);
    armedFault = fault;
}

void ClearWriteFault() {
    std::lock_guard lock(faultMutex);
    armedFault.reset();
    killed = false;
}

bool WriteFaultArmed() {
    std::lock_guard lock(faultMutex);
    return armedFault.has_value() || killed;
}

std::string Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    // An absolute second path wins: "a" and "/b" give "/b", while "a/" and "b" give "a/b".
    if (b.front() == '/') return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

}  // namespace engine::Files
