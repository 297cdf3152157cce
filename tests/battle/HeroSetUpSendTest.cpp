// The hero set-up pass as the preparation screen sends it: its bytes, the
// lists that are missing, and the borrowed weapon, which only player-versus-
// player matches outside the challenges carry, once.

#include "SceneFixture.h"
#include "ServerMatchFixture.h"
#include "battle/FightTypes.h"
#include "battle/HeroSetPass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace game::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the low 16 bits, low byte first: 7009 (0x1B61) goes out as 0x61, 0x1B. Higher bits are
// lost in the casts.
void U16(Bytes& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Four bytes, low byte first: 10002 (0x2712) becomes 0x12, 0x27, 0, 0.
void U32(Bytes& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

class HeroSetUpSendTest : public SceneTest {
protected:
    HeroSetUpSendTest()
    {
        scene->StartBattle();
        // A hero still waits for its set-up: the battle stays in that phase.
        server.PlayerHeroSetting() = {WaitingHero};
    }

    // The payload of the last pass sent (after the pass head); the server
    // echoes each, so that the next may go.
    Bytes LastPayload()
    {
        // The count of sent passes shows when a new one is out. The limit of five frames makes a
        // pass that never leaves fail the test instead of hanging it.
        for (int frame = 0; frame < 5 && sender.sent.size() == sentBefore_; ++frame) {
            scene->Frame();
            RelaySentPasses(false);
        }
        // Without this check an older pass would be returned again as if it were new, or back()
        // would be called on an empty list.
        if (sender.sent.size() == sentBefore_)
            return {};
        const Bytes& request = sender.sent.back();
        // Marked as seen before its type is checked, so a pass of another type is used up too and
        // gives an empty payload.
        sentBefore_ = sender.sent.size();
        if (request.size() <= FightPassLayout::SentHeadSize ||
            request[FightPassLayout::SentTypeOffset] != static_cast<std::uint8_t>(FightPassType::HeroSet))
            return {};
        return Bytes(request.begin() + FightPassLayout::SentHeadSize, request.end());
    }

    static constexpr int WaitingHero = 9999;
    TestServerMatch server;

private:
    std::size_t sentBefore_ = 0;
};

// The lengths of these three lists stand as the literal count bytes 2, 12 and 13 in the expected
// bytes below, so a longer list needs its count changed there. The zeros are entries like the
// others: they are counted and written.
const std::vector<int> Skills{16, 9};
const std::vector<int> Weapons{7009, 5037, 5013, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::vector<int> Runes{301, 0, 0, 302, 0, 0, 0, 0, 0, 0, 0, 0, 303};

TEST_F(HeroSetUpSendTest, APassHoldsTheUnitItsListsTheBorrowedWeaponAndTheRunes)
{
    struct Case {
        const char* what;
        int fightType;
        bool carriesRent;
    };
    const Case cases[] = {
        {"a ranked match", FightTypes::FIGHT_RANK_1V1, true},
        {"a friendly two-against-two", FightTypes::FIGHT_FRIEND_2V2, true},
        {"a challenge", FightTypes::FIGHT_CHALLENGE_1V1, false},
        {"a two-against-two challenge", FightTypes::FIGHT_CHALLENGE_2V2, false},
    };
    const CharObject& hero = Hero({2, 2}, Me, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.fightType = c.fightType;
        // Set again for each case, because a sent loan clears rentWeapon and would leave the next
        // case nothing to carry.
        server.rentWeapon = 5055;
        server.rentFriend = 10002;
        server.rentSends = 0;
        scene->SendHeroInfo(hero.objID, Skills, Weapons, Runes);
        Bytes expected;
        U16(expected, hero.objID);
        expected.push_back(2);
        for (int id : Skills)
            U16(expected, id);
        expected.push_back(12);
        for (int id : Weapons)
            U16(expected, id);
        // The two loan fields have a fixed place: without a loan they are written as zeros, not
        // left out, so the rune count keeps its position.
        U32(expected, c.carriesRent ? 5055u : 0u);
        U32(expected, c.carriesRent ? 10002u : 0u);
        expected.push_back(13);
        for (int id : Runes)
            U16(expected, id);
        EXPECT_EQ(LastPayload(), expected);
        EXPECT_EQ(server.rentSends, c.carriesRent ? 1 : 0);
        EXPECT_EQ(server.rentWeapon, c.carriesRent ? 0 : 5055) << "a sent loan is forgotten; an unsent one kept";
    }
}

TEST_F(HeroSetUpSendTest, AMissingListIsACountOfZeroAndASecondSendBorrowsNothing)
{
    const CharObject& hero = Hero({2, 2}, Me, 1);
    server.fightType = FightTypes::FIGHT_RANK_1V1;
    server.rentWeapon = 5055;
    server.rentFriend = 10002;
    scene->SendHeroInfo(hero.objID, Skills, {}, {});
    Bytes expected;
    U16(expected, hero.objID);
    expected.push_back(2);
    for (int id : Skills)
        U16(expected, id);
    expected.push_back(0);
    U32(expected, 5055);
    U32(expected, 10002);
    expected.push_back(0);
    EXPECT_EQ(LastPayload(), expected);

    // The loan is not set again here. With three empty lists the payload is 13 bytes: two for the
    // id, three counts of one byte and two u32 zeros.
    scene->SendHeroInfo(hero.objID, {}, {}, {});
    Bytes bare;
    U16(bare, hero.objID);
    bare.push_back(0);
    bare.push_back(0);
    U32(bare, 0);
    U32(bare, 0);
    bare.push_back(0);
    EXPECT_EQ(LastPayload(), bare) << "the loan went with the first hero";
}

} // namespace
} // namespace game::testing
