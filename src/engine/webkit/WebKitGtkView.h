#pragma once

namespace engine {

// The desktop's web view: a WebKitGTK page in a child window of the game's
// X11 window, over the view's frame, with GTK's events handled once per
// frame by the view component. GDK is held to its X11 backend; under SDL on
// native Wayland, headless, or where GTK cannot open the display, no view is
// available and the game's pages take their no-view path.
class WebKitGtkView {
public:
    // Makes WebKitGTK the platform of engine::WebView (at start-up).
    static void InstallPlatform();
    // Whether the game's window is one a view can sit in now.
    static bool Available();
};

} // namespace engine
