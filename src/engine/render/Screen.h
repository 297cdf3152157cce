#pragma once

namespace engine {

// The size of what cameras draw to when they have no render texture: the
// logical frame in pixels (720 x 1280 in portrait unless the device says
// otherwise). The render system sets it from its device; tests may set it.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Dots per inch of the display; 0 when unknown (desktops report 96).
    static float Dpi();
    static void SetDpi(float dpi);
};

} // namespace engine
