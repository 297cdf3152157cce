// The weapon catalogue of the sample design data, as every battle shops from it.

#include "player/equip/ManagerWeapon.h"

#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/WeaponDataPacket.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// Loads the built sample data once for the whole suite, since the tests only read it. Each test
// then puts up its own battle catalogue for as long as it runs.
class SampleWeaponsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The resources must be installed first, because both loads below read from them.
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
    }
    // Drops the asset source so that suites running later do not read the sample data by accident.
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }
};

TEST_F(SampleWeaponsTest, EveryWeaponRowIsPricedAsTheDesignersWroteIt)
{
    // The object installs the catalogue for its lifetime; leaving the scope takes it away again,
    // even when an ASSERT ends the test early.
    ScopedBattleWeapons weapons;
    const WeaponRecord* sword = WeaponCatalog::Find(5001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->Price, 300);
    EXPECT_EQ(sword->vAttackDamage, 12);
    // A common weapon is its own original.
    EXPECT_EQ(sword->GetOrignalID(), 5001);
    const WeaponRecord* boots = WeaponCatalog::Find(7001);
    ASSERT_NE(boots, nullptr);
    EXPECT_TRUE(boots->IsShoes);
    const WeaponRecord* draught = WeaponCatalog::Find(7002);
    ASSERT_NE(draught, nullptr);
    EXPECT_TRUE(draught->IsConsumable);
    EXPECT_EQ(WeaponCatalog::Find(0), nullptr);
    EXPECT_EQ(WeaponCatalog::Find(4999), nullptr);
}

TEST_F(SampleWeaponsTest, AUniqueWeaponIsItsNineVariants)
{
    ScopedBattleWeapons weapons;
    // The raw row remains readable in the design data although the catalogue has no record for
    // 8000.
    const WeaponGameData* row = GameData::Instance().GetWeaponsData(8000);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(WeaponCatalog::Find(8000), nullptr) << "the unique row itself is no weapon";
    const WeaponRecord* sharp = WeaponCatalog::Find(8001);
    const WeaponRecord* sturdy = WeaponCatalog::Find(8002);
    ASSERT_NE(sharp, nullptr);
    ASSERT_NE(sturdy, nullptr);
    EXPECT_TRUE(sharp->IsUnique);
    EXPECT_EQ(sharp->GetOrignalID(), 8000) << "a variant is the same weapon to the uniqueness check";
    EXPECT_EQ(sharp->PrefixID, 1);
    // Measured against the row, so the check is about what the prefix adds: 6 attack damage for
    // prefix 1, 60 health for prefix 2. The price stays the row's.
    EXPECT_EQ(sharp->vAttackDamage, row->vAttackDamage + 6);
    EXPECT_EQ(sturdy->vHp, row->vHp + 60);
    EXPECT_EQ(sharp->Price, row->Price);
    EXPECT_NE(WeaponCatalog::Find(8009), nullptr);
    // 5004 would be 5001 plus 3, the id of a third variant if common rows had any.
    EXPECT_EQ(WeaponCatalog::Find(5004), nullptr) << "common weapons take no prefix";
    EXPECT_EQ(WeaponCatalog::Find(5002)->GetOrignalID(), 5002);
    // Seventeen rows, two of them unique.
    EXPECT_EQ(ManagerWeapon::Instance().GetItems().size(), 15u + 2u * 9u);
}

TEST_F(SampleWeaponsTest, TheCatalogueBeforeComesBack)
{
    // Holds only if no earlier test left its catalogue installed.
    EXPECT_EQ(WeaponCatalog::Instance(), nullptr);
    {
        ScopedBattleWeapons weapons;
        EXPECT_NE(WeaponCatalog::Find(5001), nullptr);
    }
    EXPECT_EQ(WeaponCatalog::Instance(), nullptr);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(SampleWeaponsTest, AbilityLinesReadTheSampleTexts)
{
    ScopedBattleWeapons weapons;
    const SingleWeapon* sword = ManagerWeapon::Instance().GetItem(5001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->AbilityText(), "Attack damage +12");
    const SingleWeapon* shield = ManagerWeapon::Instance().GetItem(5055);
    ASSERT_NE(shield, nullptr);
    // One line for each stat, joined by line breaks, with no break at the end.
    EXPECT_EQ(shield->AbilityText(), "Health +160\nAttack resistance +14\nAttack reflection +4");
}

} // namespace
} // namespace game
