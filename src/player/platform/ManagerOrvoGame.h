#pragma once

#include "core/Task.h"

#include <string>

namespace game {

// The messenger-platform edition's invitation state, as the server sends it.
class ManagerOrvoGame {
public:
    static constexpr int InviteEventCount = 10;

    static ManagerOrvoGame& Instance();

    // How many platform friends the player has invited. Being set to
    // InviteEventCount (each time) reports the attribution event "invite".
    int nOrvoInviteCount() const { return inviteCount_; }
    void nOrvoInviteCount(int count);

    // Invites a platform friend into the game (request 72: u8 1, i32 1, the
    // friend's provider key, the invitation's text); the answer is confirmed
    // with its box and an invited friend leaves the invite list.
    Task coInviteOrvoFriend(std::string providerKey, std::string text);
    static constexpr int OrvoRequest = 72;
    // Invitations after which the platform pays no more reward.
    static constexpr int RewardedInvites = 100;

private:
    int inviteCount_ = 0;
};

} // namespace game
