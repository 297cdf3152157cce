#pragma once

#include <filesystem>
#include <string>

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

} // namespace testing_support
