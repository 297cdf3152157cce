// The development server's side of the guild requests (DevGuilds).
#include "devserver/DevServerLogic.h"

#include "net/NetByteWriter.h"

#include <chrono>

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

std::uint32_t NowSeconds()
{
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The sample player's energy.
std::int32_t EnergyOf(const nlohmann::json& sample)
{
    const auto profile = sample.find("profile");
    if (profile == sample.end() || !profile->is_object())
        return 0;
    const auto energy = profile->find("energy");
    if (energy == profile->end() || !energy->is_object())
        return 0;
    return energy->value("value", 0);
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
    if (const auto history = guildChat_.History(guilds_.GuildOf(found->second.playerId)); !history.empty())
        Send(session, history);
}

void DevServerLogic::OnGuildChatRequest(int session, const DevRequest& request)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account || playerRequests_.HasAck(request.command)) {
        OnPlayerRequest(session, request);
        return;
    }
    const nlohmann::json sample = SampleOf(session);
    DevGuildChat::Speaker speaker;
    speaker.id = found->second.playerId;
    speaker.name = found->second.account->name;
    speaker.rankScore = RankScoreOf(sample);
    speaker.guild = guilds_.GuildOf(speaker.id);
    speaker.members = guilds_.MembersOf(speaker.guild);
    const std::uint32_t now = NowSeconds();
    DevGuildChat::Outcome outcome;
    switch (request.command) {
    case DevGuildChat::ChatRequest:
        outcome = guildChat_.Chat(speaker, request.body, now);
        break;
    case DevGuildChat::LegendRequest:
        outcome = guildChat_.Legend(speaker, request.body, now);
        break;
    default:
        outcome = guildChat_.Reply(speaker, request.body, EnergyOf(sample));
        break;
    }
    Note("session " + std::to_string(session) + " " + outcome.note);
    // The answer first: the client reads its own line after it.
    Answer(session, request, outcome.fields);
    for (const DevGuilds::Push& push : outcome.pushes)
        for (int target : SessionsOf(push.to))
            if (sessions_[target].account)
                Send(target, push.message);
}

bool DevServerLogic::OnGuildRequest(int session, const DevRequest& request)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account || playerRequests_.HasAck(request.command))
        return false;
    const DevGuilds::OnlineOf online = [this](std::uint32_t id) { return PresenceOf(id).online; };
    DevGuilds::Asker asker;
    asker.id = found->second.playerId;
    asker.name = found->second.account->name;
    asker.rankScore = RankScoreOf(SampleOf(session));
    std::vector<std::vector<std::uint8_t>> balance;
    const DevGuilds::Pay pay = [this, session, &balance](std::uint8_t priceType, std::int32_t price) {
        DevWallet::Purse& purse = PurseOf(session);
        const std::uint8_t code = DevWallet::Spend(purse, priceType, price);
        if (code == 0)
            balance.push_back(priceType == DevWallet::MoneyPrice ? DevWallet::MoneyMessage(purse)
                                                                 : DevWallet::GoldMessage(purse));
        return code;
    };
    DevGuilds::Outcome outcome = guilds_.Request(asker, request.body, online, pay);
    for (const DevGuilds::Notice& notice : outcome.notices) {
        const DevGuildChat::Outcome told = guildChat_.Notice(notice, guilds_.MembersOf(notice.guild), NowSeconds());
        outcome.pushes.insert(outcome.pushes.end(), told.pushes.begin(), told.pushes.end());
    }
    for (const auto& message : balance)
        Send(session, message);
    Note("session " + std::to_string(session) + " " + outcome.note);
    for (const DevGuilds::Push& push : outcome.pushes)
        for (int target : SessionsOf(push.to))
            if (sessions_[target].account)
                Send(target, push.message);
    Answer(session, request, outcome.fields);
    return true;
}

} // namespace devserver
