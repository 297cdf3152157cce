/*
 * Sends the messenger platform's two requests through the account binder and turns the replies
 * into events. Both requests carry their type in member "0" and the form-encoded token in "1". A
 * reply passes through Route, and Raise then announces the outcome. The invite list also fills
 * static fields of QXOrvoGamePlugin, which the invite screen reads, so the order in which they are
 * written matters.
 */
#include "scenes/QXThirdParty_Orvo.h"

#include "core/Log.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A missing member or one of another type gives empty text; reading a number as a string would
// throw.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "NonGameCount" drives the walk over "ret": a count of millions from a
// damaged answer must not spin the main loop, so it stays within a page.
int FriendCount(const nlohmann::json& reply)
{
    const auto count = reply.find("NonGameCount");
    // Without a usable count the walk tries every index of a full page; the missing ones are
    // skipped there.
    if (count == reply.end() || !count->is_number())
        return QXThirdParty_Orvo::MaxInviteFriends;
    const double value = std::trunc(count->get<double>());
    // Written as a negation so that NaN also ends as 0, along with zero and negative counts.
    if (!(value > 0.0))
        return 0;
    // The cut happens while the value is still a double, since converting one outside the range of
    // int is undefined. 3.9 gives 3, and 1e12 gives 500.
    return static_cast<int>(std::min<double>(value, QXThirdParty_Orvo::MaxInviteFriends));
}

} // namespace

BinderOutcome QXThirdParty_Orvo::Route(const nlohmann::json& reply)
{
    BinderOutcome outcome = RouteBinderReply(reply, QXLogin_AccBinder::SERVICE_ORVO_API_REPLY);
    if (outcome.event == BinderOutcome::Event::Maintenance)
        outcome.event = BinderOutcome::Event::Error;
    return outcome;
}

void QXThirdParty_Orvo::GetInviteList(const std::string& AccessToken, const std::map<std::string, std::string>& args)
{
    // The ordered form keeps the members in the order they are added here; plain json would sort
    // them by key.
    nlohmann::ordered_json p;
    p["0"] = static_cast<int>(GET_INVITE_LIST);
    p["1"] = URLBuilder::FormEncode(AccessToken);
    p["offset"] = 0;
    p["limit"] = MaxInviteFriends;
    const BinderArgs ordered(args.begin(), args.end());
    RequestHttpUrlAPI(
        QXLogin_AccBinder::GetRequestUrl(QXLogin_AccBinder::SERVICE_ORVO_API, std::move(p), ordered),
        [this](const std::string& msg, const nlohmann::json* json) { OnSuccess_GetInviteList(msg, json); },
        [this](const std::string& msg, const nlohmann::json* json) {
            // The request itself failed: the screen must not wait for ever.
            OnError_API_ALL(msg, json);
            QXOrvoGamePlugin::inviteListAnswered = true;
        });
}

void QXThirdParty_Orvo::SendOrvoTimeline(const std::string& AccessToken, const BinderArgs& args)
{
    nlohmann::ordered_json p;
    p["0"] = static_cast<int>(SEND_TIMELINE);
    p["1"] = URLBuilder::FormEncode(AccessToken);
    RequestHttpUrlAPI(QXLogin_AccBinder::GetRequestUrl(QXLogin_AccBinder::SERVICE_ORVO_API, std::move(p), args),
                      [this](const std::string& msg, const nlohmann::json* json) { OnSuccess_OrvoRequest(msg, json); });
}

void QXThirdParty_Orvo::FillInviteList(const nlohmann::json& reply)
{
    std::vector<std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData>> friends;
    const auto ret = reply.find("ret");
    if (ret != reply.end() && ret->is_object()) {
        const int count = FriendCount(reply);
        // Entries are found by their number as text, so gaps do no harm: with a count of 3 and
        // only "0" and "2" present, two friends are listed.
        for (int i = 0; i < count; ++i) {
            const auto entry = ret->find(std::to_string(i));
            if (entry == ret->end() || !entry->is_object())
                continue;
            auto data = std::make_shared<QXOrvoGamePlugin::OrvoFriendData>();
            data->friendProviderKey = TextOf(*entry, "providerKey");
            data->friendDisplayName = TextOf(*entry, "displayName");
            data->friendPictureUrl = TextOf(*entry, "pictureUrl") + "/small";
            friends.push_back(std::move(data));
        }
    }
    // The list is replaced as a whole, so an accepted reply without a usable "ret" leaves it
    // empty.
    QXOrvoGamePlugin::inviteFriendsList = std::move(friends);
}

void QXThirdParty_Orvo::OnSuccess_GetInviteList(const std::string&, const nlohmann::json* jsonData)
{
    // Without JSON no event is raised and the old list stays, yet the flag below is still set.
    if (jsonData) {
        const BinderOutcome outcome = Route(*jsonData);
        // The plug-in's listeners hear the answer first; the invite screen
        // waits for the flag, which follows the new list.
        Raise(outcome);
        // Any other outcome leaves the previous list in place.
        if (outcome.event == BinderOutcome::Event::Success)
            FillInviteList(*jsonData);
    }
    QXOrvoGamePlugin::inviteListAnswered = true;
}

void QXThirdParty_Orvo::OnSuccess_OrvoRequest(const std::string&, const nlohmann::json* jsonData)
{
    if (jsonData)
        Raise(Route(*jsonData));
}

} // namespace game
