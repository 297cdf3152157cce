#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// The rewards of winning each stage, read from the stage table of the
// design data (stage.csv): its money (reward type 7), its experience
// (type 12) and its three reward columns. The development server grants
// them with a won stage result as message 372.
class DevStageRewards {
public:
    struct Reward {
        std::uint8_t type = 0;
        std::int32_t id = 0;
        std::int32_t count = 0;
    };

    static constexpr std::uint16_t GainRewardMessage = 372;
    static constexpr std::int32_t StageLog = 3;
    static constexpr std::uint8_t MoneyReward = 7;
    static constexpr std::uint8_t ExpReward = 12;

    // Reads the table; false (with the reason in `error`) when the file
    // cannot be read, lacks a column or holds a row that is not numbers
    // where numbers belong.
    bool Load(const std::string& path, std::string& error);
    // Reads the table's text (the same rules).
    bool Parse(const std::string& text, std::string& error);

    // None for a stage the table lacks.
    const std::vector<Reward>& Of(std::int32_t stage) const;
    std::size_t StageCount() const { return rewards_.size(); }

    // Message 372 granting the stage's rewards: log type 3, no log info,
    // experience and level 0, no warning, not opened at once.
    std::vector<std::uint8_t> GainMessage(std::int32_t stage) const;

private:
    std::map<std::int32_t, std::vector<Reward>> rewards_;
};

} // namespace devserver
