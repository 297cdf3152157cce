// Entering a replay from the replay data: which reader the match's kind
// chooses, and what the replay's match is rebuilt from.

#include "ServerMatchFixture.h"
#include "rules/board/BattleGlobal.h"
#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/ReplayFile.h"
#include "battle/ReplayMatch.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneSwitchHooks.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using game::testing::TestServerMatch;

using ::testing::HasSubstr;

class ReplayBattleLauncherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }

    ReplayBattleLauncherTest()
    {
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
    }
    ~ReplayBattleLauncherTest() override
    {
        // As the way back to the lobby leaves it.
        SceneSwitchHooks::BeforeSwitch(std::string(SceneNameDefine::MAIN_SCENE_LOBBY));
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
    }

    // A battle log the build recorded, in the built-in layout.
    static std::vector<std::uint8_t> ShippedLog()
    {
        std::ifstream in(testing_support::resourceDir() / "asset/battlereplay/sample-stage-3", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The same battle as the replay file a client writes at its end.
    static std::vector<std::uint8_t> ReplayFileOf(const std::vector<std::uint8_t>& log)
    {
        ReplayFile file;
        std::string error;
        EXPECT_TRUE(ReplayFile::ReadBattleLog(log, 1, file, error)) << error;
        return ReplayFile::Write(file.Setup, file.Frames);
    }

    static int WatchedTeam()
    {
        const ReplayMatch* match = ReplayBattleLauncher::Instance().Match();
        if (!match || match->SelfIndex() < 0)
            return -1;
        return match->PlayerList()[static_cast<std::size_t>(match->SelfIndex())].TeamID;
    }

    // The switch to the battle scene is asked of the engine's scene
    // controller; no frame runs it here.
    engine::Engine engine;
    ManagerReplay& replay = ManagerReplay::Instance();
    TestServerMatch server;
};

TEST_F(ReplayBattleLauncherTest, AHeroChallengePlaysItsReplayDataAsABattleLogOnTeamOne)
{
    const std::vector<std::uint8_t> log = ShippedLog();
    ASSERT_FALSE(log.empty());
    for (int fightType : {FightTypes::FIGHT_HERO_CHALLENGE, FightTypes::FIGHT_PRACTICE}) {
        SCOPED_TRACE(fightType);
        TestServerMatch match;
        match.fightType = fightType;
        replay.ReplayData = log;

        ASSERT_TRUE(ReplayBattleLauncher::Instance().SwitchReplay());
        EXPECT_TRUE(replay.ReplayMode);
        EXPECT_FALSE(replay.ReplayLog.empty()) << "the log's frames wait for the battle scene";
        EXPECT_EQ(WatchedTeam(), ReplayBattleLauncher::HeroChallengeLogTeam);
        EXPECT_EQ(replay.ReplayData, log) << "kept to be watched again";
        replay.ClearReplayData();
    }
}

TEST_F(ReplayBattleLauncherTest, AnyOtherMatchPlaysItsReplayDataAsAReplayFile)
{
    const std::vector<std::uint8_t> file = ReplayFileOf(ShippedLog());
    server.fightType = 2;
    replay.ReplayData = file;

    ASSERT_TRUE(ReplayBattleLauncher::Instance().SwitchReplay());
    EXPECT_TRUE(replay.ReplayMode);
    EXPECT_FALSE(replay.ReplayLog.empty());
    ASSERT_NE(ReplayBattleLauncher::Instance().Match(), nullptr);
    EXPECT_EQ(ReplayBattleLauncher::Instance().Match()->StageID(), 3);
}

TEST_F(ReplayBattleLauncherTest, ABattleLogOutsideAHeroChallengeIsReadAsTheReplayFileItIsNot)
{
    testing_support::LogCapture log;
    server.fightType = 2;
    replay.ReplayData = ShippedLog();

    EXPECT_FALSE(ReplayBattleLauncher::Instance().SwitchReplay());
    EXPECT_FALSE(replay.ReplayMode);
    EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Contains(HasSubstr("the replay is not played")));
}

// The result's Replay after a practice or a hero challenge once read the
// replay file the client had just written as a battle log: "damaged battle
// log", and the button did nothing. The client's own recording is played as
// the replay file it is, from the side it was fought on.
TEST_F(ReplayBattleLauncherTest, AHeroChallengeThisClientJustRecordedPlaysAsItsReplayFile)
{
    const std::vector<std::uint8_t> file = ReplayFileOf(ShippedLog());
    for (int fightType : {FightTypes::FIGHT_HERO_CHALLENGE, FightTypes::FIGHT_PRACTICE}) {
        SCOPED_TRACE(fightType);
        TestServerMatch match;
        match.fightType = fightType;
        replay.ReplayData = file;
        replay.SetOwnRecording(1);
        testing_support::LogCapture log;

        ASSERT_TRUE(ReplayBattleLauncher::Instance().SwitchReplay());
        EXPECT_TRUE(replay.ReplayMode);
        EXPECT_FALSE(replay.ReplayLog.empty());
        ASSERT_NE(ReplayBattleLauncher::Instance().Match(), nullptr);
        EXPECT_EQ(ReplayBattleLauncher::Instance().Match()->StageID(), 3);
        EXPECT_TRUE(log.Lines(engine::LogType::Error).empty());
        replay.ClearReplayData();
    }
}

// A replay file keeps only the computer team of a battle against the
// computer: its replay once had no computer player, and the computer's hero
// on the board came without its hero. The stage's computer players for that
// team are rebuilt after the recorded ones; a battle without a computer team
// asks for none.
TEST_F(ReplayBattleLauncherTest, AReplayAgainstTheComputerRebuildsTheStagesComputerPlayersOfItsTeam)
{
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::ReadBattleLog(ShippedLog(), 1, file, error)) << error;
    std::vector<std::vector<int>> asked;
    ReplayBattleLauncher::InstallComputerPlayers([&asked](int fightType, int stageID, int team) {
        asked.push_back({fightType, stageID, team});
        MatchPlayerView computer;
        computer.AIControlID = 1;
        computer.HeroID = {7};
        computer.SkinIndex = {0};
        computer.TeamID = team;
        return std::vector<MatchPlayerView>{computer};
    });
    for (const int team : {2, 0}) {
        SCOPED_TRACE(team);
        asked.clear();
        file.Setup.AITeam = team;
        replay.ReplayData = ReplayFile::Write(file.Setup, file.Frames);
        ASSERT_TRUE(ReplayBattleLauncher::Instance().SwitchReplay());
        ASSERT_NE(ReplayBattleLauncher::Instance().Match(), nullptr);
        const std::vector<MatchPlayerView> players = ReplayBattleLauncher::Instance().Match()->PlayerList();
        ASSERT_EQ(players.size(), file.Setup.PlayerList.size() + (team != 0 ? 1 : 0));
        if (team == 0) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        EXPECT_EQ(asked, (std::vector<std::vector<int>>{{file.Setup.FightType, 3, 2}}));
        EXPECT_EQ(players.back().PlayerID, 0u);
        EXPECT_EQ(players.back().AIControlID, 1u);
        EXPECT_EQ(players.back().HeroID, std::vector<int>{7});
        EXPECT_EQ(players.back().TeamID, 2);
        EXPECT_EQ(players.front().PlayerID, file.Setup.PlayerList.front().PlayerID) << "the recorded players first";
    }
    ReplayBattleLauncher::InstallComputerPlayers(nullptr);
    replay.ClearReplayData();
}

TEST_F(ReplayBattleLauncherTest, AHeroChallengeWithoutReplayDataPlaysNothing)
{
    server.fightType = FightTypes::FIGHT_HERO_CHALLENGE;
    EXPECT_FALSE(ReplayBattleLauncher::Instance().SwitchReplay());
    EXPECT_FALSE(replay.ReplayMode);
}

TEST_F(ReplayBattleLauncherTest, AHeroChallengeLogWatchedAgainIsReadAsTheSameLog)
{
    server.fightType = FightTypes::FIGHT_HERO_CHALLENGE;
    replay.ReplayData = ShippedLog();
    ASSERT_TRUE(ReplayBattleLauncher::Instance().SwitchReplay());
    const std::size_t frames = replay.ReplayLog.size();
    // The replay's own match stands in for the server's now, and its
    // recorded fight type is not a hero challenge's.
    ASSERT_FALSE(ReplayBattleLauncher::Instance().Match()->isHeroChallengeMode());
    replay.ReplayLog.clear();
    replay.ReplayMode = false;

    ASSERT_TRUE(ReplayBattleLauncher::Instance().SwitchReplay());
    EXPECT_EQ(replay.ReplayLog.size(), frames);
    EXPECT_EQ(WatchedTeam(), ReplayBattleLauncher::HeroChallengeLogTeam);
}

TEST_F(ReplayBattleLauncherTest, AReplayOfAHeroChallengeIsOneForTheBattleToo)
{
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::ReadBattleLog(ShippedLog(), 1, file, error)) << error;
    for (int fightType : {1, 2, 12, 19}) {
        file.Setup.FightType = fightType;
        const ReplayMatch match(file.Setup, "replay");
        EXPECT_EQ(match.isHeroChallengeMode(), fightType == 12 || fightType == 19) << fightType;
    }
}

} // namespace
} // namespace game
