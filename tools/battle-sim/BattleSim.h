#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/SceneBattle.h"

namespace game::sim {

// What one headless battle gave: the check value of every full turn sync,
// the result, and the replay file written at its end.
struct BattleOutcome {
    bool finished = false;
    std::string error;
    std::vector<SceneBattle::CheckRecord> checks;
    int winner = -1;
    int subTurns = 0;
    std::int64_t frames = 0;
    std::vector<std::uint8_t> replay;

    // "turn <sync turn> sync <check value>" per full sync, then
    // "winner <team> turns <sub-turns>".
    std::vector<std::string> Lines() const;
    // The first check value that differs from the one recorded, if any.
    std::optional<SceneBattle::CheckRecord> FirstMismatch() const;
};

// Plays battles without a window through the real battle queue, stepping
// frames of a fixed length with no real-time waits: pauses of real and of
// game time pass as fast as frames can be made.
class BattleSim {
public:
    static constexpr double FrameSeconds = 1.0 / 30.0;
    // A battle that has not ended after this many frames is stuck.
    static constexpr std::int64_t FrameLimit = 3'000'000;

    // The design data of the build's resources, loaded once per process.
    static bool LoadDesignData(const std::filesystem::path& resources, std::string& error);

    // A solo battle of the stage against the computer; the local player's
    // heroes are played by the stand-in, seeded from `seed` as well.
    static BattleOutcome RunStage(int stageID, std::int32_t seed);
    // Plays a replay file as a watcher.
    static BattleOutcome PlayReplay(std::span<const std::uint8_t> replayFile);
    // Plays a built-in battle log of the resources as team 1, as a watcher.
    static BattleOutcome PlayBattleLog(std::string_view name);

private:
    static BattleOutcome Watch(const ReplayBattleSetup& setup);
};

} // namespace game::sim
