/*
 * Checks that mount table text is turned into drives named by mount point, and that free space is
 * read for a path.
 */
#include "engine/system/StorageBridge.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StorageBridge, MountTablesGiveTheirMountPointsWithEscapesDecoded)
{
    const auto drives = StorageBridge::ParseMountTable(
        "/dev/sda1 / ext4 rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdb1 /media/My\\040Disk vfat rw 0 0\n"
        "garbage\n"
        "none relative fuse rw 0 0\n");
    // The one-field line and the mount point without a leading slash are dropped; \040 is octal
    // for a space.
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].name, "/");
    EXPECT_EQ(drives[2].name, "/media/My Disk");
}

TEST(StorageBridge, TheRootOfThisMachineHasRoom)
{
    EXPECT_GT(StorageBridge::AvailableBytes("/"), 0u);
    EXPECT_EQ(StorageBridge::AvailableBytes("/no/such/folder/anywhere"), 0u);
}

} // namespace
} // namespace engine
