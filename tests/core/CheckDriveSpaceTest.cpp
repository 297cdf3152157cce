/*
 * Tests how the free space for a path is found: of the drives whose folder holds the path the
 * longest name wins, and its bytes come from a measuring function, here a table in place of the
 * device. One test asks the real machine, and the last checks that two panel components hide their
 * object.
 */
#include "core/CheckDriveSpace.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "core/TempPanelAd.h"
#include "core/TempPanelSide.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/DataFolder.h"

namespace game {
namespace {

const std::map<std::string, std::uint64_t> freeBytes = {
    {"/", 1000}, {"/storage/emulated", 5'000'000'000'000ULL}, {"/storage", 7}, {"/data", 42}};

// at() throws for a name outside the table, so measuring an unexpected drive fails the test.
std::uint64_t Measure(const std::string& drive) { return freeBytes.at(drive); }

TEST(CheckDriveSpace, TheLongestDriveNameHoldingThePathIsMeasured)
{
    // "/storage" stands after the longer name on purpose: taking the last match would give 7.
    const std::vector<CheckDriveSpace::Drive> drives = {{"/"}, {"/storage/emulated"}, {"/storage"}};
    EXPECT_EQ(CheckDriveSpace::getAvailableSpaceInBytes("/storage/emulated/0/game", drives, Measure),
              5'000'000'000'000ULL);
    EXPECT_EQ(CheckDriveSpace::getAvailableSpaceInBytes("/storage/sd", drives, Measure), 7u);
    EXPECT_EQ(CheckDriveSpace::getAvailableSpaceInBytes("/home/player", drives, Measure), 1000u);
    // A relative path is on no drive, not even "/". The table holds no 0, so this one was not
    // measured.
    EXPECT_EQ(CheckDriveSpace::getAvailableSpaceInBytes("relative/path", drives, Measure), 0u);
    // A drive listed twice is not added up: 42, not 84.
    EXPECT_EQ(CheckDriveSpace::getAvailableSpaceInBytes("/data/x", {{"/data"}, {"/data"}}, Measure), 42u);
}

TEST(CheckDriveSpace, ADriveHoldsOnlyPathsBelowItsFolder)
{
    EXPECT_TRUE(CheckDriveSpace::IsOnDrive("/data", "/data"));
    EXPECT_TRUE(CheckDriveSpace::IsOnDrive("/data/app", "/data"));
    // The text begins with "/data", but a match must end where a folder name ends.
    EXPECT_FALSE(CheckDriveSpace::IsOnDrive("/database", "/data"));
    const std::vector<CheckDriveSpace::Drive> drives = {{"/"}, {"/data"}};
    EXPECT_EQ(CheckDriveSpace::getAvailableSpaceInBytes("/database/file", drives, Measure), 1000u);
}

TEST(CheckDriveSpace, TheDataFolderHasRoomOnThisMachine)
{
    EXPECT_FALSE(CheckDriveSpace::getDrives().empty());
    EXPECT_GT(CheckDriveSpace::getPersistentFreeSpace(), 0u);
}

TEST(TempPanels, HideTheirObjectWhenTheyWake)
{
    engine::Engine engine;
    engine::GameObject* ad = engine::GameObject::Create("Panel_ad");
    engine::GameObject* side = engine::GameObject::Create("Panel_side");
    // Adding the component wakes it at once, so no engine frame is needed.
    ad->AddComponent<TempPanelAd>();
    side->AddComponent<TempPanelSide>();
    EXPECT_FALSE(ad->ActiveSelf());
    EXPECT_FALSE(side->ActiveSelf());
}

} // namespace
} // namespace game
