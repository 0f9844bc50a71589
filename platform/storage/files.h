#pragma once
// Whole-file access. Nothing here throws: failures answer false, 0 or an empty optional.
//
// WriteAllBytes is atomic: the bytes go to a temporary file in the same folder, are flushed, and
// the temporary file is renamed over the target, so a reader sees the old content or the new one,
// never a half-written file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/text.h"

namespace engine::Files {

std::optional<Bytes> ReadAllBytes(const std::string& path);
std::optional<std::string> ReadAllText(const std::string& path);
// Creates the file's folder when it is missing.
bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
bool WriteAllText(const std::string& path, std::string_view text);

bool Exists(const std::string& path);           // a regular file
bool DirectoryExists(const std::string& path);
// Size in bytes of a regular file, or nothing.
std::optional<uint64_t> Size(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);
// Deletes a file (not a folder); true when it existed and is gone.
bool Delete(const std::string& path);
// Renames a file over another (replacing it); true on success.
bool Move(const std::string& from, const std::string& to);
// Deletes a folder with everything in it; false when it did not exist or could not be removed.
bool DeleteDirectory(const std::string& path);
// The sizes of all files under a folder, recursively; 0 for a missing folder.
uint64_t DirectorySize(const std::string& path);
// The path joined with the platform's separator ('/').
std::string Combine(std::string_view a, std::string_view b);

}  // namespace engine::Files
