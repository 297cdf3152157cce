#pragma once

#include "ui/framework/MsgboxPlayerData.h"

namespace game {

// What the message boxes read of the player, from the player profile
// (PlayerGlobal). The diamonds come from the pay store, which the player
// data does not hold yet: until it does they read 0.
class PlayerMsgboxData final : public MsgboxPlayerData {
public:
    int Energy() const override;
    int MaxEnergy() const override;
    int BuyEnergyCount() const override;
    int Level() const override;
    std::int64_t Exp() const override;
    std::int64_t ExpBottom() const override;
    std::int64_t ExpTop() const override;
    float ExpPercent() const override;
};

} // namespace game
