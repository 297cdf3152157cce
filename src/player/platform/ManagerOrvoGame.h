#pragma once

namespace game {

// The messenger-platform edition's invitation state, as the server sends it.
class ManagerOrvoGame {
public:
    static constexpr int InviteEventCount = 10;

    static ManagerOrvoGame& Instance();

    // How many platform friends the player has invited. Becoming exactly
    // InviteEventCount reports the attribution service's "invite" event.
    int nOrvoInviteCount() const { return inviteCount_; }
    void nOrvoInviteCount(int count);

private:
    int inviteCount_ = 0;
};

} // namespace game
