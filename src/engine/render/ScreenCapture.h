#pragma once

#include <filesystem>

namespace engine {

// A shown frame into a PNG file: the next frame the current renderer
// completes is read back and written (through a temporary file, so the file
// appears whole or not at all). Callers look for the file to know it is done.
class ScreenCapture {
public:
    // False, and nothing will be written, when no renderer draws frames
    // (a run without a window or headless device).
    static bool CaptureScreenshot(const std::filesystem::path& path);
    // Captures asked for whose frame has not come yet (tests).
    static int Pending();
};

} // namespace engine
