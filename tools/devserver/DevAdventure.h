#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <vector>

namespace devserver {

// The adventure page's requests: collecting a stage's special reward
// (request 64) and what a bought stage opens. The stage progress is the
// sample player's ("stages": "open", "stars", "special"), with what a
// session collected or bought on top.
class DevAdventure {
public:
    static constexpr std::uint16_t SpecialRewardRequest = 64;
    static constexpr std::uint16_t StageModuleMessage = 489;
    // Message 489's key of one stage: 100 + the stage id.
    static constexpr std::int32_t StageKeyBase = 100;
    static constexpr std::uint8_t StageProduct = 26;

    enum Code : std::uint8_t { Collected = 0, NoStage = 1, NotOpen = 2, NotFinished = 3, AlreadyCollected = 4 };

    struct Progress {
        std::set<std::int32_t> opened;
        std::set<std::int32_t> collected;
    };

    // The answer to a collection of the stage's reward: a stage the table
    // lacks (`known` false), closed, without a star or already collected is
    // refused with its code; else it is collected into `progress`.
    static Code CollectSpecialReward(const nlohmann::json& sample, bool known, std::int32_t stage, Progress& progress);
    // Message 489 with the stage's five flags (open, three stars, special
    // reward collected) as the sample and the progress have them.
    static std::vector<std::uint8_t> StageMessage(const nlohmann::json& sample, std::int32_t stage,
                                                  const Progress& progress);

private:
    static bool Listed(const nlohmann::json& sample, const char* key, std::int32_t stage, int starIndex = -1);
};

} // namespace devserver
