#pragma once
// The app's folders under the persistent data folder (a setting of the World).
#include <string>

namespace Framework {

class PathUtils {
public:
    static constexpr const char* DOWNLOAD_FOLDER_NAME = "Download";
    static constexpr const char* SAVE_FOLDER_NAME = "Save";
    static constexpr const char* SCREENSHOT_FOLDER_NAME = "Screenshot";

    // The persistent data folder of the app.
    static std::string GetDataPath();
    // The data folder joined with the folder's name; created when missing and autoCreate is set.
    static std::string GetDownloadFolderPath(bool autoCreate = true);
    static std::string GetSaveFolderPath(bool autoCreate = true);
    static std::string GetScreenShotFolderPath(bool autoCreate = true);
};

}  // namespace Framework
