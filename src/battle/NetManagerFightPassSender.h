#pragma once

#include "battle/FightPassSender.h"

namespace game {

class NetManager;

// Sends the battle queue's passes on a game server connection.
class NetManagerFightPassSender : public FightPassSender {
public:
    explicit NetManagerFightPassSender(NetManager& manager) : manager_(manager) {}

    bool IsConnected() const override;
    void Send(std::shared_ptr<FlashBaseRequest> request) override;

private:
    NetManager& manager_;
};

} // namespace game
