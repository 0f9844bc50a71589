/*
 * Wraps the engine's file calls for size and deletion, and filters file names down to a small
 * ASCII set.
 */
#include "src/framework/Helper/FileUtils.h"

#include "platform/storage/files.h"
#include "src/framework/Helper/EnumHelper.h"

namespace Framework {

bool FileUtils::IsValidFile(const std::string& filePath) {
    // The size is optional: the first half of the test below covers a file without one, the second
    // an empty file.
    auto size = engine::Files::Size(filePath);
    return size && *size > 0;
}

std::string FileUtils::GetValidFileName(const std::string& fileName) {
    std::string_view trimmed = detail::TrimBlanks(fileName);
    std::string out;
    for (char c : trimmed) {
        // Blanks inside the name fail this test too, so "my file-1.txt" becomes "myfile1.txt".
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (keep) out += c;  // blanks survive the filter but are removed right after
    }
    return out;
}

bool FileUtils::DeleteDirectory(const std::string& targetDir) { return engine::Files::DeleteDirectory(targetDir); }

int64_t FileUtils::GetDirectorySize(const std::string& target_dir) {
    return static_cast<int64_t>(engine::Files::DirectorySize(target_dir));
}

}  // namespace Framework
