#pragma once

#include "scenes/QXLoginAccBinder.h"

#include <map>
#include <string>

namespace game {

// The binder client of the messenger platform's API 302: the friends who
// can be invited into the game (request type 1) and timeline posts (type 2),
// both with the platform access token. Outcomes reach the account plug-in's
// four events; "maintenance" is an error here, as every ack but "ok" and
// "update" is.
class QXThirdParty_Orvo final : public QXLoginBase {
public:
    enum eOrvoRequestType : int { GET_INVITE_LIST = 1, SEND_TIMELINE = 2 };
    // The most friends one list may name: the binder's page size.
    static constexpr int MaxInviteFriends = 500;

    using QXLoginBase::QXLoginBase;

    // Replaces QXOrvoGamePlugin::inviteFriendsList with the answer's friends
    // and, whatever the answer, sets the invite screen's answered flag last.
    void GetInviteList(const std::string& AccessToken, const std::map<std::string, std::string>& args);
    void SendOrvoTimeline(const std::string& AccessToken, const BinderArgs& args);

    // The friends an "ok" answer names: members "0" up to "NonGameCount" - 1
    // (500 without it, cut to 0 - 500) of "ret" that are objects.
    static void FillInviteList(const nlohmann::json& reply);

private:
    void OnSuccess_GetInviteList(const std::string& msg, const nlohmann::json* jsonData);
    void OnSuccess_OrvoRequest(const std::string& msg, const nlohmann::json* jsonData);
    // The outcome of a 302 reply: "maintenance" is an error.
    static BinderOutcome Route(const nlohmann::json& reply);
};

} // namespace game
