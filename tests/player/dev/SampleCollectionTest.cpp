/*
 * Applies the sample player file to the built sample design data and checks the heroes, equipment,
 * shop and functions that result. The suite setup loads the design tables once and reloads the
 * player managers on them, while each test starts from cleared player state. A test runs a frame,
 * applies the file, where an empty optional means success, and then reads the shared managers. The
 * code is compiled only when TACTICS_DEVELOPMENT is defined.
 */
#ifdef TACTICS_DEVELOPMENT

// The sample player's collection on the sample design data: what
// --enter-stage needs of it.
#include "player/dev/SamplePlayer.h"

#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/PlayerDataLifecycle.h"
#include "player/PlayerFixture.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

class SampleCollectionTest : public testing::PlayerTest {
protected:
    static void SetUpTestSuite()
    {
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
        // Comes after both loads, since the managers build their items from the design tables.
        PlayerData::Reload();
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }

    SampleCollectionTest()
    {
        // The store is opened by its member initializer and so already exists when this body
        // attaches it.
        ClientPrefs::Attach(store.get(), &vault);
        SyncValueSystem::Reset();
        // Removes what an earlier test applied. The managers are singletons, and without this the
        // sample would land on top of old counts.
        PlayerData::Clear();
        PlayerGlobal::Untouch();
    }
    ~SampleCollectionTest() override
    {
        PlayerData::Clear();
        PlayerGlobal::Untouch();
        SyncValueSystem::Reset();
        // Detached last, after the clearing and while the store and the vault are still alive.
        ClientPrefs::Attach(nullptr, nullptr);
    }

    // Has to stand before the store, whose initializer reads this path; members are built in the
    // order of declaration.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
    engine::MemoryCredentialStore vault;
};

TEST_F(SampleCollectionTest, TheSampleBringsHeroTwoWithAFullWeaponPageAndStageThreeOpen)
{
    Frame();
    // Any fault stops the test here, and its text is printed by the comparison with nullopt.
    ASSERT_EQ(SamplePlayer::ApplyFile(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json"),
              std::nullopt);
    EXPECT_EQ(SamplePlayer::ChosenHero(), 2) << "the most wins";
    const SingleHero* hero = ManagerHero::Instance().GetItem(2);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isEnablePVE());
    // UseWeaponPage names the page in use, so the checks below concern the loadout the hero would
    // enter a stage with.
    const SingleEquipWeapon* page = hero->GetWeaponPage(hero->UseWeaponPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EquipList.size(), 12u);
    // The list may hold one weapon several times, so owning it is not enough: a weapon equipped
    // twice needs a count of at least 2.
    for (int id : page->EquipList)
        EXPECT_GE(ManagerWeapon::Instance().GetItem(id)->Count(), page->GetEquippedCount(id)) << id;
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionTutorial(172)) << "past the guide";
    EXPECT_TRUE(StageManager::Instance().IsStageOpen(3));
    EXPECT_TRUE(ManagerHero::Instance().GetSkin(21)->isBought());
    // The shop lookup finds an entry for a hero still to be bought and gives null for an owned
    // one.
    EXPECT_NE(ManagerShop::Instance().GetItemByHero(3), nullptr) << "hero 3 is on sale";
    EXPECT_EQ(ManagerShop::Instance().GetItemByHero(2), nullptr) << "hero 2 is owned";
}

// The functions the hero screens read: rune slot p opens with function p + 1
// (9, 11, 12 and 13 also gate summon skills, joining, borrowing and
// refining), 16 gates breaking. Each has a row whose lock text names its
// level, slot levels rise with the slot, and the sample player has exactly
// those its level reaches.
TEST_F(SampleCollectionTest, TheSamplePlayerHasTheRuneAndItemFunctionsOfItsLevel)
{
    Frame();
    ASSERT_EQ(SamplePlayer::ApplyFile(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json"),
              std::nullopt);
    const FunctionStateManager& functions = FunctionStateManager::Instance();
    const int level = PlayerGlobal::Instance()->level();
    ASSERT_GT(level, 0);
    // Starts below any valid level, so the first slot passes the comparison.
    int previous = 0;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}) {
        const int needed = functions.GetFunctionLevel(id);
        ASSERT_GT(needed, 0) << "function " << id << " has a row";
        EXPECT_NE(functions.GetFunctionComment(id).find(std::to_string(needed)), std::string::npos) << id;
        // Function 16 is no rune slot and stays out of the rising order. Equal neighbours are
        // allowed: levels 3, 3, 5 pass and 3, 5, 4 fail.
        if (id <= 13) {
            EXPECT_GE(needed, previous) << "rune slot " << id - 1 << " opens no earlier than the one before";
            previous = needed;
        }
        // Checks both directions: at level 12 a function needing 12 must be open and one needing
        // 13 must be closed.
        EXPECT_EQ(functions.CheckFunctionState(id), needed <= level) << "function " << id << " at level " << level;
        // An open function whose tutorial is still waiting would hold up the player, so the sample
        // has to count as past it.
        if (functions.CheckFunctionState(id)) {
            EXPECT_TRUE(functions.CheckFunctionTutorial(id)) << "no tutorial waits for function " << id;
        }
    }
}

} // namespace
} // namespace game

#endif
