#pragma once

#include <filesystem>

namespace engine {

// Crash reports: once installed, a fatal signal (segmentation fault, abort,
// bus error, illegal instruction, arithmetic fault) writes a report file
// "crash-<pid>-<seconds>.txt" into the chosen folder (the signal, the
// process and a back trace) and then lets the process die as it would have.
// The handler uses only what is safe inside a signal handler: the file name
// and the report's fixed text are prepared at install time.
class CrashReporter {
public:
    // Creates the folder if needed; false when it cannot be used.
    static bool Install(const std::filesystem::path& folder);
    static void Uninstall();
    static bool IsInstalled();
    static const std::filesystem::path& Folder();
};

} // namespace engine
