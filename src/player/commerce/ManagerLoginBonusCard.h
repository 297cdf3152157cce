#pragma once

#include "core/QXTimeCost.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class RandomSource;
}

namespace game {

class SingleReward;

// One card of the login-bonus or the lottery board.
class SingleBonusCard {
public:
    SingleBonusCard() = default;
    SingleBonusCard(std::int32_t state, std::int32_t type, std::int32_t id, std::int32_t num, std::int32_t craft)
        : State(state), RewardType(type), RewardID(id), RewardNum(num), RewardCraftNum(craft)
    {
    }

    std::int32_t GetState() const { return State; }
    void SetState(std::int32_t state) { State = state; }
    std::int32_t GetRewardType() const { return RewardType; }
    std::int32_t GetRewardCount() const { return RewardNum; }
    void SetCraft(std::int32_t craft) { RewardCraftNum = craft; }

    // Login bonus: the slot the card was won at, -1 not won, -2 a unique
    // card the deal placed. Lottery: as the server sends it.
    std::int32_t State = -1;
    std::int32_t RewardType = 0;
    std::int32_t RewardID = 0;
    std::int32_t RewardNum = 0;
    std::int32_t RewardCraftNum = 0;
};

// The login-bonus board: six slots. The server offers six cards and decides
// which one a pick wins; the won card goes on the clicked slot, a unique
// offered card lands near it, and the others are dealt face down on the free
// slots, so that the player sees what the other slots held.
//
// The deal draws from the engine's random source, never from a battle's.
class ManagerLoginBonusCard {
public:
    enum class eBonusState { WaitForPick = 1, WaitForGet = 2, WaitForStart = 3, WaitForAnim = 4, Reset = 5 };

    static constexpr int MAX_DAILY_BONUS_CARD_NUM = 6;
    static constexpr int UniqueState = -2;

    static ManagerLoginBonusCard& Instance();

    eBonusState State() const { return _state; }
    void SetState(eBonusState state) { _state = state; }
    std::int32_t PickIndex() const { return _pickIndex; }
    void SetPickIndex(std::int32_t index) { _pickIndex = index; }
    void SetPickCount(std::int32_t count) { _pickCount = count; }
    std::int32_t GetPickCount() const { return _pickCount; }
    void SetResetCount(std::int32_t count) { _resetCount = count; }
    std::int32_t GetResetCount() const { return _resetCount; }
    // Restarts the reset countdown; 0 also raises the guild reward tip.
    void SetResetTime(std::uint64_t time);
    int GetResetTime();

    // Rebuilding the board from the server's message.
    void ClearBonusCard();
    void SetBonusCard(std::int32_t rewardtype, std::int32_t rewardID, std::int32_t rewardcount,
                      std::int32_t rewardCraftNum, std::int32_t state);
    void SetPlayerCardInit();

    // Puts the granted card on `slot` and deals the board; a slot outside 0
    // to 5 or a granted position outside the offer changes nothing.
    void PlayerPickCard(int slot);
    // The card of slot 0 to 5 (slots above 5 read slot 5); null for an empty
    // or negative slot.
    const SingleBonusCard* GetCard(int slot) const;
    // Shows one won reward on the reward screen.
    void GetReward(const SingleReward& reward);

    static bool IsUnique(std::int32_t type, std::int32_t id);
    void SetUniqueCard(int slot, std::vector<SingleBonusCard>& list);
    void SetPlayerCard(int slot, std::vector<SingleBonusCard>& list);
    static std::vector<int> CardList(int slot, int dis);
    static int SlotDistance(int slot1, int slot2);

    const std::vector<SingleBonusCard>& OfferedCards() const { return _bonusCard; }
    // The draws come from the engine's shared source unless one is set here
    // (null restores it).
    void SetRandomSource(engine::RandomSource* source) { random_ = source; }

    bool notice = true;
    std::int32_t NowClick = -1;

private:
    ManagerLoginBonusCard() = default;
    int Draw(int count) const;

    std::vector<SingleBonusCard> _bonusCard;
    std::array<std::optional<SingleBonusCard>, MAX_DAILY_BONUS_CARD_NUM> _playerCard{};
    std::int32_t _pickCount = 0;
    std::int32_t _resetCount = 0;
    QXTimeCost _ResetTime;
    std::int32_t _pickIndex = 0;
    eBonusState _state = eBonusState::WaitForPick;
    engine::RandomSource* random_ = nullptr;
};

// The lottery board: twelve cards the server places slot by slot, a charge
// counter and a free-pick flag.
class ManagerLottery {
public:
    static constexpr int MAX_LOTTERY_CARD_NUM = 12;

    static ManagerLottery& Instance();

    std::int32_t PickCount = 0;
    std::int32_t PickCharged = 0;
    std::uint8_t Free = 0;

    void ClearBonusCard() { _bonusCard.clear(); }
    // A new card on slot `idx` (0 to 11; others change nothing).
    void SetBonusCard(std::int32_t rewardtype, std::int32_t rewardID, std::int32_t rewardcount,
                      std::int32_t rewardCraftNum, int idx, std::int32_t state);
    void SetPlayerCardInit() {}
    const SingleBonusCard* GetCard(int slot) const;

private:
    ManagerLottery() = default;

    std::vector<SingleBonusCard> _bonusCard;
    std::array<std::optional<SingleBonusCard>, MAX_LOTTERY_CARD_NUM> _playerCard{};
};

} // namespace game
