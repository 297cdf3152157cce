/*
 * Checks how server values handed in through PlayerApply land in the one shared PlayerGlobal, and
 * what its getters derive from them: energy from a countdown, progress from experience bounds,
 * grade and stars from a score. Tests move time on with Run and Frame, which drives the
 * countdowns, the module stamps and the request timeout. The bind token tests also go the other
 * way: the player sends a command, and an answer, a refusal or silence ends the request. Clocks
 * and design tables are global, so a test that puts one in takes it out again.
 */
#include "player/profile/PlayerGlobal.h"

#include "core/AsyncOpManager.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "player/profile/ProfileApply.h"
#include "support/LogCapture.h"

#include "player/PlayerFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using testing::PlayerTest;
using testing::RecordingSender;

class PlayerGlobalTest : public PlayerTest {
protected:
    // A reference to the singleton, not a copy, so whatever PlayerApply writes shows here at once.
    PlayerGlobal& player = *PlayerGlobal::Instance();
};

// While the countdown runs, energy comes from the time left until full, and the stored 10 plays no
// part. Missing points are rounded up, so a point counts only after its whole 60 seconds: 250 s
// left means 5 missing and 25 held, 240 s means exactly 4 missing and 26 held.
TEST_F(PlayerGlobalTest, EnergyCountsUpToTheCapWhileTheRefillRuns)
{
    PlayerApply::PlayerStateEnergy(10, 30, 60, 250.0f);
    EXPECT_EQ(player.Energy(), 25) << "30 - ceil(250 / 60)";
    Run(10);
    EXPECT_EQ(player.Energy(), 26) << "240 s left";
    Run(240);
    EXPECT_EQ(player.Energy(), 30);

    // Once the countdown has ended, the cap is the least; more is kept.
    player.Energy(12);
    EXPECT_EQ(player.Energy(), 30);
    player.Energy(35);
    EXPECT_EQ(player.Energy(), 35);
}

// The time shown is what remains of the countdown after whole refill steps, cut to full seconds:
// 250.7 s at 60 s a point leaves 10.7 s, shown as 00:10.
TEST_F(PlayerGlobalTest, TheNextPointsTimeIsTheCountdownWithinOnePoint)
{
    PlayerApply::PlayerStateEnergy(0, 30, 60, 250.7f);
    EXPECT_EQ(player.GetAddEnergyTime().ToString(), "00:10");
    PlayerApply::PlayerStateEnergy(0, 30, 60, 3.0f);
    EXPECT_EQ(player.GetAddEnergyTime().ToString(), "00:03");
    // A refill step above one minute is needed to see the minutes: 3599 s at 600 s a point leaves
    // 599 s, which is 09:59.
    PlayerApply::PlayerStateEnergy(0, 30, 600, 3599.0f);
    EXPECT_EQ(player.GetAddEnergyTime().ToString(), "09:59");
    Run(3600);
    EXPECT_EQ(player.GetAddEnergyTime().ToString(), "00:00");
    EXPECT_TRUE(player.GetAddEnergyTime().IsSame({0, 0}));
    EXPECT_FALSE(PlayerGlobal::MinAndSec(5, 9).IsSame({5, 8}));
    EXPECT_EQ(PlayerGlobal::MinAndSec(5, 9).ToString(), "05:09");
}

TEST_F(PlayerGlobalTest, ARefillTimeOfZeroMidCountReadsTheStoredEnergy)
{
    // 250 s are still on the countdown here, so dividing by the refill time would divide by zero.
    // The stored 17 is read instead and the next point's time is zero; a negative refill time
    // gives the same.
    PlayerApply::PlayerStateEnergy(17, 30, 0, 250.0f);
    EXPECT_EQ(player.Energy(), 17);
    EXPECT_EQ(player.GetAddEnergyTime().ToString(), "00:00");
    player.EnergyUpdateTime(-5);
    EXPECT_EQ(player.Energy(), 17);
    EXPECT_EQ(player.GetAddEnergyTime().ToString(), "00:00");
}

TEST_F(PlayerGlobalTest, ACountdownOfAnyLengthReadsAsEnergyBetweenNoneAndTheCap)
{
    struct Case {
        std::int32_t refill;
        float untilFull;
        std::int32_t energy;
    };
    // In the first three cases the number of missing points is beyond a 32-bit integer, so it must
    // be bounded before it is converted. With the largest refill time, 3e9 s is about 1.4 points,
    // rounded up to 2, which leaves 28. The last three sit on a step: 1741 s is just over 29
    // points and counts as 30, while 1740 s is exactly 29 and leaves 1.
    for (const Case& c : {Case{1, 3e9f, 0}, Case{1, 3.4e38f, 0}, Case{60, 1e12f, 0}, Case{2'147'483'647, 3e9f, 28},
                          Case{60, 1799.0f, 0}, Case{60, 1741.0f, 0}, Case{60, 1740.0f, 1}}) {
        PlayerApply::PlayerStateEnergy(12, 30, c.refill, c.untilFull);
        EXPECT_EQ(player.Energy(), c.energy) << c.untilFull << " s at " << c.refill << " s a point";
        const PlayerGlobal::MinAndSec next = player.GetAddEnergyTime();
        // Only the range is checked, because a float as large as 3e9 can no longer tell single
        // seconds apart.
        EXPECT_TRUE(next.min >= 0 && next.min < 60 && next.sec >= 0 && next.sec < 60) << next.ToString();
    }
    // Takes the extreme countdown off the shared player again.
    PlayerApply::PlayerStateEnergy(0, 30, 0, 0.0f);
}

TEST_F(PlayerGlobalTest, ExperienceProgressStaysWithinTheLevel)
{
    struct Case {
        std::uint64_t exp, bottom, top;
        float percent;
    };
    // Progress is (exp - bottom) / (top - bottom), held between 0 and 1. The values are unsigned,
    // so 50 - 100 would wrap to a huge number instead of going negative; the expected result is 0.
    // An empty level (200..200) or a reversed one (300..200) also gives 0 rather than a division
    // by zero or a wrapped width.
    for (const Case& c : {Case{150, 100, 200, 0.5f}, Case{100, 100, 200, 0.0f}, Case{50, 100, 200, 0.0f},
                          Case{250, 100, 200, 1.0f}, Case{200, 100, 200, 1.0f}, Case{150, 200, 200, 0.0f},
                          Case{150, 300, 200, 0.0f}}) {
        PlayerApply::PlayerStateLevel(3, c.exp, c.bottom, c.top);
        EXPECT_FLOAT_EQ(player.GetExpPercent(), c.percent) << c.exp << " in " << c.bottom << ".." << c.top;
    }
    PlayerApply::PlayerStateLevel(3, 150, 100, 200);
    // An experience update carries no bounds, so the level and the range 100..200 from the line
    // before must survive it: 75 of 100 is 0.75.
    PlayerApply::UpdateExp(175);
    EXPECT_FLOAT_EQ(player.GetExpPercent(), 0.75f);
    EXPECT_EQ(player.level(), 3);
}

TEST_F(PlayerGlobalTest, TheRankScoreGivesGradeLevelAndStars)
{
    struct Case {
        int score, grade, level, star;
    };
    // Four stars make a level and five levels a grade, so a grade spans 20 points: 19 is 4 * 4 +
    // 3, giving level 4 and 3 stars in grade 0. The grade stops at 5 while level and stars go on
    // from the remainder: 125 leaves 5, which is level 1 and 1 star.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{19, 0, 4, 3}, Case{20, 1, 0, 0}, Case{119, 5, 4, 3},
                          Case{120, 5, 0, 0}, Case{125, 5, 1, 1}}) {
        player.Rank(c.score);
        EXPECT_EQ(player.Rank_rank(), c.grade) << c.score;
        EXPECT_EQ(player.Rank_level(), c.level) << c.score;
        EXPECT_EQ(player.Rank_star(), c.star) << c.score;
        EXPECT_EQ(player.GetPlayerRankScore(), c.score);
        // PlayerRank splits a score by the same rule as the player's own getters. It must also
        // convert implicitly from an int, as this line relies on it.
        const PlayerRank rank = c.score;
        EXPECT_EQ(rank, (PlayerRank{c.score})) << c.score;
        EXPECT_EQ(rank.rank, c.grade);
        EXPECT_EQ(rank.level, c.level);
        EXPECT_EQ(rank.star, c.star);
    }
}

TEST_F(PlayerGlobalTest, TheSeasonKeyFillsRankHighsAndTheSeasonCountdown)
{
    // The first number is the rank score and the second a separate points value, so 45 gives grade
    // 2 (45 / 20) while 1234 is kept apart. The highs are scores too: 60 is grade 3.
    PlayerApply::MatchModuleSeason(45, 1234, 60, 125, 3600.0f);
    EXPECT_EQ(player.Rank(), 45);
    EXPECT_EQ(player.GetPlayerRank(), 2);
    EXPECT_EQ(player.Rank_Score, 1234);
    EXPECT_EQ(player.RankSeasonHigh.rank, 3);
    EXPECT_EQ(player.RankLifeHigh, PlayerRank(125));
    EXPECT_NEAR(player.SeasonTime.GetLifeSeconds(), 3600.0f, 0.01f);
}

TEST_F(PlayerGlobalTest, TheLoginIsCompleteOnceEveryModuleButStagesHasArrived)
{
    // Moves on a frame before anything is stamped, so that the stamps are later than the frame 0
    // asked about below. A module counts as touched only if its stamp is later than the frame
    // given.
    Frame();
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::sLogin, 0));
    // A new player has not arrived as Self yet.
    PlayerApply::OwnPlayer(PlayerGlobal::FLAG_NEW_PLAYER, 7, 0, "", "");
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::Self, 0));

    // sLogin is not stamped itself but follows from these modules. The loop checks it before each
    // stamp, so it must stay incomplete up to the last one.
    const std::uint32_t modules[] = {eServerModule::Self,   eServerModule::FunctionState, eServerModule::SyncState,
                                     eServerModule::Hero,   eServerModule::Rune,          eServerModule::Weapon,
                                     eServerModule::Skill,  eServerModule::SyncData};
    for (std::uint32_t module : modules) {
        EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::sLogin, 0)) << "before " << module;
        player.TouchServerModule(module);
    }
    EXPECT_TRUE(player.IsServerModuleTouched(eServerModule::sLogin, 0));
    EXPECT_TRUE(player.IsServerModuleTouched(eServerModule::sEquip, 0));
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::Stage, 0)) << "nobody stamps the stage module";
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::sLogin, 1)) << "all stamped in frame 1";
}

// The message arrives as separate parts that store their values at once, but only the end call
// stamps the module. A reader waiting for SyncState therefore never sees a half-filled state.
TEST_F(PlayerGlobalTest, ThePlayerStateMessageStampsItsModuleAtItsEnd)
{
    Frame();
    PlayerApply::PlayerStateMoney(500);
    PlayerApply::PlayerStateCrafting(6);
    PlayerApply::PlayerStateUpgradeStone(7);
    PlayerApply::PlayerStateShow(1001, PlayerGlobal::INVITE_FREE_1V1 | PlayerGlobal::INVITE_RANK_2V2);
    PlayerApply::PlayerStateRenameCount(2);
    PlayerApply::PlayerStateBuyEnergyCount(3);
    EXPECT_FALSE(player.IsServerModuleTouched(eServerModule::SyncState, 0));
    PlayerApply::PlayerStateEnd();
    EXPECT_TRUE(player.IsServerModuleTouched(eServerModule::SyncState, 0));
    EXPECT_EQ(player.Money(), 500);
    EXPECT_EQ(player.Crafting(), 6);
    EXPECT_EQ(player.UpgradeStone(), 7);
    EXPECT_EQ(player.RenameCount(), 2);
    EXPECT_EQ(player.BuyEnergyCount(), 3);
    EXPECT_TRUE(PlayerGlobal::GetInviteConfig(player.myInviteConfig(), PlayerGlobal::INVITE_RANK_2V2));
    EXPECT_FALSE(PlayerGlobal::GetInviteConfig(player.myInviteConfig(), PlayerGlobal::INVITE_FRIEND_1V1));
    // The flags form a mask, and a false clears all the bits named. FRIEND_1V1 was not set before,
    // and clearing it must leave the other bits alone.
    player.SetInviteConfig(PlayerGlobal::INVITE_FREE_1V1 | PlayerGlobal::INVITE_FRIEND_1V1, false);
    EXPECT_EQ(player.myInviteConfig(), PlayerGlobal::INVITE_RANK_2V2);
    player.SetInviteConfig(PlayerGlobal::INVITE_FRIEND_WEAPON, true);
    EXPECT_EQ(player.myInviteConfig(), PlayerGlobal::INVITE_RANK_2V2 | PlayerGlobal::INVITE_FRIEND_WEAPON);
}

TEST_F(PlayerGlobalTest, TheOwnPlayerMessageFillsTheIdentity)
{
    Frame();
    // The global id arrives as text. This one is 2^53 + 1, which a double cannot hold, so a detour
    // through floating point would change it.
    PlayerApply::OwnPlayer(PlayerGlobal::FLAG_GM, 42, 1'700'000'000, "Ayla", "9007199254740993");
    EXPECT_TRUE(player.isGM());
    EXPECT_FALSE(player.isNewPlayer());
    EXPECT_EQ(player.playerID(), 42u);
    EXPECT_EQ(player.Name(), "Ayla");
    EXPECT_EQ(player.nPlayerGID(), 9007199254740993);
    EXPECT_TRUE(player.IsServerModuleTouched(eServerModule::Self, 0));

    PlayerGlobal::SetServerClock([] { return std::int64_t{1'700'000'090}; });
    EXPECT_EQ(player.GetTimeSinceCreate(), 90);
    // The clock is static and would otherwise go on serving a fixed time to later tests.
    PlayerGlobal::SetServerClock(nullptr);

    // Text that is not wholly a number gives 0, not a partial value: empty, trailing letters, no
    // digits, too large for 64 bits, or a leading space.
    for (const char* text : {"", "12ab", "abc", "99999999999999999999", " 5"}) {
        player.sPlayerGID(text);
        EXPECT_EQ(player.nPlayerGID(), 0) << '"' << text << '"';
    }
}

TEST_F(PlayerGlobalTest, TheRankPositionCountsOnlyTheOwnEntryOfTheRankList)
{
    player.playerID(42);
    // Neither of the first two calls may count: one has the own id but another list, the other the
    // right list but a foreign id. The position is counted from 0, so 9 reads as place 10 and 0 is
    // left to mean no place.
    PlayerApply::RankPosition(2, 42, 9);
    PlayerApply::RankPosition(1, 41, 9);
    EXPECT_EQ(player.Rank_ranking(), 0);
    PlayerApply::RankPosition(1, 42, 9);
    EXPECT_EQ(player.Rank_ranking(), 10);
    PlayerApply::RankPosition(1, 42, 2147483647);
    EXPECT_EQ(player.Rank_ranking(), 2147483647) << "the last place stays the last, without overflow";
}

TEST_F(PlayerGlobalTest, TheMatchModuleAndUpdatesFillStatistics)
{
    PlayerApply::MatchModuleFree(1, 2, 3);
    PlayerApply::MatchModuleRank(4, 5, 6, 7);
    PlayerApply::MatchModulePvpMoney(80, 900);
    PlayerApply::MatchModulePvpEnergy(10, 20);
    PlayerApply::UpdateRankResult(3);
    // Each value is different, so two swapped arguments or fields would show.
    EXPECT_EQ(std::vector<int>({player.FreeWin(), player.FreeKillHero(), player.FreeKillMinion(), player.RankWin(),
                                player.RankKillHero(), player.RankKillMinion(), player.MasterCount()}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(player.TodayPvpMoney(), 80u);
    EXPECT_EQ(player.MaxPvpMoney(), 900u);
    EXPECT_EQ(player.TodayPvpRewardEnergy(), 10u);
    EXPECT_EQ(player.MaxPvpRewardEnergy(), 20u);
    EXPECT_EQ(player.Rank_Result, 3);
}

class PortraitTest : public PlayerGlobalTest {
protected:
    // Replaces the whole skin table; a second call in the same test takes the place of the first.
    void Load(std::initializer_list<std::tuple<int, int, int>> skins) // id, hero, index
    {
        auto table = std::make_shared<SkinDataPacket>();
        for (const auto& [id, hero, index] : skins) {
            SkinGameData row;
            row.id = id;
            row.HeroID = hero;
            row.IndexInHero = index;
            table->DataList.push_back(row);
        }
        table->Init();
        table->Touch();
    }
    ~PortraitTest() override { SkinDataPacket::ClearInstance(); }
};

TEST_F(PortraitTest, APortraitThatIsNoHeroSkinBecomesHeroTwosFirstSkin)
{
    // Skin 900 is in the table but belongs to hero 0, so being listed is not enough to be a
    // portrait. It falls back to 201, the skin of hero 2 with index 0, just as the unlisted 555
    // does.
    Load({{201, 2, 0}, {202, 2, 1}, {301, 3, 0}, {900, 0, -1}});
    player.myShowSkin(301);
    EXPECT_EQ(player.myShowSkin(), 301);
    player.myShowSkin(900);
    EXPECT_EQ(player.myShowSkin(), 201);
    player.myShowSkin(555);
    EXPECT_EQ(player.myShowSkin(), 201);
    // With the table gone nothing can be looked up, so 201 can only come from the player itself.
    SkinDataPacket::ClearInstance();
    EXPECT_EQ(player.myShowSkin(), 201) << "the replacement was kept";
}

TEST_F(PortraitTest, WithoutASkinOfHeroTwoAnUnknownPortraitReadsAsNone)
{
    Load({{301, 3, 0}});
    // The fallback is resolved when the portrait is read, not when it is set. With no skin of hero
    // 2 the read gives 0 and must not overwrite 555, or the later table could not repair it.
    player.myShowSkin(555);
    EXPECT_EQ(player.myShowSkin(), 0);
    Load({{201, 2, 0}, {301, 3, 0}});
    EXPECT_EQ(player.myShowSkin(), 201) << "the stored id was left for a later design load";
}

TEST_F(PlayerGlobalTest, ANewPlayerIsNamedByTheCommonText)
{
    PlayerApply::OwnPlayer(PlayerGlobal::FLAG_NEW_PLAYER, 7, 0, "stored", "");
    // The stored name stays readable for a new player; only the displayed name is replaced.
    EXPECT_EQ(player.NameStored(), "stored");
    EXPECT_EQ(player.Name(), GameData::GetCommonString(19));
    EXPECT_NE(player.Name(), "stored");
}

class BindTokenTest : public PlayerGlobalTest {
protected:
    // The id goes into the request command, so it is set before any test asks for a token.
    BindTokenTest() { player.playerID(4242); }
};

TEST_F(BindTokenTest, TwoAsksBeforeTheAnswerShareOneRequest)
{
    auto first = player.GetBindTokenRequest();
    auto second = player.GetBindTokenRequest();
    EXPECT_EQ(first, second);
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0], RecordingSender::Command(35, 4242, 1));
    EXPECT_FALSE(first->IsDone());

    testing_support::LogCapture log;
    // The first argument is the result code, with 0 for success, and the second the token. The
    // search below uses the token's decimal form.
    PlayerApply::BindToken(0, 0x1122334455667788ull);
    EXPECT_TRUE(first->Finished());
    EXPECT_EQ(first->Error(), nullptr);
    EXPECT_EQ(first->BindToken(), 0x1122334455667788ull);
    EXPECT_EQ(player.bindToken(), 0x1122334455667788ull);
    for (engine::LogType type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type))
            EXPECT_EQ(line.find("1234605616436508552"), std::string::npos) << "the token is never logged: " << line;

    // The answer ended it: the next ask is a new request.
    auto third = player.GetBindTokenRequest();
    EXPECT_NE(third, first);
    EXPECT_EQ(sender->sent.size(), 2u);
}

TEST_F(BindTokenTest, ARefusalFailsTheRequestWithTheServersCode)
{
    auto request = player.GetBindTokenRequest();
    // A token sent along with a refusal must not be stored, which is why 99 is given here and 0
    // expected at the end.
    PlayerApply::BindToken(3, 99);
    ASSERT_TRUE(request->Finished());
    ASSERT_NE(request->Error(), nullptr);
    EXPECT_EQ(request->Error()->TypeName(), "BindAccException");
    EXPECT_EQ(request->Error()->No(), 3);
    EXPECT_EQ(player.bindToken(), 0u);
}

TEST_F(BindTokenTest, SilenceFailsTheRequestAtTwoMinutesAndALateAnswerIsStray)
{
    testing_support::LogCapture log;
    auto request = player.GetBindTokenRequest();
    // The limit is 120 s: at 119 s the request is still open, and 1.5 s more takes it past the
    // limit.
    Run(119);
    EXPECT_FALSE(request->Finished());
    Run(1.5);
    ASSERT_TRUE(request->Finished());
    ASSERT_NE(request->Error(), nullptr);
    EXPECT_EQ(request->Error()->No(), static_cast<int>(AsyncOpExceptionNo::OP_TIMEOUT));

    // The timeout has already ended the request, so this answer has no owner. It must change
    // neither the player nor the failed request, and the next ask sends a new command.
    PlayerApply::BindToken(0, 77);
    EXPECT_EQ(player.bindToken(), 0u);
    EXPECT_EQ(request->BindToken(), 0u);
    EXPECT_NE(player.GetBindTokenRequest(), request);
    EXPECT_EQ(sender->sent.size(), 2u);
}

TEST_F(BindTokenTest, AnAnswerWithoutARequestIsIgnored)
{
    PlayerApply::BindToken(0, 77);
    EXPECT_EQ(player.bindToken(), 0u);
    EXPECT_TRUE(sender->sent.empty());
}

} // namespace
} // namespace game
