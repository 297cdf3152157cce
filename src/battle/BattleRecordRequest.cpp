/*
 * Packs a finished battle into one request: general facts, a counted list of heroes, then the
 * statistics of the player and of its team. The fields carry no tags, so their order is the
 * format, and a field added or moved shifts everything behind it. The text helpers turn id lists
 * into comma-separated strings, and the statistics are read from each CharRecord by type.
 */
#include "battle/BattleRecordRequest.h"

#include "rules/board/CharObject.h"
#include "battle/BattleReportFacts.h"
#include "net/FlashAsyncRequest.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {

namespace {

// The order in which a hero's statistics are sent, one number for each entry; the receiver can
// tell them apart only by position.
constexpr std::array<RecordType, 19> HeroRecordOrder{
    RecordType::Skill1,          RecordType::Skill2,
    RecordType::Skill3,          RecordType::SSkill1,
    RecordType::SSkill2,         RecordType::PhysicalDamage,
    RecordType::PhysicalResist,  RecordType::PhysicalPenetration,
    RecordType::MagicDamage,     RecordType::MagicResist,
    RecordType::MagicPenetration, RecordType::Mana,
    RecordType::MoveSpeed,       RecordType::HP,
    RecordType::LifeRecover,     RecordType::LifeSteal,
    RecordType::AttackRefiect,   RecordType::TrueDamage,
    RecordType::TotalMoney,
};

// KillHero through TotalMove.
constexpr int SideRecordCount = 9;

// The comma goes in only when there is text already, so 5 and then 12 give "5,12" with none at
// either end.
void AppendId(std::string& text, int id)
{
    if (!text.empty()) {
        text += ',';
    }
    text += std::to_string(id);
}

// Sends the record types numbered 0 to 8 in that order, so renumbering the enum would change what
// is sent.
void WriteRecords(FlashAsyncRequest& request, const CharRecord& record)
{
    for (int type = 0; type < SideRecordCount; ++type) {
        request.WriteInt32(record.GetRecordData(static_cast<RecordType>(type)));
    }
}

} // namespace

// Slots without a rune are left out, so positions are lost: 0, 12, 0, 7 gives "12,7".
std::string BattleRecordRequest::RuneText(const CharObject& hero)
{
    std::string text;
    for (int id : hero.equipRune) {
        if (id > 0) {
            AppendId(text, id);
        }
    }
    return text;
}

std::string BattleRecordRequest::StoreWeaponText(const CharObject& hero)
{
    std::string text;
    for (const auto& item : hero.storeWeapon) {
        if (item.weaponID > 0) {
            AppendId(text, item.weaponID);
        }
    }
    return text;
}

// No id is filtered out here, unlike in the two lists above.
std::string BattleRecordRequest::BoughtWeaponText(const CharObject& hero)
{
    std::string text;
    for (int id : hero.BuyWeaponList) {
        AppendId(text, id);
    }
    return text;
}

std::shared_ptr<FlashAsyncRequest> BattleRecordRequest::Build(const BattleReportFacts& facts)
{
    auto request = std::make_shared<FlashAsyncRequest>(CMD_BATTLE_RECORD);
    // The battle's record is lost for good when a reconnect drops it.
    request->autoResend = true;
    request->WriteInt32(facts.stageID);
    request->WriteUInt8(facts.myWinType);
    request->WriteUInt8(facts.subTurn);
    // The count is one byte: a board never holds more heroes of one player,
    // but a count that wrapped would make the server misread every field.
    const std::size_t heroCount = std::min<std::size_t>(facts.heroes.size(), std::numeric_limits<std::uint8_t>::max());
    request->WriteUInt8(static_cast<int>(heroCount));
    // The loop uses the capped count, so the heroes written match the count sent even when the
    // list is longer.
    for (std::size_t i = 0; i < heroCount; ++i) {
        const CharObject& hero = *facts.heroes[i];
        request->WriteInt32(hero.dataID());
        // No count is sent ahead of the skills or the weapons, so the number of slots of each is
        // part of the format.
        for (int skill : hero.equipSkill) {
            request->WriteInt32(skill);
        }
        for (int weapon : hero.equipWeapon) {
            request->WriteInt32(weapon);
        }
        request->WriteString(RuneText(hero));
        request->WriteString(StoreWeaponText(hero));
        request->WriteString(BoughtWeaponText(hero));
        for (RecordType type : HeroRecordOrder) {
            request->WriteInt32(hero.Record.GetRecordData(type));
        }
    }
    WriteRecords(*request, facts.player);
    WriteRecords(*request, facts.ownTeam);
    request->WriteInt32(facts.player.GetRecordData(RecordType::HealPotion));
    return request;
}

} // namespace game
