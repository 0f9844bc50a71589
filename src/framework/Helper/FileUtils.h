#pragma once
// File and folder utilities. Nothing throws: a folder that cannot be deleted answers false.
#include <cstdint>
#include <string>

namespace Framework {

class FileUtils {
public:
    // The file exists and is longer than 0 bytes.
    static bool IsValidFile(const std::string& filePath);
    // The name trimmed, every character other than ASCII letters, digits, '_', '.' and blanks
    // removed, then every blank removed.
    static std::string GetValidFileName(const std::string& fileName);
    // Deletes the folder with all its files (read-only ones too) and sub-folders; false when the
    // folder does not exist or could not be deleted.
    static bool DeleteDirectory(const std::string& targetDir);
    // The sizes in bytes of all files under the folder, recursively; 0 for a missing folder.
    static int64_t GetDirectorySize(const std::string& target_dir);
};

}  // namespace Framework
