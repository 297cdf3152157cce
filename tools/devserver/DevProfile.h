#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The development server's profile screen data: the top-1v1 ranking of the
// sample player's "topRank" section (its players, who never log in, and the
// sample player's own position), sent on the rank-list request (simple
// command 326 of sub-type 65) as
//
// 301 (the ranking): u8 1, u8 count, per player i32 position (from 0), u32
//     id, string name, u32 skin, u8 rank score, i32 ranked wins, i32 master
//     count, i32 last position (0 none), i32 VIP value, string platform id,
//     string guild;
// 300 (one position): u8 1 (the 1v1 ranking), u32 the player's id, i32 the
//     position;
//
// and the full profile of a ranked player as the answer of simple command 6
// (384: u32 id, ten u32 statistics, u32 top-hero count, per hero u32 id and
// u32 wins, u32 the free-match hero).
//
// The master fights (simple command 326 of sub-type 56) are one recorded
// battle, when a replay file was loaded (--master-fight): message 510 with
// i32 2, i32 the master index 1, the replay id, the two best-ranked players
// (string name, u8 rank, u32 hero, u8 skin, i32 position, string guild, i32
// master count) and u8 the rounds its passes were sent in; without a file the
// list is empty. The simple string command 335 of sub-type 3 with that id is
// answered by message 68 carrying the replay file.
class DevProfile {
public:
    static constexpr std::uint16_t RankMessage = 300;
    static constexpr std::uint16_t RankRangeMessage = 301;
    static constexpr std::uint16_t PlayerInfoMessage = 384;
    static constexpr std::uint32_t RankListSubType = 65;
    static constexpr std::uint16_t MasterFightMessage = 510;
    static constexpr std::uint16_t BattleLogMessage = 68;
    static constexpr std::uint32_t MasterFightSubType = 56;
    static constexpr std::uint32_t BattleLogSubType = 3;
    // The id of the recorded master fight: a time stamp, then its name.
    static constexpr const char* MasterFightId = "20260101120000-sample-stage-3";
    // The ranking's count is a byte.
    static constexpr std::size_t MostRanked = 255;

    // The "topRank" section of the sample player (none: an empty ranking).
    // False, with the reason and the earlier ranking kept, for a section that
    // is not one.
    bool Load(const nlohmann::json& sample, std::string& error);
    std::size_t Count() const { return ranked_.size(); }
    bool Knows(std::uint32_t player) const;

    // Messages 301 and, for a player with a position, 300.
    std::vector<std::vector<std::uint8_t>> RankMessages(std::uint32_t player) const;
    // Message 384 of a ranked player; none for another.
    std::optional<std::vector<std::uint8_t>> ProfileOf(std::uint32_t player) const;

    // The replay file shown as the master fight; false, with the reason and
    // no fight, for a file that cannot be read or is no whole replay file.
    bool LoadMasterFight(const std::string& path, std::string& error);
    bool HasMasterFight() const { return !masterFight_.empty(); }
    // Keeps `earlier`'s master fight across a new ranking.
    void KeepMasterFight(DevProfile& earlier)
    {
        masterFight_ = std::move(earlier.masterFight_);
        masterRounds_ = earlier.masterRounds_;
    }
    // Message 510.
    std::vector<std::uint8_t> MasterFights() const;
    // Message 68 with the replay of `id`; none for another id.
    std::optional<std::vector<std::uint8_t>> BattleLogOf(const std::string& id) const;

private:
    struct Ranked {
        std::uint32_t id = 0;
        std::string name, guild;
        std::uint32_t skin = 0;
        std::uint8_t rankScore = 0;
        std::int32_t rankWins = 0, masterCount = 0, lastPosition = 0;
        // The ten statistics of message 384, in its order.
        std::vector<std::uint32_t> statistics;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> topHeroes;
        std::uint32_t freeHero = 0;
    };

    std::vector<Ranked> ranked_;
    std::map<std::uint32_t, std::int32_t> positions_;
    std::vector<std::uint8_t> masterFight_;
    // The team turns its passes were sent in.
    std::uint8_t masterRounds_ = 0;
};

} // namespace devserver
