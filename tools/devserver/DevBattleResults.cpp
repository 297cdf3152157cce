/*
 * Reads the battle reports a client sends and answers with the outcome, keeping cleared stages and
 * PvP scores per player in memory. Answer picks the handler by command. Both handlers check the
 * whole body before they change any state, so a malformed report gets a one-byte refusal and
 * leaves scores and clears as they were.
 */
#include "devserver/DevBattleResults.h"
#include "devserver/DevRequest.h"

#include "net/NetByteReader.h"
#include "net/NetByteWriter.h"

#include <algorithm>

namespace devserver {

using game::NetByteReader;
using game::NetByteWriter;

namespace {

constexpr int CounterCount = 20;
constexpr int MaxStars = 3;

std::vector<std::uint8_t> Refused()
{
    return {DevBattleResults::Malformed};
}

} // namespace

std::vector<std::uint8_t> DevBattleResults::Answer(std::uint32_t playerId, std::uint16_t command,
                                                   std::span<const std::uint8_t> body)
{
    switch (command) {
    case SingleBattleEndRequest:
        return SingleBattleEnd(playerId, body);
    case PvPBattleEndRequest:
        return PvPBattleEnd(playerId, body);
    default:
        // The battle record: the client does not read its answer.
        return {0};
    }
}

// A player without a PvP result has StartScore; asking does not create an entry.
std::int32_t DevBattleResults::ScoreOf(std::uint32_t playerId) const
{
    auto found = scores_.find(playerId);
    return found == scores_.end() ? StartScore : found->second;
}

std::vector<std::uint8_t> DevBattleResults::SingleBattleEnd(std::uint32_t playerId, std::span<const std::uint8_t> body)
{
    NetByteReader reader = ReaderOf(body);
    std::int32_t stage = 0;
    std::uint8_t towers = 0;
    std::uint8_t winType = 0;
    std::uint8_t heroCount = 0;
    if (!reader.Read(stage) || !reader.Read(towers) || !reader.Read(winType) || !reader.Read(heroCount))
        return Refused();
    // The hero list has a variable length and its entries are not used: 3 heroes skip 12 bytes.
    reader.Skip(4 * heroCount);
    std::uint8_t subTurn = 0;
    std::int32_t ownTowersLost = 0;
    std::int32_t enemyTowersLost = 0;
    // Exactly the 20 counters, 80 bytes, must remain; their values are not read.
    if (!reader.Read(subTurn) || !reader.Read(ownTowersLost) || !reader.Read(enemyTowersLost) ||
        reader.Left() != 4 * CounterCount)
        return Refused();

    const bool won = winType == Win;
    // The stage is recorded only on a win, so a defeat does not use up the first clear.
    const bool firstClear = won && clearedStages_[playerId].insert(stage).second;
    if (won)
        wonStage_ = stage;
    // A win costs a star per own tower lost but keeps at least one: 0 lost gives 3, 1 gives 2, 2
    // or more give 1. A defeat gives 0.
    const int stars = won ? std::clamp(MaxStars - ownTowersLost, 1, MaxStars) : 0;
    return {0, winType, static_cast<std::uint8_t>(firstClear ? 1 : 0), static_cast<std::uint8_t>(stars)};
}

// Hands out the latest won stage once. There is one slot for all players, so a newer win replaces
// an untaken one.
std::optional<std::int32_t> DevBattleResults::TakeWonStage()
{
    std::optional<std::int32_t> stage = wonStage_;
    wonStage_.reset();
    return stage;
}

std::vector<std::uint8_t> DevBattleResults::PvPBattleEnd(std::uint32_t playerId, std::span<const std::uint8_t> body)
{
    NetByteReader reader = ReaderOf(body);
    std::int32_t stage = 0;
    std::int32_t winType = 0;
    std::int32_t heroesKilled = 0;
    std::int32_t unitsKilled = 0;
    if (!reader.Read(stage) || !reader.Read(winType) || !reader.Read(heroesKilled) || !reader.Read(unitsKilled) ||
        reader.Left() != 4 * CounterCount)
        return Refused();

    std::int32_t score = ScoreOf(playerId);
    // A winType other than Win or Lose leaves the score as it is, and a loss cannot take it below
    // 0.
    if (winType == Win)
        score += ScoreStep;
    else if (winType == Lose)
        score = std::max(0, score - ScoreStep);
    scores_[playerId] = score;

    NetByteWriter answer(9);
    answer.Append(std::uint8_t{0});
    // The rank follows from the new score, not the one before the battle.
    answer.Append(RankOf(score));
    answer.Append(score);
    return answer.Bytes();
}

} // namespace devserver
