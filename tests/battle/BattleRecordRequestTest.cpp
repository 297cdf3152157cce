/*
 * Builds the end-of-battle record request from a prepared battle and compares it byte for byte
 * with a buffer written out by hand. The data flows from heroes, player and team through the facts
 * snapshot into the request, so a test must set its values before it calls Facts. Field order and
 * widths are the contract under test; a field added or moved in the request has to be mirrored in
 * the expected bytes and in the size sums.
 */
#include "battle/BattleRecordRequest.h"

#include "BattleReportFixture.h"
#include "net/FlashAsyncRequest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::Bytes;
using testing::Le;
using testing::LeText;

class BattleRecord : public ::testing::Test, protected testing::BattleReportFixture {};

TEST_F(BattleRecord, TheRequestListsEachHeroWithEquipmentPurchasesAndStatisticsThenThePlayerAndTeam)
{
    CharObject& hero = Hero(1001, {3, 0});
    hero.equipSkill = {501, 502};
    // Empty weapon slots are sent as zeros in place, whereas empty rune and store slots are left
    // out of their comma-separated texts.
    hero.equipWeapon = {9001, 0, 9002, 0, 0, 9003};
    hero.equipRune = {0, 3001, 0, 3002, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    hero.storeWeapon[0].weaponID = 9013;
    hero.storeWeapon[4].weaponID = 9020;
    // Buying the same weapon twice must stay visible, so the purchase text keeps duplicates:
    // 9013,9013.
    hero.BuyWeaponList = {9013, 9013};
    hero.Record.SetRecordData(RecordType::Skill1, 7);
    hero.Record.SetRecordData(RecordType::TotalMoney, 350);
    hero.Record.SetRecordData(RecordType::KillHero, 99); // not a hero statistic of the record
    BattlePlayer& me = *BattleGlobal::Instance().MyPlayer();
    me.Record.SetRecordData(RecordType::KillHero, 2);
    me.Record.SetRecordData(RecordType::TotalMove, 14);
    me.Record.SetRecordData(RecordType::HealPotion, 3);
    BattleGlobal::Instance().GetBattleTeam(1)->Record.SetRecordData(RecordType::KillMinion, 5);
    // The other team gets a different number, so taking the wrong team's record would put 40 where
    // 5 is expected.
    BattleGlobal::Instance().GetBattleTeam(2)->Record.SetRecordData(RecordType::KillMinion, 40);

    const auto request = BattleRecordRequest::Build(Facts(2));

    Bytes expected;
    // The high bit is set on the message number: 76 | 0x8000 is 0x804C, written as the bytes 4C
    // 80.
    Le(expected, 76 | 0x8000, 2);
    Le(expected, 0, 2); // request id, stamped when sent
    Le(expected, BattleGlobal::Instance().CurStageID(), 4);
    Le(expected, 2, 1);
    Le(expected, BattleGlobal::Instance().CurSubTurnNumber(), 1);
    Le(expected, 1, 1);
    Le(expected, 1001, 4);
    // Two skills and then six weapon slots, always eight numbers, so no count precedes them.
    for (int id : {501, 502, 9001, 0, 9002, 0, 0, 9003}) {
        Le(expected, id, 4);
    }
    LeText(expected, "3001,3002");
    LeText(expected, "9013,9020");
    LeText(expected, "9013,9013");
    // Skill1 opens the hero's 19 statistics and TotalMoney closes them, with 17 zeros between. The
    // 99 hero kills set above must not appear.
    Le(expected, 7, 4);
    for (int i = 1; i < 18; ++i) {
        Le(expected, 0, 4);
    }
    Le(expected, 350, 4);
    for (int value : {2, 0, 0, 0, 0, 0, 0, 0, 14}) {
        Le(expected, value, 4);
    }
    for (int value : {0, 5, 0, 0, 0, 0, 0, 0, 0}) {
        Le(expected, value, 4);
    }
    // The potion count belongs to the player but comes after the team's nine values, apart from
    // the player's other statistics.
    Le(expected, 3, 4);
    const auto bytes = request->GetBuffer();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
    EXPECT_TRUE(request->autoResend) << "a reconnect must not lose the battle's record";
}

TEST_F(BattleRecord, EmptyIdTextsAreOnlyTheirZeroLength)
{
    Hero(1001, {3, 0});
    const auto request = BattleRecordRequest::Build(Facts(1));
    const auto bytes = request->GetBuffer();
    // head 4, stage 4, win 1, sub-turn 1, count 1, hero 4 + 8 + 24
    const std::size_t strings = 4 + 4 + 3 + 4 + 8 + 24;
    // Guards the iterator range below, which would run past the end of a shorter buffer.
    ASSERT_GT(bytes.size(), strings + 6);
    EXPECT_EQ(Bytes(bytes.begin() + strings, bytes.begin() + strings + 6), Bytes(6, 0));
    // The three empty texts take 2 bytes each, so the sum is 47 + 6 + 76 + 36 + 36 + 4 = 205.
    EXPECT_EQ(bytes.size(), strings + 6 + 19 * 4 + 9 * 4 + 9 * 4 + 4);
}

TEST_F(BattleRecord, AWatcherReportsNoHeroesAndEmptyRecords)
{
    // A local index of -1 means that none of the players is the local one.
    BattleGlobal::Instance().EnterBattle(match.players, -1, &stage);
    const BattleReportFacts facts = Facts(1);
    EXPECT_TRUE(facts.heroes.empty());
    const auto request = BattleRecordRequest::Build(facts);
    // The 7 bytes are stage, win type, sub-turn and a hero count of zero. Both nine-value records
    // are still sent, as zeros, giving 4 + 7 + 72 + 4 = 87.
    EXPECT_EQ(request->Length(), 4 + 7 + 9 * 4 * 2 + 4);
}

} // namespace
} // namespace game
