/*
 * Resolves the app's folders below the current World's persistent data path. The three folder
 * getters share one helper, which joins the path with the folder name and creates the folder on
 * request.
 */
#include "src/framework/Helper/PathUtils.h"

#include "platform/engine/world.h"
#include "platform/storage/files.h"

namespace Framework {

namespace {
std::string Folder(const char* name, bool autoCreate) {
    std::string path = engine::Files::Combine(PathUtils::GetDataPath(), name);
    if (autoCreate && !engine::Files::DirectoryExists(path)) engine::Files::CreateDirectories(path);
    return path;
}
}  // namespace

std::string PathUtils::GetDataPath() {
    engine::World* w = engine::World::CurrentOrNull();
    // The path is looked up on each call, so it follows the current World; without one it is
    // empty.
    return w ? w->settings().persistentDataPath : std::string();
}

std::string PathUtils::GetDownloadFolderPath(bool autoCreate) { return Folder(DOWNLOAD_FOLDER_NAME, autoCreate); }
std::string PathUtils::GetSaveFolderPath(bool autoCreate) { return Folder(SAVE_FOLDER_NAME, autoCreate); }
std::string PathUtils::GetScreenShotFolderPath(bool autoCreate) { return Folder(SCREENSHOT_FOLDER_NAME, autoCreate); }

}  // namespace Framework
