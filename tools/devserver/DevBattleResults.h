#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace devserver {

// How the development server settles finished battles, so that a client's
// whole end sequence runs against it: the battle record is taken without
// being read, a solo stage result is answered from what the request says,
// and a match result moves the player's rank score. Nothing here is a real
// server's rule; the numbers are only plain enough to check by hand.
//
// Solo (350): the win result is the request's own, the first clear is the
// player's first win of that stage here, and a win earns 3 stars less one
// per own tower lost (at least 1); a loss earns none.
// Match (351): every player starts at StartScore; a win adds ScoreStep, a
// loss takes it away (never below 0), a draw keeps it; the rank is the
// score's hundreds.
class DevBattleResults {
public:
    static constexpr std::uint16_t BattleRecordRequest = 76;
    static constexpr std::uint16_t SingleBattleEndRequest = 350;
    static constexpr std::uint16_t PvPBattleEndRequest = 351;
    static constexpr std::int32_t StartScore = 1000;
    static constexpr std::int32_t ScoreStep = 10;
    // The answer code of a request whose body is shorter than its fields.
    static constexpr std::uint8_t Malformed = 1;
    // The win types of a result.
    static constexpr std::uint8_t Lose = 1;
    static constexpr std::uint8_t Win = 2;

    // The answer's fields after the request id: code first.
    std::vector<std::uint8_t> Answer(std::uint32_t playerId, std::uint16_t command,
                                     std::span<const std::uint8_t> body);

    std::int32_t ScoreOf(std::uint32_t playerId) const;
    // The stage of the solo result answered last when it was a win (once).
    std::optional<std::int32_t> TakeWonStage();
    static std::int32_t RankOf(std::int32_t score) { return score / 100; }

private:
    std::vector<std::uint8_t> SingleBattleEnd(std::uint32_t playerId, std::span<const std::uint8_t> body);
    std::vector<std::uint8_t> PvPBattleEnd(std::uint32_t playerId, std::span<const std::uint8_t> body);

    std::map<std::uint32_t, std::int32_t> scores_;
    std::map<std::uint32_t, std::set<std::int32_t>> clearedStages_;
    std::optional<std::int32_t> wonStage_;
};

} // namespace devserver
