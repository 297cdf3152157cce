/*
 * Picks the data folder from the environment on each call, in a fixed order of preference, and
 * creates it when missing.
 */
#include "engine/system/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/system/Log.h"

namespace engine {

std::filesystem::path DataFolder::PersistentDataPath()
{
    std::filesystem::path folder;
    // A variable that is set but empty counts as unset, here and below.
    if (const char* explicitDir = std::getenv("TACTICS_DATA_DIR"); explicitDir && *explicitDir) {
        folder = explicitDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "tactics";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share" / "tactics";
    } else {
        // Last resort when none of the three variables gives a path.
        folder = std::filesystem::temp_directory_path() / "tactics";
    }
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error. The path is returned even when creation failed.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("cannot create the data folder " + folder.string() + ": " + error.message());
    }
    return folder;
}

} // namespace engine
