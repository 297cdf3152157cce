/*
 * Feeds seeded random payloads to the pass and relay decoders and checks what they accept. Fuzz
 * decodes a payload, runs a check specific to the pass, writes the pass out again and decodes
 * that, expecting an equal pass. A refusal is a normal outcome but must carry an error text.
 * SkillNew has its own loop, since its passes are written in another layout than they are read in.
 */
#include "PassFixture.h"

#include "battle/AttackNewPass.h"
#include "battle/BattleChatRelay.h"
#include "battle/BattleEndPass.h"
#include "battle/BattlePingRelay.h"
#include "battle/BuyWeaponPass.h"
#include "battle/HeroSetPass.h"
#include "battle/MovePass.h"
#include "battle/PlayerStatePass.h"
#include "battle/SkillPass.h"
#include "battle/SurrenderPass.h"
#include "battle/SwitchPass.h"
#include "battle/ThrowWeaponPass.h"

#include <gtest/gtest.h>

#include <random>

namespace game::testing {
namespace {

// Mostly zeros and small values, so that counts, ids and cells often make
// sense and the decoders get past their first fields.
std::uint8_t RandomByte(std::mt19937& random)
{
    // Half of the draws give 0, a quarter gives 1 to 8 and a quarter gives any byte value.
    switch (random() % 4) {
    case 0:
    case 1: return 0;
    case 2: return static_cast<std::uint8_t>(1 + random() % 8);
    default: return static_cast<std::uint8_t>(random());
    }
}

// Random bytes, random lengths: a decoder never reads past its payload
// (the sanitizer builds watch), and whatever it accepts is a pass that
// builds and decodes back to itself, with every cell on the board.
template <class Pass, class Read, class Check>
void Fuzz(Read read, Check check, std::uint32_t seed)
{
    // A fixed seed makes each run repeat the same payloads, so a failing round can be reproduced.
    std::mt19937 random(seed);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        // Lengths run from 0 to 47, so the empty payload is tried too.
        const std::size_t length = random() % 48;
        Bytes payload(length);
        for (auto& byte : payload)
            byte = RandomByte(random);
        const auto decoded = Decode(payload, read);
        if (!decoded) {
            EXPECT_FALSE(decoded.error.empty());
            continue;
        }
        ++accepted;
        check(*decoded.pass);
        Bytes again;
        // Passes have a static Type and go through PayloadBytes. The relays have none, so their
        // body is written into a bare request and the two leading bytes holding 14 are dropped.
        if constexpr (requires { Pass::Type; }) {
            again = PayloadBytes(*decoded.pass);
        } else {
            FlashBaseRequest request(14);
            decoded.pass->WritePayload(request);
            again.assign(request.GetBuffer().begin() + 2, request.GetBuffer().end());
        }
        const auto redecoded = Decode(again, read);
        ASSERT_TRUE(redecoded) << redecoded.error;
        // Passes are compared, not bytes: a decoder ignores trailing bytes and surplus skills, so
        // the rebuilt payload may be shorter than the random one.
        EXPECT_EQ(*redecoded.pass, *decoded.pass);
    }
    // Small bytes are frequent enough that every decoder accepts some input.
    EXPECT_GT(accepted, 0) << "seed " << seed;
}

void ExpectOnBoard(MapVector cell)
{
    EXPECT_TRUE(cell.isValid()) << cell.ToString();
}

TEST(FightPassRandomInput, DecodersRefuseOrYieldPassesThatRebuildIdentically)
{
    // Used where this test has no range to check; the round trip in Fuzz still applies.
    auto none = [](const auto&) {};
    Fuzz<HeroSetPass>(HeroSetPass::Read, [](const HeroSetPass& p) { EXPECT_NE(p.unitID, 0); }, 1);
    Fuzz<SwitchPass>(SwitchPass::Read, none, 2);
    Fuzz<SurrenderPass>(SurrenderPass::Read, none, 3);
    Fuzz<BattleEndPass>(BattleEndPass::Read, [](const BattleEndPass& p) {
        EXPECT_GE(p.winTeam, -1);
        EXPECT_LE(p.winTeam, 2);
    }, 4);
    Fuzz<PlayerStatePass>(PlayerStatePass::Read, none, 5);
    Fuzz<MovePass>(MovePass::Read, [](const MovePass& p) {
        for (MapVector cell : p.path)
            ExpectOnBoard(cell);
    }, 6);
    auto skillCells = [](const SkillPass& p) {
        EXPECT_FALSE(p.targets.empty());
        for (const auto& list : p.targets)
            for (MapVector cell : list)
                ExpectOnBoard(cell);
    };
    Fuzz<SkillPass>(SkillPass::Read, skillCells, 7);
    Fuzz<BuyWeaponPass>(BuyWeaponPass::Read, [](const BuyWeaponPass& p) {
        EXPECT_LE(p.buyIndex, 12);
        EXPECT_GE(p.equipIndex, -1);
        EXPECT_LE(p.equipIndex, 5);
    }, 8);
    Fuzz<AttackNewPass>(AttackNewPass::Read, [](const AttackNewPass& p) { ExpectOnBoard(p.target); }, 9);
    Fuzz<ThrowWeaponPass>(ThrowWeaponPass::Read, [](const ThrowWeaponPass& p) { EXPECT_LE(p.equipIndex, 5); }, 10);
    Fuzz<BattleChatRelay>(BattleChatRelay::Read, [](const BattleChatRelay& p) { EXPECT_GE(p.lineNumber, 0); }, 11);
    Fuzz<BattlePingRelay>(BattlePingRelay::Read, [](const BattlePingRelay& p) { ExpectOnBoard(p.cell); }, 12);
}

TEST(FightPassRandomInput, SkillNewInputIsReadWithoutFault)
{
    std::mt19937 random(13);
    for (int round = 0; round < 4000; ++round) {
        Bytes payload(random() % 48);
        for (auto& byte : payload)
            byte = RandomByte(random);
        // SkillPass writes its skill id as a u32, which this reader would misread, so there is no
        // round trip here. The id comes from a u16 and must stay within 0 to 65535.
        const auto decoded = Decode(payload, SkillPass::ReadSkillNew);
        if (decoded) {
            EXPECT_LE(decoded.pass->skillID, 0xFFFF);
            EXPECT_GE(decoded.pass->skillID, 0);
        }
    }
}

} // namespace
} // namespace game::testing
