#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's view of its storage: the drives (mount points) it reports and
// the bytes available to this application on each. On a phone this is the
// platform's file-system statistics; on a desktop the mount table and the file
// system's own count of bytes free for unprivileged users.
class StorageBridge {
public:
    struct Drive {
        // The drive's root path.
        std::string name;
    };

    // In the order the platform lists them.
    static std::vector<Drive> Drives();
    // Bytes available to the application on the drive holding `path`; 0 when
    // it cannot be measured.
    static std::uint64_t AvailableBytes(const std::string& path);

    // Mount points of a mount table in /proc/mounts form (escapes such as
    // "\040" for a blank decoded); unreadable lines are skipped.
    static std::vector<Drive> ParseMountTable(std::string_view table);
};

} // namespace engine
