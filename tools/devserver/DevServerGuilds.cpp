// The development server's side of the guild requests (DevGuilds).
#include "devserver/DevServerLogic.h"

#include "net/NetByteWriter.h"

namespace devserver {

namespace {

// The rank score the sample player's season gives, which the client ranks by.
std::int32_t RankScoreOf(const nlohmann::json& sample)
{
    const auto profile = sample.find("profile");
    if (profile == sample.end() || !profile->is_object())
        return 0;
    const auto season = profile->find("season");
    if (season == profile->end() || !season->is_object())
        return 0;
    return season->value("rankScore", 0);
}

} // namespace

void DevServerLogic::SendGuildsAtLogin(int session)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account)
        return;
    const DevGuilds::OnlineOf online = [this](std::uint32_t id) { return PresenceOf(id).online; };
    for (const auto& message : guilds_.AtLogin(found->second.playerId, online))
        Send(session, message);
}

bool DevServerLogic::OnGuildRequest(int session, const DevRequest& request)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account || playerRequests_.HasAck(request.command))
        return false;
    const DevGuilds::OnlineOf online = [this](std::uint32_t id) { return PresenceOf(id).online; };
    const DevGuilds::Outcome outcome =
        guilds_.Request(found->second.playerId, RankScoreOf(SampleOf(session)), request.body, online);
    Note("session " + std::to_string(session) + " " + outcome.note);
    for (const DevGuilds::Push& push : outcome.pushes)
        for (int target : SessionsOf(push.to))
            if (sessions_[target].account)
                Send(target, push.message);
    Answer(session, request, outcome.fields);
    return true;
}

void DevServerLogic::OnCancelBattle(int session, const DevRequest& request)
{
    Note("session " + std::to_string(session) + " calls its match off");
    Answer(session, request, std::vector<std::uint8_t>{0});
    game::NetByteWriter leave(3);
    leave.Append(DevGuilds::BattleLeaveMessage);
    leave.Append(std::uint8_t{0});
    Send(session, leave.Bytes());
}

} // namespace devserver
