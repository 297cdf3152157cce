#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A folder under the system's temporary directory, removed with its contents
// when the object goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Steps the engine's clocks by whole frames of `seconds` each.
void stepFrames(int frames, double seconds);

// The built resources of this build tree (bin/../resources).
std::filesystem::path resourceDir();
// Fixture files checked in under tests/data.
std::filesystem::path testDataDir();

// Starts a program (arguments[0] is its path) with its standard output, and
// with `withStderr` its standard error too, on `outputFd` (-1: inherited).
// The process id, or -1 when it could not start.
int spawnProcess(const std::vector<std::string>& arguments, int outputFd, bool withStderr = false);

// A loopback port where nothing listens: bound once by the system, then let
// go. 0 when no port could be had.
int closedLoopbackPort();

} // namespace testing_support
