#include "engine/audio/QuietAudioStart.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// The shape of ALSA's error handler (snd_lib_error_handler_t).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void QuietAudioStart() {
    static const bool done = [] {
        // The library is opened as the audio backend opens it, so the
        // handler is set on the same instance; it stays loaded.
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!library) return true;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&dropAlsaError);
        return true;
    }();
    (void)done;
}
#else
void QuietAudioStart() {}
#endif

} // namespace engine
