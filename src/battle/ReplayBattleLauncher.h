#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class BattleExitServices;
class FightPassSender;
class ReplayMatch;
struct ReplayBattleSetup;
struct MatchPlayerView;

// Starts a recorded battle in the battle scene: the replay data (the battle
// just written, or one downloaded from the server) or a built-in battle log.
// It rebuilds the recorded match, enters replay mode and queues the switch
// to the battle scene; the replay's match lives until the client leaves the
// battle scene for another.
class ReplayBattleLauncher {
public:
    static ReplayBattleLauncher& Instance();

    // The team a hero challenge's stored battle is watched as.
    static constexpr int HeroChallengeLogTeam = 1;

    // The switch to a replay of the replay data: in a hero challenge the
    // data is a battle log, otherwise a replay file. False (with a log line,
    // and out of replay mode) when the data cannot be played.
    bool SwitchReplay();
    // A built-in battle log of the resources, watched as `team`.
    bool PlayBattleLog(std::string_view name, int team);
#ifdef TACTICS_DEVELOPMENT
    // A log name typed into a developer input, watched as team 1.
    bool PlayTypedBattleLog(std::string_view typedName);
#endif

    const ReplayMatch* Match() const { return match_.get(); }

    // The stage's computer players of a team (fight type, stage, team), as
    // the stage entry makes them. A recording keeps only its computer team:
    // a replay rebuilds them with this, so that the computer's hero is the
    // one fought. None installed: a replay has no computer players.
    using ComputerPlayers = std::function<std::vector<MatchPlayerView>(int, int, int)>;
    static void InstallComputerPlayers(ComputerPlayers source);

private:
    ReplayBattleLauncher();
    ~ReplayBattleLauncher();

    bool Start(const ReplayBattleSetup& setup);
    bool PlayReplayDataAsLog(int team);
    // Plays a built-in log just loaded (when it loaded) and remembers its
    // bytes, now the replay data, and the team it is watched as.
    bool StartLog(bool loaded, int team, const ReplayBattleSetup& setup);

    // A built-in log kept as the replay data is in the log layout, not in
    // the replay file's: watching it again reads it back as the log it was,
    // as the team it was watched as.
    std::vector<std::uint8_t> battleLogData_;
    int battleLogTeam_ = 0;
    std::unique_ptr<ReplayMatch> match_;
    std::unique_ptr<FightPassSender> silent_;
    std::unique_ptr<BattleExitServices> exits_;
    int switchHook_ = 0;
};

} // namespace game
