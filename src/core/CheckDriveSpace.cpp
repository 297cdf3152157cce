#include "core/CheckDriveSpace.h"

#include "engine/system/DataFolder.h"

namespace game {

std::vector<CheckDriveSpace::Drive> CheckDriveSpace::getDrives() { return engine::StorageBridge::Drives(); }

bool CheckDriveSpace::IsOnDrive(const std::string& path, const std::string& driveName)
{
    if (driveName.empty() || path.compare(0, driveName.size(), driveName) != 0) {
        return false;
    }
    return path.size() == driveName.size() || driveName.back() == '/' || path[driveName.size()] == '/';
}

std::uint64_t CheckDriveSpace::getAvailableSpaceInBytes(const std::string& pathOnDrive, const std::vector<Drive>& drives,
                                                        const Measure& measure)
{
    std::uint64_t available = 0;
    std::size_t bestLength = 0;
    for (const Drive& drive : drives) {
        if (IsOnDrive(pathOnDrive, drive.name) && drive.name.size() >= bestLength) {
            bestLength = drive.name.size();
            available = measure ? measure(drive.name) : 0;
        }
    }
    return available;
}

std::uint64_t CheckDriveSpace::getAvailableSpaceInBytes(const std::string& pathOnDrive)
{
    return getAvailableSpaceInBytes(pathOnDrive, getDrives(), &engine::StorageBridge::AvailableBytes);
}

std::uint64_t CheckDriveSpace::getAvailableSpaceInBytes(const Drive& drive)
{
    return getAvailableSpaceInBytes(drive.name);
}

std::uint64_t CheckDriveSpace::getPersistentFreeSpace()
{
    return getAvailableSpaceInBytes(engine::DataFolder::PersistentDataPath().string());
}

} // namespace game
