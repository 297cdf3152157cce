// The weapon records every battle shops from, made from the sample rows.

#include "battle/flow/DesignWeaponCatalog.h"
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "support/TestSupport.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using game::WeaponCatalog;
using game::WeaponRecord;
using game::DesignWeaponCatalog;

class DesignWeaponCatalogTest : public ::testing::Test {
protected:
    // The sample tables are loaded once for the whole suite. The asset source has to be set first,
    // since the two loads read from the current source.
    static void SetUpTestSuite()
    {
        game::DesignAssetSource::SetCurrent(
            std::make_shared<game::ResourceFolderAssetSource>(testing_support::resourceDir()));
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { game::DesignAssetSource::SetCurrent(nullptr); }
};

TEST_F(DesignWeaponCatalogTest, EveryWeaponRowIsPricedAsTheDesignersWroteIt)
{
    DesignWeaponCatalog catalog;
    // Constructing the catalogue is what registers it. Each test therefore creates its own before
    // calling Find, and the static lookups below go to that object.
    ASSERT_EQ(WeaponCatalog::Instance(), &catalog) << "installed while it lives";
    const WeaponRecord* sword = WeaponCatalog::Find(5001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->Price, 300);
    EXPECT_EQ(sword->vAttackDamage, 12);
    EXPECT_EQ(sword->GetOrignalID(), 5001);
    const WeaponRecord* boots = WeaponCatalog::Find(7001);
    ASSERT_NE(boots, nullptr);
    EXPECT_TRUE(boots->IsShoes);
    const WeaponRecord* draught = WeaponCatalog::Find(7002);
    ASSERT_NE(draught, nullptr);
    EXPECT_TRUE(draught->IsConsumable);
    // Neither id has a row, and an unknown id gives null rather than an empty record, so callers
    // must check before using the result.
    EXPECT_EQ(WeaponCatalog::Find(0), nullptr);
    EXPECT_EQ(WeaponCatalog::Find(4999), nullptr);
}

TEST_F(DesignWeaponCatalogTest, AUniqueWeaponTakesEachPrefixOnTheIdsAfterIt)
{
    DesignWeaponCatalog catalog;
    // A variant's id is the base id plus its prefix number: 8001 is weapon 8000 with prefix 1, and
    // 8002 is the same weapon with prefix 2.
    const WeaponRecord* plain = WeaponCatalog::Find(8000);
    const WeaponRecord* sharp = WeaponCatalog::Find(8001);
    const WeaponRecord* sturdy = WeaponCatalog::Find(8002);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(sharp, nullptr);
    ASSERT_NE(sturdy, nullptr);
    EXPECT_TRUE(sharp->IsUnique);
    EXPECT_EQ(sharp->GetOrignalID(), 8000) << "a variant is the same weapon to the uniqueness check";
    EXPECT_EQ(sharp->PrefixID, 1);
    // The bonuses are compared with the plain weapon instead of fixed totals, so changing the base
    // row does not break the test. The price is taken over unchanged.
    EXPECT_EQ(sharp->vAttackDamage, plain->vAttackDamage + 6);
    EXPECT_EQ(sturdy->vHp, plain->vHp + 60);
    EXPECT_EQ(sharp->Price, plain->Price);
    EXPECT_NE(WeaponCatalog::Find(8009), nullptr);
    // By the same numbering 5004 would be prefix 3 on the sword 5001, but only unique weapons get
    // variants.
    EXPECT_EQ(WeaponCatalog::Find(5004), nullptr) << "common weapons take no prefix";
    EXPECT_EQ(WeaponCatalog::Find(5002)->GetOrignalID(), 5002) << "a weapon row is never hidden by a variant";
}

TEST_F(DesignWeaponCatalogTest, TheCatalogueLeavesWithItsOwner)
{
    {
        DesignWeaponCatalog catalog;
        EXPECT_NE(WeaponCatalog::Find(5001), nullptr);
    }
    // Leaving the inner scope destroyed the catalogue and cleared the instance. Find must cope
    // with having no catalogue and return null.
    EXPECT_EQ(WeaponCatalog::Instance(), nullptr);
    EXPECT_EQ(WeaponCatalog::Find(5001), nullptr);
}

} // namespace
