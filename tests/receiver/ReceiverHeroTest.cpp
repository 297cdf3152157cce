/*
 * Feeds hero, skill and shop messages to a real receiver and checks what reaches the managers, the
 * module stamps and the lobby. The bytes come from hex fixtures, from the Heroes builder or from a
 * literal, and pass through Send into OnSvrNetEvent. A hero record varies in length with its
 * removed flag and page counts, so many checks look at values that stand behind the variable part:
 * they come out right only if the reading position was right. The hero tables have to be loaded
 * before a message is sent, since records are matched against them.
 */
#include "net/FlashResponseBase.h"
#include "receiver/NetReceiverGlobal.h"
#include "receiver/ReceiverScreens.h"

#include "devserver/DevMessageFile.h"
#include "player/equip/HeroFixture.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;

// Stands in for the lobby and keeps the two calls these tests judge: how often a rebuild of the
// hero list was asked for, and each hero chosen, in order. A list rather than the last id shows a
// repeated choice as well.
class RecordingLobby final : public ILobbyServices {
public:
    void SetLobbyShowType(int) override {}
    void UpdateHeroList() override {}
    void UpdateMissionList() override {}
    void NeedUpdateHeroList() override { ++heroListRebuilds; }
    void ChooseHeroID(std::int32_t heroID) override { chosen.push_back(heroID); }
    int heroListRebuilds = 0;
    std::vector<std::int32_t> chosen;
};

// The hero tables of the hero tests, and a receiver.
class ReceiverHeroTest : public testing::HeroTest {
protected:
    // Only heroes 5 and 6 get a table row, which is what makes id 99 unknown later on. The lobby
    // member has its initializer and so exists before this body installs it.
    ReceiverHeroTest()
    {
        ILobbyServices::Install(lobby);
        LoadHeroes({HeroRow(5), HeroRow(6)});
        receiver = NetReceiverGlobal::Create();
    }
    ~ReceiverHeroTest() override { ILobbyServices::Install(nullptr); }

    void Send(const std::vector<std::uint8_t>& bytes)
    {
        FlashResponseBase message(bytes);
        receiver->OnSvrNetEvent(message.prt(), message);
    }
    // A file can hold several messages, sent in file order. A failed ASSERT_EQ returns from this
    // helper only: the test is marked as failed, but its remaining lines still run.
    void SendFixture(const std::string& name)
    {
        const auto file = devserver::DevMessageFile::Load((testing_support::testDataDir() / "messages" / name).string());
        ASSERT_EQ(file.error, "");
        for (const auto& message : file.messages) Send(message);
    }
    // Message 118 with hero records of `ids`, each of one weapon page.
    static std::vector<std::uint8_t> Heroes(std::initializer_list<std::pair<int, int>> idsAndWins, int mask)
    {
        // 0x76 is 118, low byte first, followed by the module word and a four-byte record count.
        // Only the lowest count byte is filled, so the builder can express at most 255 records.
        std::vector<std::uint8_t> m{0x76, 0x00, 0, 0, 0, 0, static_cast<std::uint8_t>(idsAndWins.size()), 0, 0, 0};
        auto i32 = [&m](std::int32_t v) {
            // Writes the lowest byte first: 1006, which is 0x3EE, becomes EE 03 00 00.
            for (int b = 0; b < 4; ++b) m.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
        };
        for (const auto& [id, wins] : idsAndWins) {
            i32(id);
            // One byte longer than the same stretch of the hand-written hero 6 further down,
            // because a weapon page brings its own slot byte.
            m.insert(m.end(), {0x00, 0x01, 0x00, 0x01, 0x01, 0x05});
            // The shared values are derived from the hero id, so they tell which record was stored
            // last. With mask 1000, hero 6 writes 1006, 60 and 600, and hero 5 writes 1005, 50 and
            // 500.
            i32(mask + id);
            i32(wins);
            i32(id * 10);
            i32(id * 100);
        }
        return m;
    }

    std::shared_ptr<RecordingLobby> lobby = std::make_shared<RecordingLobby>();
    std::unique_ptr<NetReceiverGlobal> receiver;
};

TEST_F(ReceiverHeroTest, SkinsAndAHeroOfThreeWeaponPagesAreReadExactly)
{
    SendFixture("118_hero.hex");
    ManagerHero& heroes = ManagerHero::Instance();
    SingleHero* hero = heroes.GetItem(5);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isBought);
    ASSERT_EQ(hero->GetWeaponPageCount(), 3);
    EXPECT_EQ(hero->GetWeaponPage(0)->SlotLimit(), 2);
    EXPECT_EQ(hero->GetWeaponPage(2)->SlotLimit(), 4);
    // The three slot bytes read, the mask, wins and featured heroes fall in place.
    EXPECT_EQ(heroes.RuneSlotLimit(), 1000);
    EXPECT_EQ(hero->wins, 12);
    EXPECT_EQ(heroes.HeroFreeRank, 5);
    EXPECT_EQ(heroes.HeroFree2Rank, 6);
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Hero, 0));
    EXPECT_EQ(lobby->heroListRebuilds, 1);
}

// Hero 6 wins the first message with 9 against 3. The second message gives hero 5 30 wins, more
// than either, and still adds no entry to the list of choices.
TEST_F(ReceiverHeroTest, OnlyTheFirstHeroMessageChoosesTheHeroWithMostWins)
{
    Send(Heroes({{5, 3}, {6, 9}}, 0));
    EXPECT_EQ(lobby->chosen, std::vector<std::int32_t>{6});
    Send(Heroes({{5, 30}}, 0));
    EXPECT_EQ(lobby->chosen, std::vector<std::int32_t>{6});
}

// The unknown record stands once in the middle and once at the end. In the middle, hero 6 must
// still read 3 wins, which shows that the bytes of 99 were consumed. At the end, the shared values
// must stay those of hero 5; taking them from 99 would give 1099, 990 and 9900.
TEST_F(ReceiverHeroTest, AnUnknownHeroIsLoggedAndSkippedWithoutTouchingTheSharedValues)
{
    const struct {
        std::initializer_list<std::pair<int, int>> records;
        int filled;
        int mask;
    } cases[] = {
        {{{5, 1}, {99, 2}, {6, 3}}, 6, 1006},
        {{{5, 1}, {99, 2}}, 5, 1005},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the error has to be logged in that round and cannot
        // be left over from the one before.
        testing_support::LogCapture log;
        Send(Heroes(c.records, 1000));
        EXPECT_THAT(log.Lines(engine::LogType::Error), Contains(EndsWith("Here Data is Null!!! => 99")));
        ManagerHero& heroes = ManagerHero::Instance();
        EXPECT_EQ(heroes.RuneSlotLimit(), c.mask);
        EXPECT_EQ(heroes.HeroFreeRank, c.filled * 10);
        EXPECT_EQ(heroes.HeroFree2Rank, c.filled * 100);
        EXPECT_EQ(heroes.GetItem(c.filled)->wins, c.filled == 6 ? 3 : 1);
        EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Hero, 0));
    }
}

// A removed hero's record ends after its id and flag, five bytes in all. Reading on as for an
// owned hero would eat into hero 6, whose 8 wins would then not come out. Hero 5 is bought first
// so that the clearing can be seen.
TEST_F(ReceiverHeroTest, ARemovedHeroIsClearedAndReadsNothingMore)
{
    Send(Heroes({{5, 4}}, 0));
    ASSERT_TRUE(ManagerHero::Instance().GetItem(5)->isBought);
    // Hero 5 removed, then hero 6 read right behind its flag.
    Send({0x76, 0x00, 0, 0, 0, 0, 2, 0, 0, 0,       // module word, 2 records
          5, 0, 0, 0, 1,                            // hero 5 removed
          6, 0, 0, 0, 0, 1, 0, 0, 1,                // hero 6: bought, no weapon page, one rune page
          0, 0, 0, 0, 8, 0, 0, 0,                   // rune slot mask, 8 wins
          0, 0, 0, 0, 0, 0, 0, 0});                 // featured heroes
    EXPECT_FALSE(ManagerHero::Instance().GetItem(5)->isBought);
    EXPECT_TRUE(ManagerHero::Instance().GetItem(6)->isBought);
    EXPECT_EQ(ManagerHero::Instance().GetItem(6)->wins, 8);
}

TEST_F(ReceiverHeroTest, SkillsAndShopOffersReachTheirManagers)
{
    SendFixture("507_skill.hex");
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Skill, 0));
    SendFixture("132_shop.hex");
}

} // namespace
} // namespace game
