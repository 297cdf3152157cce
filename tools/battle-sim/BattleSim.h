#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SceneBattle.h"

namespace game::sim {

// What one headless battle gave: the check value of every full turn sync,
// the result, and the replay file written at its end.
struct BattleOutcome {
    bool finished = false;
    std::string error;
    std::vector<SceneBattle::CheckRecord> checks;
    // Every turn sync and computer-think pass, where it took effect.
    std::vector<SceneBattle::PassRecord> passes;
    int winner = -1;
    int subTurns = 0;
    std::int64_t frames = 0;
    // The units the player's side had once the stage had placed them.
    int sideUnits = 0;
    // The sync turn at which the player's side had lost its last hero; -1
    // while it had not.
    int sideLostAt = -1;
    std::vector<std::uint8_t> replay;

    // "turn <sync turn> sync <check value>" per full sync, then
    // "winner <team> turns <sub-turns>".
    std::vector<std::string> Lines() const;
    // The first check value that differs from the one recorded, if any.
    std::optional<SceneBattle::CheckRecord> FirstMismatch() const;
};

// Where a watcher's course first left that of the client it watched: the
// sync turn of the recording client's pass there, and what differs.
struct PhaseDifference {
    int turn = 0;
    std::string what;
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
    // The tools' settings, for the rest of the process: kept in memory, with
    // no credential store. A battle reads settings (performance, volumes) but
    // none of them decides it, so the tools neither read nor write the
    // player's preferences file, nor open the session's keyring.
    static void KeepSettingsInMemory();

    // A solo battle of the stage against the computer; the local player's
    // heroes are played by the stand-in, seeded from `seed` as well.
    static BattleOutcome RunStage(int stageID, std::int32_t seed);
    // The same, with a look at the scene after every frame (a test's server
    // pass, say), which the replay file records as it records every pass.
    static BattleOutcome RunStage(int stageID, std::int32_t seed, const std::function<void(SceneBattle&)>& everyFrame);
    // Plays a replay file as a watcher.
    static BattleOutcome PlayReplay(std::span<const std::uint8_t> replayFile);
    // Plays a replay file as the client that recorded it, fought as
    // `recordedBy`, watches it again.
    static BattleOutcome PlayReplay(std::span<const std::uint8_t> replayFile, std::uint32_t recordedBy);
    // Plays a built-in battle log of the resources as team 1, as a watcher.
    static BattleOutcome PlayBattleLog(std::string_view name);

    // The first turn sync or think pass that the watcher applied at another
    // sync turn or in another phase than the recording client did, or that
    // only one of them applied. A player's short sync that ends its hero
    // phase is applied in Hero by its client and in HeroAfterTurn by a
    // watcher, whose hero phase ends at once, in the same sync turn: that is
    // one difference allowed. The other: a sync of a player the recording
    // client no longer waited for (lost or switched) takes effect where the
    // network brought it, which no file records; only its order is held.
    static std::optional<PhaseDifference> FirstPhaseDifference(const BattleOutcome& recorded,
                                                               const BattleOutcome& watched);

private:
    static BattleOutcome Watch(const ReplayBattleSetup& setup);
};

} // namespace game::sim
