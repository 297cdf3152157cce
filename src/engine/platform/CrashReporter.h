#pragma once

#include <filesystem>

namespace engine {

// Crash reports: once installed, a fatal signal (segmentation fault, abort,
// bus error, illegal instruction, arithmetic fault) writes a report file
// "crash-<pid>-<seconds>.txt" into the chosen folder (the signal, the
// process and a back trace) and then lets the process die as it would have.
// The handler uses only what is safe inside a signal handler: the file name
// and the report's fixed text are prepared at install time.
//
// In a sanitizer build the sanitizer's own handlers stay in place: they
// report a stack overflow or a bad access with its stack and the memory
// involved, where this report would only name signal 11.
class CrashReporter {
public:
    // This build leaves fatal signals to the sanitizer's handlers.
    static constexpr bool LeavesSignalsToSanitizer =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
        true;
#else
        false;
#endif
#else
        false;
#endif

    // Creates the folder if needed; false when it cannot be used. A
    // sanitizer build installs no handler (IsInstalled stays false).
    static bool Install(const std::filesystem::path& folder);
    static void Uninstall();
    static bool IsInstalled();
    static const std::filesystem::path& Folder();
};

} // namespace engine
