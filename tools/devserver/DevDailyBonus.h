#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// The daily bonus as the development server plays it: the days of each
// group from the design data's daily-bonus table (dailybonus.csv), and per
// player the groups' progress, which a lobby fixture's "dailyBonus" sets.
// A claim (request 347: i32 group) of a group whose next day has been
// reached moves it on and is answered u8 0 after two messages: the groups
// (91) and the day's rewards (372, opened at once); any other claim is
// answered Refused with no message.
class DevDailyBonus {
public:
    static constexpr std::uint16_t ClaimRequest = 347;
    static constexpr std::uint16_t GroupsMessage = 91;
    static constexpr std::uint16_t GainRewardMessage = 372;
    static constexpr std::uint8_t Refused = 1;
    static constexpr std::uint8_t Malformed = 2;

    struct Progress {
        std::int32_t lastDay = 0;
        std::int32_t nextIndex = 0;
    };
    struct Reward {
        std::uint8_t type = 0;
        std::int32_t id = 0;
        std::int32_t count = 0;
    };
    struct Day {
        std::int32_t day = 0;
        std::vector<Reward> rewards;
    };

    // Reads the table; false (with the reason) when it cannot be read, lacks
    // a column or holds a field that is not a number where one belongs.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);
    std::size_t GroupCount() const { return days_.size(); }

    // A fixture's "dailyBonus" list becomes the player's progress (what it
    // holds is checked where the fixture's messages are built).
    void SetProgress(std::uint32_t player, const nlohmann::json& groups);
    // The answer's fields (code first) and the messages to send before it.
    std::vector<std::uint8_t> Claim(std::uint32_t player, std::span<const std::uint8_t> body,
                                    std::vector<std::vector<std::uint8_t>>& messages, std::string& note);

private:
    std::vector<std::uint8_t> GroupsOf(std::uint32_t player) const;

    std::map<std::int32_t, std::vector<Day>> days_;
    std::map<std::uint32_t, std::map<std::int32_t, Progress>> players_;
};

} // namespace devserver
