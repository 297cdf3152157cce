/*
 * Copies pictures into the user's pictures folder, reporting failures through the log and the
 * result.
 */
#include "engine/platform/Gallery.h"

#include "engine/system/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path Gallery::Folder() {
    // A variable that is set but empty counts as unset; without HOME as well, the folder is
    // "Pictures" under the working directory.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Pictures";
}

bool Gallery::SaveImage(const std::filesystem::path& image, const std::string& title) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(image, error)) {
        Log::Warning("the picture '" + title + "' is not saved: " + image.string() + " is missing");
        return false;
    }
    const std::filesystem::path folder = Folder();
    // The error is not tested here: if the folder cannot be made, the copy below fails and is
    // logged there.
    std::filesystem::create_directories(folder, error);
    std::filesystem::path target = folder / image.filename();
    // Counting starts at 2, so a second "map.png" becomes "map (2).png" and a third "map (3).png".
    for (int n = 2; std::filesystem::exists(target, error); ++n)
        target = folder / (image.stem().string() + " (" + std::to_string(n) + ")" + image.extension().string());
    if (!std::filesystem::copy_file(image, target, error)) {
        std::filesystem::remove(target, error);
        Log::Warning("the picture '" + title + "' is not saved in " + folder.string());
        return false;
    }
    Log::Info("the picture '" + title + "' is saved as " + target.string());
    return true;
}

} // namespace engine
