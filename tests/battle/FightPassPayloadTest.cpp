/*
 * Pins the byte layout of the fight passes and the two battle relays in both directions. The
 * layout tests hand a pass and its literal payload to ExpectWire, which builds the request and
 * then decodes the same bytes; multi-byte numbers are little-endian and a list is preceded by its
 * count. The refusal tests go through DecodeAny, which picks the reader by pass type and keeps
 * only success and the error text. The relay tests build their messages through a NetSenderGlobal
 * instead, and their fields are 32 bits wide.
 */
#include "PassFixture.h"

#include "battle/AIThinkPass.h"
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
#include "rules/board/BattlePlayer.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Every pass against its bytes: the request it builds, and the same payload
// decoded back into the same pass.
template <class Pass>
void ExpectWire(const Pass& pass, const Bytes& payload)
{
    // The two directions are checked separately, so a writer and a reader that share the same
    // mistake still fail against the literal bytes. The ASSERT below guards the dereference after
    // it; on failure it leaves only this helper, and the calling test goes on.
    EXPECT_EQ(RequestBytes(pass), Concat(FightPassHead(Pass::Type), payload));
    const auto decoded = Decode(payload, [](FlashResponseBase& f) { return Pass::Read(f); });
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.pass, pass);
}

TEST(FightPassPayload, HeroSetCarriesCountedListsAndTheRent)
{
    HeroSetPass pass;
    pass.unitID = 5;
    pass.skills = std::array<std::uint16_t, 2>{301, 302};
    pass.rentWeapon = 0x01020304;
    pass.rentFriend = 7;
    // Unit 5, two skills (0x012D = 301, 0x012E = 302), weapon count 0, the two u32 rent fields,
    // rune count 0. A list that was not set still writes its count byte, because the fields behind
    // it are found by reading past it.
    ExpectWire(pass, {0x05, 0x00, 0x02, 0x2D, 0x01, 0x2E, 0x01, 0x00, 0x04, 0x03, 0x02, 0x01, 0x07, 0x00, 0x00, 0x00,
                      0x00});
}

TEST(FightPassPayload, HeroSetWithEveryListRoundTrips)
{
    HeroSetPass pass;
    pass.unitID = 1;
    pass.skills = std::array<std::uint16_t, 2>{1, 2};
    pass.weapons = std::array<std::uint16_t, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    pass.runes = std::array<std::uint16_t, 13>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const Bytes payload = PayloadBytes(pass);
    // Unit id 2, skills 1 + 2 * 2, weapons 1 + 12 * 2, rent 4 + 4, runes 1 + 13 * 2: 67 bytes in
    // all.
    EXPECT_EQ(payload.size(), 2u + 1 + 4 + 1 + 24 + 8 + 1 + 26);
    const auto decoded = Decode(payload, HeroSetPass::Read);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.pass, pass);
}

TEST(FightPassPayload, HeroSetKeepsTheFirstTwoSkillsAndReadsPastTheSurplus)
{
    // Three skills, no weapons, rent 0/0, one rune: the rune after the
    // surplus skill is still found.
    const Bytes payload = {0x05, 0x00, 0x03, 0x0A, 0x00, 0x0B, 0x00, 0x0C, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                           0x01, 0x63, 0x00};
    const auto decoded = Decode(payload, HeroSetPass::Read);
    ASSERT_TRUE(decoded) << decoded.error;
    // The count byte 3 moves the reader over all three skills although only 10 and 11 are stored.
    // Stopping after two would take the low byte of skill 12 for the weapon count and shift
    // everything behind it.
    EXPECT_EQ(decoded.pass->skills, (std::array<std::uint16_t, 2>{10, 11}));
    EXPECT_FALSE(decoded.pass->weapons) << "no weapon list: the scene fills the store with weapon 0";
    // 0x63 is 99. The array has 13 places, so a shorter list leaves the remaining ones at 0.
    EXPECT_EQ(decoded.pass->runes, (std::array<std::uint16_t, 13>{99}));
}

TEST(FightPassPayload, ShortSwitchEndsAfterItsFlags)
{
    // 17 as a u16, then flags 0 as a u16. With flags 0 the pass ends here, without a check value
    // or unit count.
    ExpectWire(SwitchPass::Short(17), {0x11, 0x00, 0x00, 0x00});
    EXPECT_FALSE(SwitchPass::Short(17).IsFullSync());
}

TEST(FightPassPayload, FullSwitchCarriesStateCheckValueAndBoard)
{
    const SwitchPass pass = SwitchPass::Full(17, BattlePlayer::SYNC_STATE_C_ROPEBURN, true, 12345,
                                             {{3, 250, 40, 2, 5, 7, 1}, {9, 0x1234, 0, 0, 7, 0, 0}});
    EXPECT_EQ(pass.flags, 7) << "the sender's state OR 5 in HeroBeforeSync";
    // 17, flags 7, check value 12345 = 0x3039 as a u32, then the unit count as a u16. Each unit
    // takes 10 bytes: three u16 and four u8, so 250 becomes FA 00 and 40 becomes 28 00. Changing
    // the width of one unit field shifts every unit behind it.
    ExpectWire(pass, {0x11, 0x00, 0x07, 0x00, 0x39, 0x30, 0x00, 0x00, 0x02, 0x00,
                      0x03, 0x00, 0xFA, 0x00, 0x28, 0x00, 0x02, 0x05, 0x07, 0x01,
                      0x09, 0x00, 0x34, 0x12, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00});
    EXPECT_EQ(SwitchPass::Full(17, 0, false, 1, {}).flags, 1) << "outside HeroBeforeSync OR 1";
}

TEST(FightPassPayload, FullSwitchWhoseCheckValueIsZeroIsStillAFullSync)
{
    // The flags decide: a generator whose next value is 0 reports 0, and
    // that 0 is compared like any other value.
    const SwitchPass pass = SwitchPass::Full(9, 0, true, 0, {});
    // State 0 OR 5 gives flags 5. Check value 0 and unit count 0 are still written, so the payload
    // is 10 bytes and not the 4 of a short switch.
    ExpectWire(pass, {0x09, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    const auto decoded = Decode(PayloadBytes(pass), SwitchPass::Read);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded.pass->IsFullSync());
    EXPECT_EQ(decoded.pass->checkValue, 0);
}

TEST(FightPassPayload, AIThinkHasNoPayload)
{
    ExpectWire(AIThinkPass{}, {});
}

TEST(FightPassPayload, SurrenderMayNameNoUnit)
{
    // The two u16 fields may each be 0, unlike the unit id of a move or a hero set-up, where 0 is
    // refused.
    ExpectWire(SurrenderPass{2, 0, true}, {0x02, 0x00, 0x00, 0x00, 0x01});
    ExpectWire(SurrenderPass{0, 12, false}, {0x00, 0x00, 0x0C, 0x00, 0x00});
}

TEST(FightPassPayload, BattleEndCarriesASignedWinner)
{
    // The winner is one signed byte, so -1 travels as 0xFF and must come back as -1, not as 255.
    ExpectWire(BattleEndPass{-1, 1}, {0xFF, 0x01});
    ExpectWire(BattleEndPass{0, 2}, {0x00, 0x02});
    ExpectWire(BattleEndPass{2, 1}, {0x02, 0x01});
}

TEST(FightPassPayload, PlayerStateNamesItsPlayerAndSetsOrClearsBits)
{
    const PlayerStatePass set{2002, true, BattlePlayer::SYNC_STATE_S_SWITCH};
    // The player id is a u32 (2002 = 0x07D2), followed by one byte for set or clear and the bits
    // as a u32. The bytes 00 01 00 00 are 256.
    ExpectWire(set, {0xD2, 0x07, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
    // Setting keeps the bits already there: 2 | 256 = 258. Clearing removes only the named ones:
    // 258 & ~3 = 256, where bit 1 goes and bit 0 was not set to begin with.
    EXPECT_EQ(set.Apply(2), 258);
    EXPECT_EQ((PlayerStatePass{2002, false, 3}.Apply(258)), 256);
}

TEST(FightPassPayload, MoveCarriesThePathWithoutItsStart)
{
    // One count byte, then a column byte and a row byte per cell. An empty path is a legal payload
    // of three bytes.
    ExpectWire(MovePass{5, {{2, 3}, {2, 4}}}, {0x05, 0x00, 0x02, 0x02, 0x03, 0x02, 0x04});
    ExpectWire(MovePass{5, {}}, {0x05, 0x00, 0x00});
}

TEST(FightPassPayload, SkillPosCarriesAWideSkillIdAndOneListPerChainedSkill)
{
    // 70001 is 0x00011171 and needs the u32 field; a u16 would keep only 0x1171 = 4465. Behind it
    // comes the number of lists, then each list with its own count: one cell, then two.
    ExpectWire(SkillPass{5, 70001, {{{3, 4}}, {{0, 1}, {0, 2}}}},
               {0x05, 0x00, 0x71, 0x11, 0x01, 0x00, 0x02, 0x01, 0x03, 0x04, 0x02, 0x00, 0x01, 0x00, 0x02});
}

TEST(FightPassPayload, SkillNewIsReadAsSkillPosWithANarrowSkillId)
{
    // The skill id is a u16 here, so the list count follows two bytes earlier than in SkillPos.
    // From there on the layout is the same, and both readers yield a SkillPass.
    const auto decoded = Decode({0x05, 0x00, 0x34, 0x12, 0x01, 0x01, 0x05, 0x07}, SkillPass::ReadSkillNew);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.pass, (SkillPass{5, 0x1234, {{{5, 7}}}}));
}

TEST(FightPassPayload, BuyWeaponTakesTheRentSlotAndTheFirstFreeSlot)
{
    // Store index 12 is the highest that is accepted. The equipment slot is a signed byte, so -1
    // is sent as 0xFF.
    ExpectWire(BuyWeaponPass{5, 901, 12, -1}, {0x05, 0x00, 0x85, 0x03, 0x0C, 0xFF});
    ExpectWire(BuyWeaponPass{5, 901, 0, 5}, {0x05, 0x00, 0x85, 0x03, 0x00, 0x05});
}

TEST(FightPassPayload, AttackNewCarriesTheTargetCell)
{
    ExpectWire(AttackNewPass{5, {1, 7}}, {0x05, 0x00, 0x01, 0x07});
}

TEST(FightPassPayload, ThrowWeaponCarriesTheEquipmentSlot)
{
    ExpectWire(ThrowWeaponPass{5, 3}, {0x05, 0x00, 0x03});
}

TEST(FightPassPayload, AListLongerThanItsCountByteIsCutNotWrapped)
{
    testing_support::LogCapture log;
    // 300 cells do not fit a one-byte count. Wrapping would announce 300 - 256 = 44 cells in front
    // of 300; cutting writes 255 cells with a matching count, so the payload stays decodable. The
    // loss is logged as an error.
    MovePass pass{5, std::vector<MapVector>(300, MapVector(1, 1))};
    const Bytes payload = PayloadBytes(pass);
    ASSERT_EQ(payload.size(), 2u + 1 + 255 * 2);
    EXPECT_EQ(payload[2], 255);
    EXPECT_FALSE(log.Lines(engine::LogType::Error).empty());
    const auto decoded = Decode(payload, MovePass::Read);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.pass->path.size(), 255u);
}

// Byte fixtures of the payloads that must be refused, with the reason the
// refusal names.
struct Refusal {
    // Printed when the case fails, to tell the table's rows apart.
    const char* what;
    FightPassType type;
    Bytes payload;
    // Matched as a substring of the decoder's error, so a row may quote only the telling part of
    // the message.
    const char* reason;
};

DecodedPass<int> DecodeAny(FightPassType type, const Bytes& payload)
{
    // Each Read returns a DecodedPass of its own type. Reducing them to DecodedPass<int>, with 1
    // standing for success, gives the switch a single return type while the error text is kept.
    auto strip = [](const auto& decoded) { return DecodedPass<int>{decoded ? std::optional<int>(1) : std::nullopt, decoded.error}; };
    FlashResponseBase frame(AsMessage(payload));
    switch (type) {
    case FightPassType::HeroSet: return strip(HeroSetPass::Read(frame));
    case FightPassType::Switch: return strip(SwitchPass::Read(frame));
    case FightPassType::Surrender: return strip(SurrenderPass::Read(frame));
    case FightPassType::BattleEnd: return strip(BattleEndPass::Read(frame));
    case FightPassType::PlayerState: return strip(PlayerStatePass::Read(frame));
    case FightPassType::Move: return strip(MovePass::Read(frame));
    case FightPassType::SkillPos: return strip(SkillPass::Read(frame));
    // SkillNew and SkillPos produce the same pass type but need different readers, so the type
    // passed in decides how wide the skill id is.
    case FightPassType::SkillNew: return strip(SkillPass::ReadSkillNew(frame));
    case FightPassType::BuyWeapon: return strip(BuyWeaponPass::Read(frame));
    case FightPassType::AttackNew: return strip(AttackNewPass::Read(frame));
    case FightPassType::ThrowWeapon: return strip(ThrowWeaponPass::Read(frame));
    default: return strip(AIThinkPass::Read(frame));
    }
}

TEST(FightPassPayload, PayloadsOutOfRangeOrCutShortAreRefusedWithTheField)
{
    // Each row breaks one rule and is otherwise well formed, so the expected reason is the one
    // that must be reported. Twelve zero bytes, for example, form a complete hero set-up (2 + 1 +
    // 1 + 8 + 0 for unit, two empty lists, rent, less the rune count's own byte counted within the
    // rent's 8 + 1) whose only flaw is unit 0. Cells in passes are unsigned bytes: 0xFF is
    // reported as column 255, not -1.
    const Refusal cases[] = {
        {"move of unit 0", FightPassType::Move, {0x00, 0x00, 0x00}, "move unit names no unit"},
        {"move onto column 6", FightPassType::Move, {0x05, 0x00, 0x01, 0x06, 0x00}, "move path cell [6, 0] lies off the board"},
        {"move onto row 8", FightPassType::Move, {0x05, 0x00, 0x02, 0x00, 0x00, 0x00, 0x08}, "lies off the board"},
        {"move with more cells than bytes", FightPassType::Move, {0x05, 0x00, 0x03, 0x01, 0x01}, "reaches past the payload"},
        {"attack off the board", FightPassType::AttackNew, {0x05, 0x00, 0xFF, 0x00}, "attack target [255, 0] lies off the board"},
        {"attack without its row", FightPassType::AttackNew, {0x05, 0x00, 0x01}, "cut short in attack target"},
        {"skill with no list", FightPassType::SkillPos, {0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}, "names no target list"},
        {"skill list cell off the board", FightPassType::SkillPos, {0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x09}, "lies off the board"},
        {"skill with a missing list", FightPassType::SkillNew, {0x05, 0x00, 0x01, 0x00, 0x02, 0x00}, "skill target lists count 2 reaches past"},
        {"purchase from store slot 13", FightPassType::BuyWeapon, {0x05, 0x00, 0x01, 0x00, 0x0D, 0x00}, "buy index 13 lies outside 0..12"},
        {"purchase into slot 6", FightPassType::BuyWeapon, {0x05, 0x00, 0x01, 0x00, 0x00, 0x06}, "equip index 6 lies outside -1..5"},
        {"purchase into slot -2", FightPassType::BuyWeapon, {0x05, 0x00, 0x01, 0x00, 0x00, 0xFE}, "equip index -2 lies outside -1..5"},
        {"discard of slot 6", FightPassType::ThrowWeapon, {0x05, 0x00, 0x06}, "equip index 6 lies outside 0..5"},
        {"winner team 3", FightPassType::BattleEnd, {0x03, 0x01}, "winning team 3 lies outside -1..2"},
        {"winner team -2", FightPassType::BattleEnd, {0xFE, 0x01}, "winning team -2 lies outside -1..2"},
        {"full sync without its check value", FightPassType::Switch, {0x11, 0x00, 0x01, 0x00, 0x05}, "cut short in turn sync check value"},
        {"full sync with a cut board", FightPassType::Switch, {0x11, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0x01, 0x00, 0x03}, "turn sync units count 1 reaches past"},
        {"hero set-up of unit 0", FightPassType::HeroSet, {0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "hero set-up unit names no unit"},
        {"hero set-up with a cut rune list", FightPassType::HeroSet, {0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0D, 0x01, 0x00}, "hero set-up runes count 13"},
        {"surrender without its lose flag", FightPassType::Surrender, {0x00, 0x00, 0x00, 0x00}, "cut short in surrender lose flag"},
        {"player state without its bits", FightPassType::PlayerState, {0xD2, 0x07, 0x00, 0x00, 0x01}, "cut short in player state bits"},
    };
    for (const Refusal& refusal : cases) {
        const auto decoded = DecodeAny(refusal.type, refusal.payload);
        EXPECT_FALSE(decoded) << refusal.what;
        EXPECT_NE(decoded.error.find(refusal.reason), std::string::npos)
            << refusal.what << ": \"" << decoded.error << "\"";
    }
}

TEST(FightPassPayload, EveryPayloadCutShortIsRefused)
{
    HeroSetPass hero;
    hero.unitID = 1;
    hero.skills = std::array<std::uint16_t, 2>{1, 2};
    hero.weapons = std::array<std::uint16_t, 12>{};
    hero.runes = std::array<std::uint16_t, 13>{};
    // The full switch has flags 5, so even its four-byte prefix still announces a full sync and
    // must be refused instead of passing as a short one. AIThinkPass has an empty payload and
    // therefore no shorter prefix to try.
    const std::pair<FightPassType, Bytes> whole[] = {
        {FightPassType::HeroSet, PayloadBytes(hero)},
        {FightPassType::Switch, PayloadBytes(SwitchPass::Full(3, 0, true, 77, {{1, 2, 3, 4, 5, 6, 7}}))},
        {FightPassType::Surrender, PayloadBytes(SurrenderPass{1, 2, true})},
        {FightPassType::BattleEnd, PayloadBytes(BattleEndPass{1, 1})},
        {FightPassType::PlayerState, PayloadBytes(PlayerStatePass{1, true, 2})},
        {FightPassType::Move, PayloadBytes(MovePass{1, {{0, 0}, {0, 1}}})},
        {FightPassType::SkillPos, PayloadBytes(SkillPass{1, 2, {{{1, 1}}, {{2, 2}}}})},
        {FightPassType::BuyWeapon, PayloadBytes(BuyWeaponPass{1, 2, 3, 4})},
        {FightPassType::AttackNew, PayloadBytes(AttackNewPass{1, {2, 2}})},
        {FightPassType::ThrowWeapon, PayloadBytes(ThrowWeaponPass{1, 2})},
    };
    for (const auto& [type, payload] : whole) {
        EXPECT_TRUE(DecodeAny(type, payload)) << "type " << static_cast<int>(type);
        // Starts at the empty payload and stops one byte before the whole. The move with two cells
        // is 2 + 1 + 4 = 7 bytes, so lengths 0 to 6 are tried.
        for (std::size_t length = 0; length < payload.size(); ++length) {
            const Bytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(DecodeAny(type, cut)) << "type " << static_cast<int>(type) << " cut to " << length;
        }
    }
}

TEST(BattleRelay, ChatAndPingGoOutAsMapPasses)
{
    NetManager manager;
    NetSenderGlobal sender(manager);
    const auto chat = BattleChatRelay{4, 5}.MakeRequest(sender);
    // u16 14, then a u16 that tells the relays apart (1 for chat, 3 for ping), then the body in
    // 32-bit fields. Ping cells are therefore four bytes per coordinate, not one as in the fight
    // passes.
    EXPECT_EQ(Bytes(chat->GetBuffer().begin(), chat->GetBuffer().end()),
              (Bytes{0x0E, 0x00, 0x01, 0x00, 0x04, 0, 0, 0, 0x05, 0, 0, 0}));
    const auto ping = BattlePingRelay{2, 5, {3, 7}}.MakeRequest(sender);
    EXPECT_EQ(Bytes(ping->GetBuffer().begin(), ping->GetBuffer().end()),
              (Bytes{0x0E, 0x00, 0x03, 0x00, 0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x03, 0, 0, 0, 0x07, 0, 0, 0}));
}

TEST(BattleRelay, BodiesDecodeAndOffBoardPingsOrNegativeLinesAreRefused)
{
    auto chat = Decode({0x04, 0, 0, 0, 0x05, 0, 0, 0}, BattleChatRelay::Read);
    ASSERT_TRUE(chat) << chat.error;
    EXPECT_EQ(*chat.pass, (BattleChatRelay{4, 5}));
    auto ping = Decode({0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x03, 0, 0, 0, 0x07, 0, 0, 0}, BattlePingRelay::Read);
    ASSERT_TRUE(ping) << ping.error;
    EXPECT_EQ(*ping.pass, (BattlePingRelay{2, 5, {3, 7}}));

    // Four 0xFF bytes read as a signed -1. The next body has seven of its eight bytes and is
    // refused for its length.
    EXPECT_FALSE(Decode({0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0, 0, 0}, BattleChatRelay::Read));
    EXPECT_FALSE(Decode({0x04, 0, 0, 0, 0x05, 0, 0}, BattleChatRelay::Read));
    // The column is a signed 32-bit value here, so the message names -1 where an attack pass with
    // 0xFF names 255.
    const auto offBoard = Decode({0x02, 0, 0, 0, 0x05, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0, 0, 0}, BattlePingRelay::Read);
    EXPECT_FALSE(offBoard);
    EXPECT_NE(offBoard.error.find("ping cell [-1, 7] lies off the board"), std::string::npos) << offBoard.error;
}

} // namespace
} // namespace game::testing

namespace game::testing {
namespace {

TEST(FightPassPayload, BytesAfterACompletePayloadAreIgnored)
{
    const auto decoded = Decode({0x05, 0x00, 0x01, 0x07, 0xEE, 0xEE}, AttackNewPass::Read);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.pass, (AttackNewPass{5, {1, 7}}));
    // The four bytes behind flags 0 would read as check value 12345 if the reader went on. They
    // are left alone, so checkValue keeps its 0.
    const auto shortSync = Decode({0x11, 0x00, 0x00, 0x00, 0x39, 0x30, 0x00, 0x00}, SwitchPass::Read);
    ASSERT_TRUE(shortSync);
    EXPECT_FALSE(shortSync.pass->IsFullSync());
    EXPECT_EQ(shortSync.pass->checkValue, 0) << "flags 0: nothing behind them is read";
}

} // namespace
} // namespace game::testing
