#pragma once

#include <functional>
#include <memory>

#include "battle/flow/BattleExitServices.h"

namespace game {

class CallBackSimpleCommand1;

// Leaves a failed battle through the game server connection: the report is
// the awaitable simple command 329 of sub-type 45, and the way back to the
// lobby waits for its answer (or goes on at once when the report could not
// be sent because another request is pending).
class NetBattleExitServices : public BattleExitServices {
public:
    static constexpr int CSIMP_CMD_BATTLE_NG = 45;

    using LobbySwitch = std::function<void()>;
    explicit NetBattleExitServices(LobbySwitch switchLobby) : switchLobby_(std::move(switchLobby)) {}

    void ReportBattleNG() override;
    void SwitchLobby() override;
    void Update() override;

    // The report sent, or null.
    const std::shared_ptr<CallBackSimpleCommand1>& Report() const { return report_; }

private:
    LobbySwitch switchLobby_;
    std::shared_ptr<CallBackSimpleCommand1> report_;
    bool lobbyWanted_ = false;
};

} // namespace game
