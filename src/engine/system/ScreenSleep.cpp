#include "engine/system/ScreenSleep.h"

#include <SDL.h>

namespace engine {

namespace {
ScreenSleep::Timeout& Setting() {
    static ScreenSleep::Timeout timeout = ScreenSleep::Timeout::SystemSetting;
    return timeout;
}
} // namespace

void ScreenSleep::Set(Timeout timeout) {
    Setting() = timeout;
    // Without a video subsystem (headless runs, tests) only the setting is
    // kept.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout == Timeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

ScreenSleep::Timeout ScreenSleep::Current() { return Setting(); }

} // namespace engine
