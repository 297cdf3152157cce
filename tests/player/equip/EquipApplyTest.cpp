/*
 * Sends weapon and rune entries through PlayerApply and checks what the two managers and the
 * touched flags hold afterwards. The fixture installs small design tables first and then reloads
 * the managers, which know only the ids in those tables. The two messages treat removals
 * differently: a weapon entry can take a weapon away, a rune entry cannot.
 */
#include "player/equip/EquipApply.h"

#include "player/equip/EquipFixture.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

class EquipApplyTest : public testing::EquipTest {
protected:
    EquipApplyTest()
    {
        // The touched flags live in a singleton, so they are lowered before each test and again
        // after it.
        PlayerGlobal::Untouch();
        Install<WeaponDataPacket>(std::vector<WeaponGameData>{Weapon(5001), Weapon(8000, 4)});
        Install<HeadWeaponDataPacket>(Prefixes());
        RunesGameData rune;
        rune.id = 10;
        rune.Rarity = 1;
        Install<RunesDataPacket>(std::vector<RunesGameData>{rune});
        // Follows the installs, because the managers build their items from the tables present at
        // this moment.
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
        Frame();
    }
    ~EquipApplyTest() override
    {
        ManagerWeapon::Instance().Clear();
        ManagerRune::Instance().Clear();
        PlayerGlobal::Untouch();
    }
};

TEST_F(EquipApplyTest, TheWeaponMessageSetsCountsAndLocksAndClearsRemovals)
{
    ManagerWeapon& weapons = ManagerWeapon::Instance();
    // The fields are id, removed, count and lock. 4242 has no design row and must be passed over
    // without disturbing the other entries.
    const std::vector<PlayerApply::EquipCount> first{{5001, false, 3, true}, {8004, false, 1, false}, {4242, false, 9, true}};
    PlayerApply::Weapons(first);
    EXPECT_EQ(weapons.GetItem(5001)->Count(), 3);
    EXPECT_TRUE(weapons.GetItem(5001)->Lock());
    EXPECT_EQ(weapons.GetUniqueWeaponID(8000), 8004);
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Weapon, 0));
    // The weapon message marks its own module and leaves the rune flag down.
    EXPECT_FALSE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Rune, 0));

    const std::vector<PlayerApply::EquipCount> second{{8004, true, 0, false}};
    PlayerApply::Weapons(second);
    // 0 stands for no owned weapon of that base id; before the removal the answer was 8004.
    EXPECT_EQ(weapons.GetUniqueWeaponID(8000), 0);
    EXPECT_EQ(weapons.GetItem(5001)->Count(), 3) << "an entry names only its own weapon";
}

TEST_F(EquipApplyTest, TheRuneMessageOwnsTheCountedRunesAndIgnoresRemovals)
{
    ManagerRune& runes = ManagerRune::Instance();
    // Rune 10 becomes owned although its count is 0, and its lock flag of true is dropped. 99 has
    // no design row.
    const std::vector<PlayerApply::EquipCount> counted{{10, false, 0, true}, {99, false, 1, false}};
    PlayerApply::Runes(counted);
    EXPECT_TRUE(runes.GetItem(10)->IsOwned);
    EXPECT_FALSE(runes.GetItem(10)->Lock) << "the manager keeps no lock flag";
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Rune, 0));

    const std::vector<PlayerApply::EquipCount> more{{10, false, 4, false}};
    PlayerApply::Runes(more);
    const std::vector<PlayerApply::EquipCount> removed{{10, true, 0, false}};
    PlayerApply::Runes(removed);
    // The 4 is from the message before: the removal with count 0 changed neither the count nor the
    // ownership.
    EXPECT_EQ(runes.GetItem(10)->Count, 4);
    EXPECT_TRUE(runes.GetItem(10)->IsOwned);
}

} // namespace
} // namespace game
