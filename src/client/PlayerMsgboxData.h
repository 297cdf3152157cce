#pragma once

#include "panels/MsgboxPlayerData.h"

namespace game {

// What the message boxes read of the player, from the player profile
// (PlayerGlobal), and the diamonds from the pay store's total points (0
// until the pay store installs them).
class PlayerMsgboxData final : public MsgboxPlayerData {
public:
    int Energy() const override;
    int MaxEnergy() const override;
    int BuyEnergyCount() const override;
    int Diamonds() const override;
    int Level() const override;
    std::int64_t Exp() const override;
    std::int64_t ExpBottom() const override;
    std::int64_t ExpTop() const override;
    float ExpPercent() const override;
    // The player a name search found (the friend box's player).
    std::optional<InvitedPlayer> InvitePlayer() const override;
    int OrvoInviteCount() const override;
    std::optional<std::string> OrvoFriendName(const std::string& providerKey) const override;
};

} // namespace game
