#pragma once

#include "core/Task.h"

#include <array>
#include <string>

namespace game {

// The messenger-platform edition's game side: the invite count the server
// reports, timeline posts through the account binder, the invitation of a
// platform friend and the device's analytics profile (request 72).
class ManagerOrvoGame {
public:
    enum eSubUpdateType { SUB_TYPE_ORVO_INVITE_COUNT = 1 };
    enum class eMessageEventType { Invite = 1, Present = 2, Brags = 3 };
    enum class eTimeLineFeedNo {
        None = 0,
        Became_Level_Service = 6,
        Got_Object_Service = 10,
        Became_Class_Service = 13,
        Cleared_Object_Service = 14,
    };

    static constexpr int InviteEventCount = 10;
    static constexpr int OrvoRequest = 72;
    static constexpr int InviteSubCommand = 1;
    static constexpr int ProfileSubCommand = 2;
    // Invitations after which the platform pays no more reward.
    static constexpr int RewardedInvites = 100;

    static ManagerOrvoGame& Instance();

    // How many platform friends the player has invited. Being set to
    // InviteEventCount (each time) reports the attribution event "invite".
    int nOrvoInviteCount() const { return inviteCount_; }
    void nOrvoInviteCount(int count);

    // Posts a feed to the platform timeline (API 302, request type 2).
    static void sendTimeline(eTimeLineFeedNo feedNo, const std::string& object1, const std::string& object2,
                             const std::string& user);

    // Invites a platform friend into the game (request 72: u8 1, i32 1, the
    // friend's provider key, the invitation's text). Refused unsent, with a
    // warning, while another awaitable request is pending; an invited friend
    // leaves the invite list and the answer's box is waited for.
    Task coInviteOrvoFriend(std::string providerKey, std::string text);
    // Sends the device's analytics profile (request 72: u8 2 and the 20 texts).
    static Task coUpdateSpriglyInfo();
    static std::array<std::string, 20> getOrvoSpriglyInfo();

private:
    int inviteCount_ = 0;
};

} // namespace game
