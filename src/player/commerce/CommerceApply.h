#pragma once

#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerLoginBonusCard.h"

#include <array>
#include <cstdint>
#include <span>

// What the gacha, login-bonus, lottery and daily-bonus messages write into
// the player data, one function per message (or key), decoded values in.
// Marking screens dirty stays with the handlers.
namespace game::PlayerApply {

// One record of the gacha message (407): a removal, or the offer.
struct GashaOfferEntry {
    std::int32_t id = 0;
    bool removed = false;
    bool open = false; // true only when the byte was 1
    std::int32_t count = 0;
    std::int32_t priceType1 = 0;
    std::int32_t price1 = 0;
    std::int32_t priceType2 = 0;
    std::int32_t price2 = 0;
};
// 407: removals withdraw the item, the others merge the offer.
void GashaOffers(std::span<const GashaOfferEntry> entries);

// 86 with result 0: the packs in wire order (items with RewardReType 5),
// queued for playback. The handler also raises the item-pack screen's flag.
void GashaPacks(const ManagerGashapon::Packs& packs);

// One card of the login-bonus message as the wire orders it.
struct BonusCardEntry {
    std::int32_t rewardType = 0;
    std::int32_t rewardID = 0;
    std::int32_t count = 0;
    std::int32_t state = 0;
    std::int32_t craftCount = 0;
    std::int32_t slot = 0; // lottery only
};
// 89 key 1: the board. The second pick count replaces the first.
void LoginBonusBoard(std::uint32_t pickCount, std::uint32_t resetCount, std::uint64_t resetSeconds,
                     const std::array<BonusCardEntry, ManagerLoginBonusCard::MAX_DAILY_BONUS_CARD_NUM>& cards,
                     std::uint32_t pickCountAgain, std::uint32_t state);
// 89 key 2.
void LoginBonusResetCount(std::uint32_t resetCount);
// 90 key 1: the lottery board; a card's slot outside 0 to 11 is ignored.
void LotteryBoard(std::uint32_t charged, std::uint32_t pickCount, std::uint8_t free,
                  const std::array<BonusCardEntry, ManagerLottery::MAX_LOTTERY_CARD_NUM>& cards);

struct DailyBonusEntry {
    std::int32_t group = 0;
    std::int32_t lastDay = 0;
    std::int32_t nextIndex = 0;
};
// 91: each group's progress, a group's record made when missing.
void DailyBonus(std::span<const DailyBonusEntry> entries);

} // namespace game::PlayerApply
