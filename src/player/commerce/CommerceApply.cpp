/*
 * Carries decoded message values into the singletons that hold the player's gacha offers, bonus
 * boards and daily-bonus progress. The functions keep no state of their own and return nothing, so
 * a caller sees the effect through the managers. The board functions empty the old cards before
 * they write the new ones, while the gacha offers and daily bonuses are merged entry by entry and
 * what a message does not name stays as it was.
 */
#include "player/commerce/CommerceApply.h"

#include "player/commerce/ManagerDailyBonus.h"

namespace game::PlayerApply {

void GashaOffers(std::span<const GashaOfferEntry> entries)
{
    ManagerGashapon& gacha = ManagerGashapon::Instance();
    // Entries apply in order, so for a repeated id the later one wins: a removal followed by an
    // open offer leaves the item on sale.
    for (const GashaOfferEntry& entry : entries) {
        if (entry.removed) {
            gacha.DelItem(entry.id);
            continue;
        }
        SingleGashaponInfo info;
        info.nID = entry.id;
        info.bIsOpen = entry.open;
        info.nProductCount = entry.count;
        info.nPriceType1 = entry.priceType1;
        info.nPrice1 = entry.price1;
        info.nPriceType2 = entry.priceType2;
        info.nPrice2 = entry.price2;
        gacha.AddItem(info);
    }
}

void GashaPacks(const ManagerGashapon::Packs& packs) { ManagerGashapon::Instance().AddWaitPlayGashaList(packs); }

void LoginBonusBoard(std::uint32_t pickCount, std::uint32_t resetCount, std::uint64_t resetSeconds,
                     const std::array<BonusCardEntry, ManagerLoginBonusCard::MAX_DAILY_BONUS_CARD_NUM>& cards,
                     std::uint32_t pickCountAgain, std::uint32_t state)
{
    ManagerLoginBonusCard& board = ManagerLoginBonusCard::Instance();
    board.SetPickCount(static_cast<std::int32_t>(pickCount));
    board.SetResetCount(static_cast<std::int32_t>(resetCount));
    board.SetResetTime(resetSeconds);
    board.ClearBonusCard();
    // No slot is passed here, so the array order is all that tells the cards apart; the lottery
    // passes each card's slot.
    for (const BonusCardEntry& card : cards)
        board.SetBonusCard(card.rewardType, card.rewardID, card.count, card.craftCount, card.state);
    board.SetPickCount(static_cast<std::int32_t>(pickCountAgain));
    board.SetState(static_cast<ManagerLoginBonusCard::eBonusState>(state));
    board.SetPlayerCardInit();
}

void LoginBonusResetCount(std::uint32_t resetCount)
{
    ManagerLoginBonusCard::Instance().SetResetCount(static_cast<std::int32_t>(resetCount));
}

void LotteryBoard(std::uint32_t charged, std::uint32_t pickCount, std::uint8_t free,
                  const std::array<BonusCardEntry, ManagerLottery::MAX_LOTTERY_CARD_NUM>& cards)
{
    ManagerLottery& lottery = ManagerLottery::Instance();
    lottery.PickCharged = static_cast<std::int32_t>(charged);
    lottery.PickCount = static_cast<std::int32_t>(pickCount);
    lottery.Free = free;
    lottery.ClearBonusCard();
    for (const BonusCardEntry& card : cards)
        lottery.SetBonusCard(card.rewardType, card.rewardID, card.count, card.craftCount, card.slot, card.state);
}

void DailyBonus(std::span<const DailyBonusEntry> entries)
{
    ManagerDailyBonus* bonus = ManagerDailyBonus::Instance();
    for (const DailyBonusEntry& entry : entries) {
        // With `create` set the result is never null, which the two writes below rely on.
        const auto group = bonus->GetDailyBouns(entry.group, true);
        group->LastDay = entry.lastDay;
        group->NextIndex = entry.nextIndex;
    }
}

} // namespace game::PlayerApply
