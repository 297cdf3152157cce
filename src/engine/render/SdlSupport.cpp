#include "engine/render/SdlSupport.h"

#include <SDL.h>

namespace engine {

void LogSdlError(const std::string& what) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", what.c_str(), SDL_GetError());
}

SdlSubsystem::SdlSubsystem(unsigned int flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {
    if (!ok_) LogSdlError("cannot start the SDL subsystem");
}

SdlSubsystem::~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
}

} // namespace engine
