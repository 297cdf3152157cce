/*
 * Pairs each successful SDL_InitSubSystem with one SDL_QuitSubSystem, so a failed start does not
 * lower the count another owner relies on.
 */
#include "engine/render/SdlSupport.h"

#include "engine/system/Log.h"

#include <SDL.h>

namespace engine {

void LogSdlError(const std::string& what) {
    Log::Error(what + ": " + SDL_GetError());
}

SdlSubsystem::SdlSubsystem(unsigned int flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {
    if (!ok_) LogSdlError("cannot start the SDL subsystem");
}

SdlSubsystem::~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
}

} // namespace engine
