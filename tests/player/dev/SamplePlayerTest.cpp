#ifdef TACTICS_DEVELOPMENT

#include "player/dev/SamplePlayer.h"
#include "player/commerce/ManagerPayStore.h"

#include "player/PlayerDataLifecycle.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/TestSupport.h"

#include "player/PlayerFixture.h"

#include <fstream>
#include <sstream>

namespace game {
namespace {

class SamplePlayerTest : public testing::PlayerTest {
protected:
    SamplePlayerTest() { PlayerData::Clear(); }
    ~SamplePlayerTest() override { PlayerData::Clear(); }

    static std::string SampleText()
    {
        std::ifstream in(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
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
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::sLogin, 0)) << "heroes and equipment come later";
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_ADVENTURE));
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionTutorialPlay());
    EXPECT_EQ(FunctionStateManager::Instance().GetFunctionTutorial(), FunctionStateManager::FUNCTION_TYPE_DAILY_STAGE);
    EXPECT_EQ(StageManager::Instance().MaxDailyStageTime, 5);
    EXPECT_EQ(ManagerPayStore::Instance().nTotalPoint(), 450);
    EXPECT_FALSE(ManagerPayStore::Instance().bFirstPayState);
    EXPECT_TRUE(ManagerPayStore::Instance().isOpen(12));
    EXPECT_FALSE(ManagerPayStore::Instance().isOpen(14)) << "the sample keeps one desktop item off sale";
}

TEST_F(SamplePlayerTest, ABrokenSampleChangesNothingAndSaysWhy)
{
    std::string text = SampleText();
    const struct {
        std::string from, to, why;
    } faults[] = {
        {"\"money\": 12500", "\"money\": \"lots\"", "\"money\" is not a whole number"},
        {"\"value\": 24", "\"value\": 70000", "\"value\" is out of range"},
        {"\"name\": \"Ayla\",", "", "missing \"name\""},
        {"\"vip\": 1", "\"vip\": 1.5", "\"vip\" is not a whole number"},
        {"\"special\": [2]", "\"special\": [-2]", "\"special\" holds something other than a bit number"},
        {"\"groupStars\": [[1, 6], [6], [6]]", "\"groupStars\": [[1, 6], [6]]", "\"groupStars\" is not three lists"},
        {"\"firstPay\": false", "\"firstPay\": 0", "\"firstPay\" is not true or false"},
        {"\"onSale\": [11, 12, 13]", "\"onSale\": 11", "\"onSale\" is not a list"},
    };
    for (const auto& fault : faults) {
        std::string broken = text;
        const auto at = broken.find(fault.from);
        ASSERT_NE(at, std::string::npos) << fault.from;
        broken.replace(at, fault.from.size(), fault.to);
        const auto error = SamplePlayer::Apply(broken);
        ASSERT_TRUE(error.has_value()) << fault.to;
        EXPECT_NE(error->find(fault.why), std::string::npos) << *error;
        EXPECT_EQ(PlayerGlobal::Instance()->playerID(), 0u) << "nothing applied for " << fault.to;
        EXPECT_FALSE(FunctionStateManager::Instance().CheckFunctionState(25));
    }
    EXPECT_EQ(SamplePlayer::Apply("{\"profile\": "), "the sample player is not JSON");
    EXPECT_TRUE(SamplePlayer::ApplyFile("/nonexistent/sample-player.json").has_value());
}

TEST_F(SamplePlayerTest, TheBuildPutsTheSampleInTheResources)
{
    const auto file = SamplePlayer::DefaultFile(testing_support::resourceDir());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(SamplePlayer::ApplyFile(file), std::nullopt);
}

} // namespace
} // namespace game

#endif
