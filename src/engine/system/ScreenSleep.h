#pragma once

namespace engine {

// Whether the screen may go dark while the application runs: the system's
// own setting, or never (during a long download, which nobody touches the
// screen for). On a desktop the window's screen saver stands for it.
class ScreenSleep {
public:
    enum class Timeout { SystemSetting, NeverSleep };

    static void Set(Timeout timeout);
    static Timeout Current();
};

} // namespace engine
