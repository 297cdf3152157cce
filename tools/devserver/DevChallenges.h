#pragma once

#include "core/ServerBitArray.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// The development server's PvP challenge events, one per group of the
// challenge table (challenge.csv: id, group, flag, CostType0/1,
// CostCount0/1, spr_type), every one open and without an end. Per player it
// keeps the joined event with its wins and losses, the entries bought of
// each event and the collected and completed bits, and sends them as
// message 66 (keyed records: per group its state, 102 the joined event,
// 104 the collected special rewards by row id, 105 the collected event
// rewards and 106 the completed events by group).
//
// The awaitable simple command 331 is answered with one code byte:
//   47 join (group, pay type, 0): 0; 1 no such event, a pay type that is not
//      one of its prices (-1 only for a first free entry) or another event
//      joined; 3 money or 35 gold short of the price, which is taken;
//   48 collect the event reward (group): 0, the event ends; 1 not the joined
//      event; 2 not completed; 8 collected before;
//   49 collect a row's special reward (group, row): 0; 1 no such row or no
//      special reward; 2 the row's win count not reached; 8 collected before.
// A match of fight type 17 ends with a win or a loss; the event completes at
// its last row's win count or at MostLosses losses.
class DevChallenges {
public:
    static constexpr std::uint16_t ChallengeMessage = 66;
    static constexpr std::uint32_t JoinSubType = 47;
    static constexpr std::uint32_t CollectSubType = 48;
    static constexpr std::uint32_t SpecialRewardSubType = 49;
    static constexpr std::int32_t FightType = 17;
    static constexpr std::int32_t FreeEntry = -1;
    static constexpr std::int32_t FirstFreeFlag = 1;
    static constexpr int MostLosses = 3;
    static constexpr std::uint8_t Done = 0;
    static constexpr std::uint8_t NoData = 1;
    static constexpr std::uint8_t NotReached = 2;
    static constexpr std::uint8_t Collected = 8;

    struct Row {
        std::int32_t id = 0;
        std::int32_t flag = 0;
        std::int32_t costType[2] = {};
        std::int32_t costCount[2] = {};
        std::int32_t specialType = 0;
    };
    struct State {
        std::uint32_t joined = 0;
        std::int32_t wins = 0, losses = 0;
        std::map<std::int32_t, std::uint16_t> bought;
        game::ServerBitArray specialCollected, rewardCollected, completed;
    };
    struct Outcome {
        std::uint8_t code = NoData;
        std::string note;
    };
    // Asked to take a price (type, amount): 0 taken, else the short code.
    using Pay = std::function<std::uint8_t(std::int32_t type, std::int32_t amount)>;

    bool Load(const std::string& challengeCsv, std::string& error);
    bool Loaded() const { return !groups_.empty(); }
    State& Of(std::uint32_t player) { return states_[player]; }
    bool Joined(std::uint32_t player) const;

    // Sub-types 47 to 49; false for another sub-type.
    bool Handles(std::uint32_t subType) const;
    Outcome Handle(State& state, std::uint32_t subType, std::int32_t p1, std::int32_t p2, const Pay& pay) const;
    // A finished match of the joined event.
    void Record(State& state, bool won) const;
    std::vector<std::uint8_t> Message(const State& state) const;

private:
    std::map<std::int32_t, std::vector<Row>> groups_;
    std::map<std::uint32_t, State> states_;
};

} // namespace devserver
