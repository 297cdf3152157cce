/*
 * Feeds the sample player's text to SamplePlayer::Apply and reads the profile, function, stage and
 * pay managers for its values. The fixture clears the player data before and after each test,
 * because those managers are shared. Broken variants of the same text must return a reason and
 * leave the cleared state untouched. The last test applies the copy found in the built resources.
 * The code is compiled only when TACTICS_DEVELOPMENT is defined.
 */
#ifdef TACTICS_DEVELOPMENT

#include "player/dev/SamplePlayer.h"
#include "player/commerce/ManagerPayStore.h"

#include "player/PlayerDataLifecycle.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/SamplePlayerFixture.h"
#include "support/TestSupport.h"

#include "player/PlayerFixture.h"

namespace game {
namespace {

class SamplePlayerTest : public testing::PlayerTest {
protected:
    SamplePlayerTest() { PlayerData::Clear(); }
    ~SamplePlayerTest() override { PlayerData::Clear(); }

    static std::string SampleText() { return testing_support::SamplePlayerText(); }
};

TEST_F(SamplePlayerTest, TheSamplePlayerArrivesThroughTheMessagesApplyFunctions)
{
    Frame();
    ASSERT_EQ(SamplePlayer::Apply(SampleText()), std::nullopt);
    PlayerGlobal& player = *PlayerGlobal::Instance();
    EXPECT_EQ(player.playerID(), 10001u);
    EXPECT_EQ(player.Name(), "Ayla");
    EXPECT_EQ(player.level(), 12);
    EXPECT_EQ(player.Money(), 12500);
    EXPECT_EQ(player.Energy(), 24);
    EXPECT_EQ(player.GetPlayerRank(), 2);
    EXPECT_EQ(player.Rank_Score, 1210);
    EXPECT_TRUE(player.IsServerModuleTouched(eServerModule::Self | eServerModule::FunctionState |
                                                 eServerModule::SyncState,
                                             0));
    // The profile sections alone must not mark the login data as complete, or code waiting for
    // heroes and equipment would start too early.
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::sLogin, 0)) << "heroes and equipment come later";
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_ADVENTURE));
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionTutorialPlay());
    EXPECT_EQ(FunctionStateManager::Instance().GetFunctionTutorial(), FunctionStateManager::FUNCTION_TYPE_DAILY_STAGE);
    EXPECT_EQ(StageManager::Instance().MaxDailyStageTime, 5);
    EXPECT_EQ(ManagerPayStore::Instance().nTotalPoint(), 450);
    EXPECT_FALSE(ManagerPayStore::Instance().bFirstPayState);
    // Items 12 and 14 are checked as a pair, so an isOpen that gives the same answer for every id
    // fails.
    EXPECT_TRUE(ManagerPayStore::Instance().isOpen(12));
    EXPECT_FALSE(ManagerPayStore::Instance().isOpen(14)) << "the sample keeps one desktop item off sale";
}

TEST_F(SamplePlayerTest, ABrokenSampleChangesNothingAndSaysWhy)
{
    const std::string text = SampleText();
    for (const auto& fault : testing_support::SharedSampleFaults()) {
        // Each fault goes into a fresh copy of the good text, so faults do not pile up. An empty
        // result means the fault could not be placed, and the round would test nothing.
        const std::optional<std::string> broken = testing_support::WithFault(text, fault);
        ASSERT_TRUE(broken) << fault.from;
        const auto error = SamplePlayer::Apply(*broken);
        ASSERT_TRUE(error.has_value()) << fault.to;
        // The reason must fit this fault; a sample refused on other grounds does not pass.
        EXPECT_NE(error->find(fault.why), std::string::npos) << *error;
        // The good sample would set 10001 here. Nothing is cleared between rounds, so a value that
        // slipped through would also show in the rounds after it.
        EXPECT_EQ(PlayerGlobal::Instance()->playerID(), 0u) << "nothing applied for " << fault.to;
        EXPECT_FALSE(FunctionStateManager::Instance().CheckFunctionState(25));
    }
    // The text breaks off after a key, so it fails in parsing, before any section is looked at.
    EXPECT_EQ(SamplePlayer::Apply("{\"profile\": "), "the sample player is not JSON");
    // A missing file is reported through the returned text as well, like a fault in the content.
    EXPECT_TRUE(SamplePlayer::ApplyFile("/nonexistent/sample-player.json").has_value());
}

TEST_F(SamplePlayerTest, TheBuildPutsTheSampleInTheResources)
{
    // The existence check comes first, so that a build that did not copy the file fails with its
    // path.
    const auto file = SamplePlayer::DefaultFile(testing_support::resourceDir());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(SamplePlayer::ApplyFile(file), std::nullopt);
}

} // namespace
} // namespace game

#endif
