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
        PlayerData::Reload();
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }

    SampleCollectionTest()
    {
        ClientPrefs::Attach(store.get(), &vault);
        SyncValueSystem::Reset();
        PlayerData::Clear();
        PlayerGlobal::Untouch();
    }
    ~SampleCollectionTest() override
    {
        PlayerData::Clear();
        PlayerGlobal::Untouch();
        SyncValueSystem::Reset();
        ClientPrefs::Attach(nullptr, nullptr);
    }

    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
    engine::MemoryCredentialStore vault;
};

TEST_F(SampleCollectionTest, TheSampleBringsHeroTwoWithAFullWeaponPageAndStageThreeOpen)
{
    Frame();
    ASSERT_EQ(SamplePlayer::ApplyFile(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json"),
              std::nullopt);
    EXPECT_EQ(SamplePlayer::ChosenHero(), 2) << "the most wins";
    const SingleHero* hero = ManagerHero::Instance().GetItem(2);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isEnablePVE());
    const SingleEquipWeapon* page = hero->GetWeaponPage(hero->UseWeaponPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EquipList.size(), 12u);
    for (int id : page->EquipList)
        EXPECT_GE(ManagerWeapon::Instance().GetItem(id)->Count(), page->GetEquippedCount(id)) << id;
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionTutorial(172)) << "past the guide";
    EXPECT_TRUE(StageManager::Instance().IsStageOpen(3));
    EXPECT_TRUE(ManagerHero::Instance().GetSkin(21)->isBought());
    EXPECT_NE(ManagerShop::Instance().GetItemByHero(3), nullptr) << "hero 3 is on sale";
    EXPECT_EQ(ManagerShop::Instance().GetItemByHero(2), nullptr) << "hero 2 is owned";
}

} // namespace
} // namespace game

#endif
