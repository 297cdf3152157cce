#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The device's picture gallery. On the desktop it is the user's pictures
// folder: XDG_PICTURES_DIR when set, else ~/Pictures.
class Gallery {
public:
    static std::filesystem::path Folder();
    // Copies an image file into the gallery under its own file name (a
    // number is added when that name is taken); `title` names it in the log,
    // as the desktop keeps no picture titles. False (logged) when the file is
    // missing or cannot be copied; a half-copied file is removed.
    static bool SaveImage(const std::filesystem::path& image, const std::string& title);
};

} // namespace engine
