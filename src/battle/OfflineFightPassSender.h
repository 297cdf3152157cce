#pragma once

#include "battle/FightPassSender.h"

namespace game {

// The sender of a battle without a game server (against the computer): the
// queue loops every own pass back and nothing ever goes out.
class OfflineFightPassSender final : public FightPassSender {
public:
    bool IsConnected() const override { return false; }
    void Send(std::shared_ptr<FlashBaseRequest>) override {}
};

} // namespace game
