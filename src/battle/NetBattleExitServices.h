#pragma once

#include <functional>
#include <memory>

#include "battle/BattleExitServices.h"

namespace game {

class CallBackSimpleCommand1;

// Leaves a failed battle through the game server connection: the report is
// the awaitable simple command 329 of sub-type 45, whose answer the battle
// waits for before it switches to the lobby.
class NetBattleExitServices : public BattleExitServices {
public:
    static constexpr int CSIMP_CMD_BATTLE_NG = 45;

    using LobbySwitch = std::function<void()>;
    explicit NetBattleExitServices(LobbySwitch switchLobby) : switchLobby_(std::move(switchLobby)) {}

    RoutinePtr ReportBattleNG() override;
    void SwitchLobby() override;

    // The report sent, or null.
    const std::shared_ptr<CallBackSimpleCommand1>& Report() const { return report_; }

private:
    LobbySwitch switchLobby_;
    std::shared_ptr<CallBackSimpleCommand1> report_;
};

} // namespace game
