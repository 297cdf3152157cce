#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class BattleAnalytics;
class FightPassSender;
class NetBattleExitServices;
class NetBattleReportServices;
class NetManager;
class ReportPlayerServices;
class ServerMatch;
class TestBattleReportServices;
struct ReplayBattleSetup;

// Starts a battle the game server has granted, solo or against other
// players, in the battle scene: the match the player data holds (with the
// server's battle name), the server's seed, the connection for the passes,
// the failed-battle report and the end-of-battle report. Every battle of the
// player data's match starts here; replays have a launcher of their own. The
// match stands for the battle while it runs and is reset, with the battle's
// stage and test mode, when the game leaves the battle for another scene.
//
// Development builds: a match in test mode (the login screen's test fight)
// plays against the loop-back server in place of the game server. The
// battle's own passes come back to the client itself as the server would
// relay them (the queue loops a solo battle's passes back byte for byte), the
// server's seed is drawn here, no scene notice goes out, and the end of the
// battle is reported to the test battle's report, which no server answers.
class ServerBattleLauncher {
public:
    static ServerBattleLauncher& Instance();

    // Enters the battle on the match's stage and queues the switch to the
    // battle scene; false (with a log line) when the stage has no row or
    // the match has no players.
    bool StartBattle(ServerMatch& match, std::int32_t randSeed);

    // The report of the battle started last with the game server, if any.
    const NetBattleReportServices* Report() const { return report_.get(); }
#ifdef TACTICS_DEVELOPMENT
    // The report of the test battle started last, if any.
    const TestBattleReportServices* LoopBackReport() const { return loopBackReport_.get(); }
#endif

    // What the battle's replay file records of the match.
    static ReplayBattleSetup ReplaySetupOf(const ServerMatch& match, std::int32_t randSeed);

    // The platform's analytics a battle's end reports to (the platform layer
    // installs them); none: a battle's end reports nothing.
    static void InstallAnalytics(std::shared_ptr<BattleAnalytics> analytics);

private:
    ServerBattleLauncher();
    ~ServerBattleLauncher();

    // The way out of a failed battle and of the result.
    static void SwitchLobby();
    // Made again only for another connection or other player services: a
    // battle being left may still hold the previous ones until its scene is
    // gone.
    void Connect(NetManager& manager, const ServerMatch& match);
#ifdef TACTICS_DEVELOPMENT
    // The loop-back server's sender and report, made once.
    void ConnectLoopBack();
#endif

    // Hands each report to the installed analytics, whichever is installed when it comes.
    std::unique_ptr<BattleAnalytics> analytics_;
    static inline std::shared_ptr<BattleAnalytics> installed_;
    std::unique_ptr<NetBattleExitServices> exits_;
    NetManager* manager_ = nullptr;
    // The player's services the report was made with: a client booted anew
    // installs others, and the report must not keep the ones it dropped.
    const ReportPlayerServices* reportPlayer_ = nullptr;
    std::unique_ptr<FightPassSender> sender_;
    std::unique_ptr<NetBattleReportServices> report_;
#ifdef TACTICS_DEVELOPMENT
    std::unique_ptr<FightPassSender> loopBack_;
    std::unique_ptr<TestBattleReportServices> loopBackReport_;
#endif
};

} // namespace game
