// The development server's side of the guild requests (DevGuilds).
#include "devserver/DevServerLogic.h"

#include "net/NetByteWriter.h"

#include <chrono>

namespace devserver {

namespace {

// The rank score the sample player's season gives, which the client ranks by.
std::int32_t RankScoreOf(const nlohmann::json& sample)
{
    // find on a null or non-object value gives end(), and each level is checked to be an object
    // before the next lookup. A sample that was not loaded, or one without profile or season,
    // therefore ranks as 0 instead of throwing.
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
    // Unsigned 32 bits hold seconds since 1970 until early 2106. This is the wall clock, not the
    // steady one that the timeouts use.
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

// Called from OnLogin after the account is set on the session, so the player already counts as
// online in the lookups made here. A session without an account gets nothing.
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

// Three commands are routed here. A session without an account, or a command whose answer a test
// has fixed, goes to the table answers of OnPlayerRequest instead and opens no room.
void DevServerLogic::OnGuildChatRequest(int session, const DevRequest& request)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.account || playerRequests_.HasAck(request.command)) {
        OnPlayerRequest(session, request);
        return;
    }
    const nlohmann::json sample = SampleOf(session);
    const DevGuildChat::Speaker speaker = SpeakerOf(session);
    const std::uint32_t now = NowSeconds();
    DevGuildChat::Outcome outcome;
    switch (request.command) {
    case DevGuildChat::ChatRequest:
        outcome = guildChat_.Chat(speaker, request.body, now);
        break;
    case DevGuildChat::LegendRequest:
        outcome = guildChat_.Legend(speaker, request.body, now);
        break;
    // Handle sends just the chat, legend and reply commands here, so this default is the reply. It
    // is the one of the three that needs the player's energy.
    default:
        outcome = guildChat_.Reply(speaker, request.body, EnergyOf(sample));
        break;
    }
    // The first field byte is the answer code, 0 for accepted. The check for empty fields has to
    // come before the index, and no room is opened or joined for a refused request.
    const bool accepted = !outcome.fields.empty() && outcome.fields[0] == 0;
    std::shared_ptr<Room> room;
    if (accepted && request.command == DevGuildChat::LegendRequest) {
        // The inviter waits in a room for the member who answers.
        room = OpenRoom(session, DevGuildChat::LegendFight, DevGuildChat::StageOf(request.body), 0);
    } else if (accepted && request.command == DevGuildChat::ReplyRequest) {
        const DevGuildChat::Answer answer = DevGuildChat::AnswerOf(request.body);
        room = GuildRoomOf(answer.inviter, answer.stage);
        // The chat may accept an answer whose inviter has since left the room. The fields are then
        // replaced as a whole, so the client reads a refusal and is seated nowhere.
        if (!room) {
            outcome.fields = {DevGuildChat::Malformed};
            outcome.note = "player " + std::to_string(speaker.id) + " answered player " +
                           std::to_string(answer.inviter) + ", who waits in no room for stage " +
                           std::to_string(answer.stage);
        } else {
            JoinRoom(session, room);
        }
    }
    Note("session " + std::to_string(session) + " " + outcome.note);
    // The answer first: the client reads its own line after it.
    Answer(session, request, outcome.fields);
    SendPushes(outcome.pushes);
    // Both seated: the co-op legend match goes on as a friend room's does.
    if (room && room->members.size() == 2)
        StartRoomHeroChoice(*room);
}

// One player may hold several sessions, and each logged-in one gets the message. Open also gives
// ids to connections that have not logged in, so the account check keeps pushes from one that
// merely carries the same number.
void DevServerLogic::SendPushes(const std::vector<DevGuilds::Push>& pushes)
{
    for (const DevGuilds::Push& push : pushes)
        for (int target : SessionsOf(push.to))
            if (sessions_[target].account)
                Send(target, push.message);
}

// Built anew for each request, so a rename, a guild change or a new member shows in the next line.
// The session must be open: indexing sessions_ with an unknown id would add an empty entry.
DevGuildChat::Speaker DevServerLogic::SpeakerOf(int session)
{
    const Session& player = sessions_[session];
    DevGuildChat::Speaker speaker;
    speaker.id = player.playerId;
    speaker.name = player.account ? player.account->name : std::string();
    speaker.rankScore = RankScoreOf(SampleOf(session));
    speaker.guild = guilds_.GuildOf(speaker.id);
    speaker.members = guilds_.MembersOf(speaker.guild);
    return speaker;
}

void DevServerLogic::OnReplayKept(int session, const DevRequest& request)
{
    if (!sessions_[session].account) {
        Note("session " + std::to_string(session) + " replay header not kept: the player is none of the fixture's");
        return;
    }
    const std::uint32_t player = sessions_[session].playerId;
    // A battle this server relayed and recorded: its file, for the header.
    if (const std::shared_ptr<Battle>& battle = sessions_[session].battle;
        battle && !battle->recordedPlayers.empty() && !battle->recordingFull) {
        // The relayed battle is stored before the header, because the note further down looks up
        // whether the slot just filled has its battle. A recording that overflowed has had its
        // passes cleared and is passed over by the condition above.
        const DevReplays::Upload recorded = replays_.KeepBattle(
            player, battle->name,
            DevReplays::WriteFile(static_cast<std::uint8_t>(battle->fightType), static_cast<std::uint16_t>(battle->stageId),
                                  battle->seed, battle->recordedPlayers, battle->recordedPasses));
        Note("session " + std::to_string(session) + " takes the relayed battle: " + recorded.note);
    }
    const auto message = replays_.Keep(player, request.body);
    if (!message) {
        Note("session " + std::to_string(session) + " sent a replay header without its bytes, or over 256; not kept");
        return;
    }
    Note("session " + std::to_string(session) + " replay kept for player " + std::to_string(player) +
         (replays_.HasBattle(player, replays_.LastSlotOf(player)) ? ", with its battle" : ", without its battle"));
    Send(session, *message);
}

void DevServerLogic::OnBattleUpload(int session, const DevRequest& request)
{
    const Session& state = sessions_[session];
    // The battle's name is stored with the uploaded bytes, so an upload outside a battle has
    // nothing to be filed under.
    if (!state.account || !state.battle) {
        Note("session " + std::to_string(session) + " uploaded a replay outside a battle of a fixture player; not kept");
        return;
    }
    const DevReplays::Upload upload = replays_.KeepBattle(state.playerId, state.battle->name, request.body);
    Note("session " + std::to_string(session) + " uploaded " + upload.note);
}

void DevServerLogic::OnShareReplay(int session, const DevRequest& request)
{
    auto body = ReaderOf(request.body);
    // Steps over the sub-type that Handle has already matched. Handle has also checked for 8
    // bytes, so the slot is really in the body.
    body.ReadOr<std::uint32_t>();
    const std::int32_t slot = body.ReadOr<std::int32_t>();
    const std::vector<std::uint8_t>* header =
        sessions_[session].account ? replays_.HeaderOf(sessions_[session].playerId, slot) : nullptr;
    if (!header) {
        Note("session " + std::to_string(session) + " shares replay " + std::to_string(slot) +
             ", which it has not kept here");
        const std::uint8_t fields[] = {DevGuildChat::Malformed};
        Answer(session, request, fields);
        return;
    }
    const DevGuildChat::Outcome outcome = guildChat_.Share(SpeakerOf(session), *header, NowSeconds());
    Note("session " + std::to_string(session) + " " + outcome.note);
    Answer(session, request, outcome.fields);
    SendPushes(outcome.pushes);
}

// Finds the room where the inviter still sits alone for this stage. A room with two members is
// passed over, so a second answer to the same invitation gets null and is refused.
std::shared_ptr<DevServerLogic::Room> DevServerLogic::GuildRoomOf(std::uint32_t inviter, std::int32_t stage)
{
    for (int candidate : SessionsOf(inviter)) {
        const std::shared_ptr<Room>& open = sessions_[candidate].room;
        if (open && open->invited == 0 && open->fightType == DevGuildChat::LegendFight && open->stageId == stage &&
            open->members.size() == 1 && open->members.front().session == candidate)
            return open;
    }
    return nullptr;
}

// False means that nothing was sent and the caller must answer by other means. Past the first
// check the request is answered here and the result is true.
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
    // guilds_ decides whether and when to charge. The purse changes at once, but the balance
    // message is held back until the request is done; a refused payment queues none.
    const DevGuilds::Pay pay = [this, session, &balance](std::uint8_t priceType, std::int32_t price) {
        DevWallet::Purse& purse = PurseOf(session);
        const std::uint8_t code = DevWallet::Spend(purse, priceType, price);
        if (code == 0)
            balance.push_back(priceType == DevWallet::MoneyPrice ? DevWallet::MoneyMessage(purse)
                                                                 : DevWallet::GoldMessage(purse));
        return code;
    };
    DevGuilds::Outcome outcome = guilds_.Request(asker, request.body, online, pay);
    // Guild events become chat lines for the members as they stand after the request. Their pushes
    // are appended, so they arrive behind the guild's own.
    for (const DevGuilds::Notice& notice : outcome.notices) {
        const DevGuildChat::Outcome told = guildChat_.Notice(notice, guilds_.MembersOf(notice.guild), NowSeconds());
        outcome.pushes.insert(outcome.pushes.end(), told.pushes.begin(), told.pushes.end());
    }
    // The new balance and the pushes go out before the answer here, the reverse of the guild chat.
    for (const auto& message : balance)
        Send(session, message);
    Note("session " + std::to_string(session) + " " + outcome.note);
    SendPushes(outcome.pushes);
    Answer(session, request, outcome.fields);
    return true;
}

} // namespace devserver
