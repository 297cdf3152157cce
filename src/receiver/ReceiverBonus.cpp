/*
 * Decodes the gacha result, login bonus, lottery, choice card and challenge messages into plain
 * values and passes them on, mostly to PlayerApply. Except for the gacha result, each message is a
 * keyed record list: ReadKeyedRecords reads key and flag, and the lambda here reads the data
 * belonging to that key. The reader only moves forward, so the order of the read statements is the
 * wire layout and must not be rearranged. The two board handlers mark their panel dirty after the
 * data is applied, so that a refresh finds the new values.
 */
#include "receiver/NetReceiverGlobal.h"

#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/social/SocialApply.h"

#include <array>

namespace game {

namespace {

// A gacha result item: type, id, count, replacement count.
constexpr int GashaItemBytes = 1 + 4 + 4 + 4;

// A card of the login-bonus or lottery board; the lottery's has its slot.
PlayerApply::BonusCardEntry ReadCard(FlashResponseBase& reader, bool withSlot)
{
    // Five 4-byte fields make a login-bonus card 20 bytes; the slot makes a lottery card 24. A
    // wrong `withSlot` would shift every card after the first.
    PlayerApply::BonusCardEntry card;
    card.rewardType = static_cast<std::int32_t>(reader.ReadC_DWORD());
    card.rewardID = reader.ReadC_Int();
    card.count = reader.ReadC_Int();
    card.state = reader.ReadC_Int();
    card.craftCount = reader.ReadC_Int();
    if (withSlot) card.slot = reader.ReadC_Int();
    return card;
}

} // namespace

void NetReceiverGlobal::OnGashaOpen(FlashResponseBase& reader)
{
    // Any result but 0 carries nothing usable.
    if (reader.ReadC_BYTE() != 0) return;
    ManagerGashapon::Packs packs;
    // The least a pack can take is 1 byte, its own item count, so an empty pack is valid and is
    // kept as an empty entry.
    const int packCount = reader.CapCount(reader.ReadC_BYTE(), 1);
    packs.reserve(static_cast<std::size_t>(packCount));
    for (int p = 0; p < packCount; ++p) {
        ManagerGashapon::Pack pack;
        // An item is 13 bytes, so with 30 bytes left at most 2 items can fit, even if the count
        // byte says 200. The cap also bounds the reserve below.
        const int itemCount = reader.CapCount(reader.ReadC_BYTE(), GashaItemBytes);
        pack.reserve(static_cast<std::size_t>(itemCount));
        for (int i = 0; i < itemCount; ++i) {
            GashaBuyData item;
            item.nType = reader.ReadC_BYTE();
            item.nID = reader.ReadC_Int();
            item.nCount = reader.ReadC_Int();
            item.RewardReCount = reader.ReadC_Int();
            pack.push_back(item);
        }
        packs.push_back(std::move(pack));
    }
    // Runs before GashaPacks, so it cannot count on the new packs being applied yet. Both calls
    // are also made when the message holds no packs.
    ILobbyServices::Get().ShowItemPack();
    PlayerApply::GashaPacks(packs);
}

void NetReceiverGlobal::OnLoginBonus(FlashResponseBase& reader)
{
    // Capturing the reader by reference is fine because ReadKeyedRecords calls the lambda before
    // it returns and does not keep it.
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key == 1) {
            const std::uint32_t pickCount = reader.ReadC_DWORD();
            const std::uint32_t resetCount = reader.ReadC_DWORD();
            const std::uint64_t resetSeconds = reader.ReadC_DWORDLONG();
            // The board has a fixed size and no count on the wire, so the loop always reads the
            // full number of cards; a different constant would misplace the two words behind them.
            std::array<PlayerApply::BonusCardEntry, ManagerLoginBonusCard::MAX_DAILY_BONUS_CARD_NUM> cards{};
            for (PlayerApply::BonusCardEntry& card : cards) card = ReadCard(reader, false);
            // A second pick count follows the cards. Both are passed on as read, without being
            // compared here.
            const std::uint32_t pickCountAgain = reader.ReadC_DWORD();
            const std::uint32_t state = reader.ReadC_DWORD();
            PlayerApply::LoginBonusBoard(pickCount, resetCount, resetSeconds, cards, pickCountAgain, state);
            ReceiverPanels::MarkDirty({"Panel_login_bonus"});
        } else if (key == 2) {
            // Key 2 carries the reset count alone, so the cards are not resent for it.
            PlayerApply::LoginBonusResetCount(reader.ReadC_DWORD());
            ReceiverPanels::MarkDirty({"Panel_login_bonus"});
        }
    });
}

void NetReceiverGlobal::OnLottery(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        // Returns from the lambda only: the record is passed over without reading data, and the
        // list continues with the next one.
        if (key != 1) return;
        const std::uint32_t charged = reader.ReadC_DWORD();
        const std::uint32_t pickCount = reader.ReadC_DWORD();
        const auto free = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        std::array<PlayerApply::BonusCardEntry, ManagerLottery::MAX_LOTTERY_CARD_NUM> cards{};
        // A slot outside the board (0 to 11) is skipped by the board.
        for (PlayerApply::BonusCardEntry& card : cards) card = ReadCard(reader, true);
        PlayerApply::LotteryBoard(charged, pickCount, free, cards);
        ReceiverPanels::MarkDirty({"Panel_lottery"});
    });
}

void NetReceiverGlobal::OnRewardModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        // Several records of key 1 each make the call, in wire order.
        if (key == 1) ILobbyServices::Get().SetChoiceID(reader.ReadC_Int());
    });
}

void NetReceiverGlobal::OnChallengeModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        // Up to 100 the key is itself the group number, so key 7 fills group 7; there is no lower
        // bound, and 0 or negative keys take this branch too. Above 100 the key selects a kind of
        // record instead.
        if (key <= 100) {
            PlayerApply::ChallengeEntry entry;
            entry.group = key;
            // The status is the byte's flag.
            entry.status = reader.ReadC_BYTE() != 0;
            entry.buyCount = reader.ReadC_WORD();
            entry.startSeconds = reader.ReadC_Int();
            entry.endSeconds = reader.ReadC_Int();
            // Two price options stand one after the other, each a type word, an id and a price.
            // The bound matches the two-element arrays of ChallengeEntry.
            for (std::size_t slot = 0; slot < 2; ++slot) {
                entry.priceType[slot] = reader.ReadC_WORD();
                entry.priceID[slot] = reader.ReadC_Int();
                entry.price[slot] = reader.ReadC_Int();
            }
            PlayerApply::ChallengeGroup(entry);
            return;
        }
        switch (key) {
        case 102: {
            const std::uint32_t group = reader.ReadC_DWORD();
            // Wins are read into a local first because C++ does not fix the order in which
            // arguments are evaluated; with both reads inside the call, wins and losses could be
            // swapped.
            const std::int32_t wins = reader.ReadC_Int();
            PlayerApply::ChallengeJoin(group, wins, reader.ReadC_Int());
            break;
        }
        case 104:
            PlayerApply::ChallengeSpRewards(reader.readC_BitArray());
            break;
        case 105:
            PlayerApply::ChallengeRewards(reader.readC_BitArray());
            break;
        case 106:
            PlayerApply::ChallengeCompleted(reader.readC_BitArray());
            break;
        default:
            break;
        }
    });
}

} // namespace game
