/*
 * Deals the login-bonus board and holds the lottery board. ClearBonusCard, then SetBonusCard for
 * each card, then SetPlayerCardInit load the login bonus, and the last of these moves cards
 * already won from the offer to the board. PlayerPickCard takes the offered card at the position
 * given earlier to SetPickIndex, puts it on the clicked slot and deals a copy of the remaining
 * offer over the other slots, so the offer still lists what can be won next. Lottery cards go
 * straight to their given slot without a deal.
 */
#include "player/commerce/ManagerLoginBonusCard.h"

#include "engine/core/RandomSource.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/MatchScenes.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerReward.h"
#include "panels/PanelManager.h"

#include <cstdlib>

namespace game {

namespace {

constexpr int UniqueRarity = 4;
constexpr std::int32_t RewardTypeWeapon = 3;
constexpr std::int32_t RewardTypeRune = 4;
// PanelReward::eRewardMode Lottery.
constexpr int RewardModeLottery = 1;

// A card with State -1 was merely dealt, so its slot counts as free and the next deal may
// overwrite it. Won cards (0 to 5) and a placed unique card (-2) hold their slot.
bool IsFree(const std::optional<SingleBonusCard>& slot) { return !slot || slot->State == -1; }

} // namespace

ManagerLoginBonusCard& ManagerLoginBonusCard::Instance()
{
    static ManagerLoginBonusCard instance;
    return instance;
}

int ManagerLoginBonusCard::Draw(int count) const
{
    engine::RandomSource& source = random_ ? *random_ : engine::RandomSource::Shared();
    return source.Range(0, count);
}

void ManagerLoginBonusCard::SetResetTime(std::uint64_t time)
{
    _ResetTime = QXTimeCost();
    _ResetTime.Start(static_cast<float>(time));
    if (time == 0)
        ManagerGuild::Instance().GuildRewardTip(true);
}

int ManagerLoginBonusCard::GetResetTime()
{
    if (_ResetTime.IsTimeUp())
        return 0;
    return static_cast<int>(_ResetTime.GetLifeSeconds());
}

void ManagerLoginBonusCard::ClearBonusCard()
{
    _bonusCard.clear();
    _playerCard.fill(std::nullopt);
}

void ManagerLoginBonusCard::SetBonusCard(std::int32_t rewardtype, std::int32_t rewardID, std::int32_t rewardcount,
                                         std::int32_t rewardCraftNum, std::int32_t state)
{
    _bonusCard.emplace_back(state, rewardtype, rewardID, rewardcount, rewardCraftNum);
}

void ManagerLoginBonusCard::SetPlayerCardInit()
{
    _playerCard.fill(std::nullopt);
    for (auto card = _bonusCard.begin(); card != _bonusCard.end();) {
        // States -1, 2, -1, 0, -1, -1 put the second card on slot 2 and the fourth on slot 0, and
        // leave four in the offer.
        if (card->State >= 0 && card->State < MAX_DAILY_BONUS_CARD_NUM) {
            _playerCard[static_cast<std::size_t>(card->State)] = *card;
            card = _bonusCard.erase(card);
        } else {
            ++card;
        }
    }
    if (_state == eBonusState::WaitForGet) {
        // The deal uses up a copy, since _pickIndex needs the offer intact. Slot -1 matches no
        // slot, so none is skipped.
        std::vector<SingleBonusCard> deal = _bonusCard;
        SetPlayerCard(-1, deal);
    }
    // Six cards still in the offer mean that none of the six has been won yet.
    if (static_cast<int>(_bonusCard.size()) == MAX_DAILY_BONUS_CARD_NUM) {
        if (MatchScenes::Current().PanelIsActive("Panel_login_bonus"))
            _state = eBonusState::Reset;
        else
            notice = true;
    }
}

void ManagerLoginBonusCard::PlayerPickCard(int slot)
{
    if (slot < 0 || slot >= MAX_DAILY_BONUS_CARD_NUM || _pickIndex < 1 ||
        _pickIndex > static_cast<int>(_bonusCard.size()))
        return;
    // _pickIndex counts from 1 among the cards not yet won. It keeps its value here although the
    // offer shrinks, so it has to be set again before the next pick.
    const auto granted = _bonusCard.begin() + (_pickIndex - 1);
    SingleBonusCard won = *granted;
    won.State = slot;
    _bonusCard.erase(granted);
    _playerCard[static_cast<std::size_t>(slot)] = won;

    std::vector<SingleBonusCard> deal = _bonusCard;
    // A unique card placed by an earlier pick goes from -2 back to -1, which frees its slot. Left
    // at -2, it would hold the slot while the same card is won or dealt again.
    for (auto& card : _playerCard)
        if (card && card->State < 0)
            card->State = -1;
    // The unique card must be placed before the general deal, which would otherwise hand it out
    // too. With five cards left, one is placed and four are dealt.
    if (!IsUnique(won.RewardType, won.RewardID) && _pickCount >= 2)
        SetUniqueCard(slot, deal);
    SetPlayerCard(slot, deal);
}

const SingleBonusCard* ManagerLoginBonusCard::GetCard(int slot) const
{
    if (slot < 0)
        return nullptr;
    const auto& card = _playerCard[static_cast<std::size_t>(std::min(slot, MAX_DAILY_BONUS_CARD_NUM - 1))];
    // The pointer leads into the board itself, so a later pick or rebuild changes or empties what
    // it shows.
    return card ? &*card : nullptr;
}

void ManagerLoginBonusCard::GetReward(const SingleReward& reward)
{
    ManagerReward& rewards = ManagerReward::Instance();
    rewards.ClearRewardList(ManagerReward::TOTAL_REWARD_LOGIN_BONUS);
    rewards.AddReward(ManagerReward::TOTAL_REWARD_LOGIN_BONUS, reward);
    if (rewards.GetRewardCount(ManagerReward::TOTAL_REWARD_LOGIN_BONUS) > 0)
        PanelManager::Instance()->SetPanelActive("Panel_reward", true, RewardModeLottery);
}

bool ManagerLoginBonusCard::IsUnique(std::int32_t type, std::int32_t id)
{
    if (type == RewardTypeRune) {
        const SingleRune* rune = ManagerRune::Instance().GetItem(id);
        return rune != nullptr && rune->Rarity() == UniqueRarity;
    }
    if (type == RewardTypeWeapon) {
        const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(id);
        return weapon != nullptr && weapon->Rarity() == UniqueRarity;
    }
    return false;
}

void ManagerLoginBonusCard::SetUniqueCard(int slot, std::vector<SingleBonusCard>& list)
{
    const SingleBonusCard* unique = nullptr;
    // The first unique card in offer order is used; further ones stay in the deal like ordinary
    // cards.
    for (const SingleBonusCard& card : _bonusCard) {
        if (IsUnique(card.RewardType, card.RewardID)) {
            unique = &card;
            break;
        }
    }
    if (unique == nullptr)
        return;
    // Distances 1 to 3 cover the five other slots, nearest first. From slot 0 that is slots 1 and
    // 3, then 2 and 4, then 5. If none is free, the unique card stays in `list`.
    for (int distance = 1; distance <= 3; ++distance) {
        std::vector<int> candidates = CardList(slot, distance);
        while (!candidates.empty()) {
            const int pick = Draw(static_cast<int>(candidates.size()));
            const int target = candidates[static_cast<std::size_t>(pick)];
            auto& board = _playerCard[static_cast<std::size_t>(target)];
            if (IsFree(board)) {
                SingleBonusCard placed = *unique;
                placed.State = UniqueState;
                board = placed;
                // The same card leaves the deal.
                for (auto card = list.begin(); card != list.end(); ++card) {
                    // `list` is a copy, so the card is matched by its reward fields, not by
                    // address. One entry goes; an identical second card is still dealt.
                    if (card->RewardType == unique->RewardType && card->RewardID == unique->RewardID &&
                        card->RewardNum == unique->RewardNum && card->RewardCraftNum == unique->RewardCraftNum) {
                        list.erase(card);
                        break;
                    }
                }
                return;
            }
            candidates.erase(candidates.begin() + pick);
        }
    }
}

void ManagerLoginBonusCard::SetPlayerCard(int slot, std::vector<SingleBonusCard>& list)
{
    for (int i = 0; i < MAX_DAILY_BONUS_CARD_NUM && !list.empty(); ++i) {
        if (i == slot)
            continue;
        auto& board = _playerCard[static_cast<std::size_t>(i)];
        if (!IsFree(board))
            continue;
        const int pick = Draw(static_cast<int>(list.size()));
        board = list[static_cast<std::size_t>(pick)];
        list.erase(list.begin() + pick);
    }
}

std::vector<int> ManagerLoginBonusCard::CardList(int slot, int dis)
{
    std::vector<int> slots;
    for (int i = 0; i < MAX_DAILY_BONUS_CARD_NUM; ++i)
        if (SlotDistance(slot, i) == dis)
            slots.push_back(i);
    return slots;
}

int ManagerLoginBonusCard::SlotDistance(int slot1, int slot2)
{
    // Differences of 1, 2, 3, 4 and 5 become distances 1, 2, 1, 2 and 3.
    const int d = std::abs(slot1 - slot2);
    return d > 2 ? d - 2 : d;
}

ManagerLottery& ManagerLottery::Instance()
{
    static ManagerLottery instance;
    return instance;
}

void ManagerLottery::SetBonusCard(std::int32_t rewardtype, std::int32_t rewardID, std::int32_t rewardcount,
                                  std::int32_t rewardCraftNum, int idx, std::int32_t state)
{
    if (idx < 0 || idx >= MAX_LOTTERY_CARD_NUM)
        return;
    _playerCard[static_cast<std::size_t>(idx)] = SingleBonusCard(state, rewardtype, rewardID, rewardcount, rewardCraftNum);
}

const SingleBonusCard* ManagerLottery::GetCard(int slot) const
{
    // Unlike the login-bonus board, a slot past the end gives null instead of the last card.
    if (slot < 0 || slot >= MAX_LOTTERY_CARD_NUM)
        return nullptr;
    const auto& card = _playerCard[static_cast<std::size_t>(slot)];
    return card ? &*card : nullptr;
}

} // namespace game
