#pragma once

#include <string>

// Helpers shared by the SDL-facing files of the engine. Included only by .cpp
// files: no SDL header leaks into the engine's public headers.
namespace engine {

// Logs `what` with SDL's last error text appended.
void LogSdlError(const std::string& what);

// Keeps one SDL subsystem initialised for as long as the object lives
// (SDL counts initialisations, so several owners may hold the same one).
class SdlSubsystem {
public:
    explicit SdlSubsystem(unsigned int flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    bool Ok() const { return ok_; }

private:
    unsigned int flags_;
    bool ok_;
};

} // namespace engine
