/*
 * Lists mount points as drives and measures the free space behind a path. Drives() reads the
 * system's mount table as text and passes it to ParseMountTable, which decodes the mount point of
 * each usable line; without a readable table, or with no usable line, the root alone is given.
 */
#include "engine/system/StorageBridge.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Mount tables escape blanks, tabs, newlines and backslashes as three octal digits.
std::string DecodeMountPath(std::string_view field)
{
    std::string path;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // "\040" is 0*64 + 4*8 + 0 = 32, a blank; i moves 3 here and 1 in the loop. Fewer than
        // three octal digits leave the backslash as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (digits.size() == 3 && digits.find_first_not_of("01234567") == std::string_view::npos) {
                path.push_back(static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
                i += 3;
                continue;
            }
        }
        path.push_back(field[i]);
    }
    return path;
}

} // namespace

std::vector<StorageBridge::Drive> StorageBridge::ParseMountTable(std::string_view table)
{
    std::vector<Drive> drives;
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        if (!(fields >> device >> mountPoint) || mountPoint.empty() || mountPoint[0] != '/') {
            continue;
        }
        // Decoded after the split at blanks, so an escaped blank stays inside its path.
        drives.push_back({DecodeMountPath(mountPoint)});
    }
    return drives;
}

std::vector<StorageBridge::Drive> StorageBridge::Drives()
{
    std::ifstream mounts("/proc/self/mounts");
    if (!mounts) {
        return {{"/"}};
    }
    std::stringstream table;
    table << mounts.rdbuf();
    std::vector<Drive> drives = ParseMountTable(table.str());
    if (drives.empty()) {
        drives.push_back({"/"});
    }
    return drives;
}

std::uint64_t StorageBridge::AvailableBytes(const std::string& path)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    // space() marks an unknown count with -1, which would otherwise read as an enormous free size.
    if (error || space.available == static_cast<std::uintmax_t>(-1)) {
        return 0;
    }
    return static_cast<std::uint64_t>(space.available);
}

} // namespace engine
