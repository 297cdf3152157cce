#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/system/StorageBridge.h"

namespace game {

// How many bytes are free on the storage that holds a path, in particular the
// persistent data folder. Sizes are exact (64-bit).
class CheckDriveSpace {
public:
    using Drive = engine::StorageBridge::Drive;
    using Measure = std::function<std::uint64_t(const std::string& driveName)>;

    static std::vector<Drive> getDrives();
    // The drive whose name is the longest prefix of the path (the later one
    // among equals) is measured; 0 when no drive holds the path.
    static std::uint64_t getAvailableSpaceInBytes(const std::string& pathOnDrive);
    static std::uint64_t getAvailableSpaceInBytes(const Drive& drive);
    static std::uint64_t getPersistentFreeSpace();

    // The same choice over a given list of drives and way of measuring them.
    static std::uint64_t getAvailableSpaceInBytes(const std::string& pathOnDrive, const std::vector<Drive>& drives,
                                                  const Measure& measure);
    // Whether `path` lies on the drive named `driveName`: a prefix that ends
    // at a folder boundary ("/home" holds "/home/a", not "/homework").
    static bool IsOnDrive(const std::string& path, const std::string& driveName);
};

} // namespace game
