// The development server's friend rooms: invitations (55, 63, 49), the
// friend's acceptance (50), the members' hero choices (74) and locks (59)
// and the leave (56).
// A guild legend invitation (71) opens a room too, which the member who
// answers it (75) joins.
// A room seats the inviter and one friend; with both locked it becomes a
// battle relayed as a search's is.
#include "devserver/DevServerLogic.h"

#include "net/NetByteWriter.h"

#include <algorithm>

namespace devserver {

using game::NetByteWriter;

namespace {

// u8 fight type, i32 friend (55, 63); u8 fight type, i32 stage, i32 friend (49).
constexpr std::size_t InviteBody = 5;
constexpr std::size_t LegendInviteBody = 9;
// u8 fight type, i32 stage, u32 the inviting player.
constexpr std::size_t AcceptBody = 9;
// u16 hero, u8 skin.
constexpr std::size_t LockBody = 3;
// What the development server answers a room request it cannot serve.
constexpr std::uint8_t NotServed = 1;
// A lock of the hero a partner has locked.
constexpr std::uint8_t PartnersHero = 2;

} // namespace

std::string DevServerLogic::NameOf(int session) const
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end())
        return {};
    const Session& member = found->second;
    return member.account ? member.account->name : "player " + std::to_string(member.playerId);
}

void DevServerLogic::OnInviteFriend(int session, const DevRequest& request)
{
    // A code a test scripted stands as it is: no room, no invitation.
    if (playerRequests_.HasAck(request.command)) {
        OnPlayerRequest(session, request);
        return;
    }
    const bool legend = request.command == DevMatch::LegendInviteRequest;
    if (request.body.size() < (legend ? LegendInviteBody : InviteBody)) {
        Refuse(session, request);
        return;
    }
    auto body = ReaderOf(request.body);
    const auto fightType = body.ReadOr<std::uint8_t>();
    const std::int32_t stage = legend ? body.ReadOr<std::int32_t>() : DevMatch::DuelStage;
    const auto friendId = static_cast<std::uint32_t>(body.ReadOr<std::int32_t>());
    const std::vector<int> targets = SessionsOf(friendId);
    if (targets.empty()) {
        Note("session " + std::to_string(session) + " invited player " + std::to_string(friendId) +
             ", who is not connected; refused");
        const std::uint8_t fields[] = {NotServed};
        Answer(session, request, fields);
        return;
    }
    OpenRoom(session, fightType, stage, friendId);
    // The stage follows the code for every invitation: the guild's legend
    // screen reads it after a 49 too, the lobby's legend page only the code.
    NetByteWriter fields(5);
    fields.Append(std::uint8_t{0});
    fields.Append(stage);
    Answer(session, request, fields.Bytes());
    Note("session " + std::to_string(session) + " invites player " + std::to_string(friendId) + " to fight type " +
         std::to_string(fightType) + " on stage " + std::to_string(stage));
    const std::vector<std::uint8_t> invite =
        DevMatch::InviteOf(fightType, stage, sessions_[session].playerId, NameOf(session));
    for (int target : targets)
        Send(target, invite);
}

void DevServerLogic::OnAcceptInvite(int session, const DevRequest& request)
{
    // A code a test scripted stands as it is: no room is joined.
    if (playerRequests_.HasAck(request.command)) {
        OnPlayerRequest(session, request);
        return;
    }
    if (request.body.size() < AcceptBody) {
        Refuse(session, request);
        return;
    }
    auto body = ReaderOf(request.body);
    body.Skip(5);
    const auto inviter = body.ReadOr<std::uint32_t>();
    const std::uint32_t player = sessions_[session].playerId;
    std::shared_ptr<Room> room;
    for (int candidate : SessionsOf(inviter)) {
        const auto& open = sessions_[candidate].room;
        if (open && open->invited == player && open->members.size() == 1 && open->members.front().session == candidate)
            room = open;
    }
    if (!room) {
        Note("session " + std::to_string(session) + " accepted an invitation of player " + std::to_string(inviter) +
             " that no room waits for; refused");
        const std::uint8_t fields[] = {NotServed};
        Answer(session, request, fields);
        return;
    }
    JoinRoom(session, room);
    const std::uint8_t fields[] = {0};
    Answer(session, request, fields);
    Note("session " + std::to_string(session) + " joins the room of player " + std::to_string(inviter));
    StartRoomHeroChoice(*room);
}

std::shared_ptr<DevServerLogic::Room> DevServerLogic::OpenRoom(int session, std::int32_t fightType, std::int32_t stage,
                                                               std::uint32_t invited)
{
    DropSearch(session);
    LeaveRoom(session);
    auto room = std::make_shared<Room>();
    room->fightType = fightType;
    room->stageId = stage;
    room->invited = invited;
    room->members.push_back({session});
    sessions_[session].room = room;
    return room;
}

void DevServerLogic::JoinRoom(int session, const std::shared_ptr<Room>& room)
{
    DropSearch(session);
    LeaveRoom(session);
    room->members.push_back({session});
    sessions_[session].room = room;
}

void DevServerLogic::StartRoomHeroChoice(const Room& room)
{
    SendRoomPlayers(room);
    for (const Room::Member& member : room.members)
        Send(member.session, DevMatch::JoinMessage(DevMatch::MapStateChar));
}

void DevServerLogic::SendRoomPlayers(const Room& room)
{
    std::vector<DevMatch::Player> players;
    std::string listed;
    // A friend duel (55, fight type 1) puts the friend on the other side;
    // every other room's members stand together.
    const bool duel = room.fightType == DevMatch::FriendDuel;
    for (const Room::Member& member : room.members) {
        DevMatch::Player player;
        player.team = duel && !players.empty() ? DevMatch::SecondTeam : DevMatch::FirstTeam;
        player.playerId = sessions_[member.session].playerId;
        listed += (listed.empty() ? "" : ", ") + std::to_string(player.playerId);
        player.name = NameOf(member.session);
        player.hero = member.hero;
        player.skin = member.skin;
        player.locked = member.locked;
        players.push_back(std::move(player));
    }
    // Two seats: the inviter's and the friend's.
    const std::vector<std::uint8_t> message = DevMatch::PlayersMessage(2, players);
    Note("the room of fight type " + std::to_string(room.fightType) + " lists players " + listed);
    for (const Room::Member& member : room.members)
        Send(member.session, message);
}

void DevServerLogic::OnLockHero(int session, const DevRequest& request)
{
    if (request.body.size() < LockBody) {
        Refuse(session, request);
        return;
    }
    const std::shared_ptr<Room> room = sessions_[session].room;
    auto seat = room ? std::find_if(room->members.begin(), room->members.end(),
                                    [session](const Room::Member& member) { return member.session == session; })
                     : std::vector<Room::Member>::iterator();
    const bool lock = request.command == DevMatch::LockHeroRequest;
    if (!room || seat == room->members.end() || room->members.size() < 2 || (!lock && seat->locked)) {
        Note("session " + std::to_string(session) + (lock ? " locked" : " chose") +
             " a hero outside a full room or after its lock; refused");
        const std::uint8_t fields[] = {NotServed};
        Answer(session, request, fields);
        return;
    }
    auto body = ReaderOf(request.body);
    const auto hero = body.ReadOr<std::uint16_t>();
    const auto skin = body.ReadOr<std::uint8_t>();
    // Partners (every room but a duel's seats its members on one side) take
    // two heroes: a lock of the hero a partner has locked is refused with 2,
    // the code the client explains.
    const bool partners = room->fightType != DevMatch::FriendDuel;
    if (lock && partners &&
        std::any_of(room->members.begin(), room->members.end(), [&](const Room::Member& member) {
            return member.session != session && member.locked && member.hero == hero;
        })) {
        Note("session " + std::to_string(session) + " locked hero " + std::to_string(hero) +
             ", which its partner has locked; refused");
        const std::uint8_t fields[] = {PartnersHero};
        Answer(session, request, fields);
        return;
    }
    seat->hero = hero;
    seat->skin = skin;
    seat->locked = lock;
    const std::uint8_t fields[] = {0};
    Answer(session, request, fields);
    Note("session " + std::to_string(session) + (lock ? " locks" : " chooses") + " hero " +
         std::to_string(seat->hero) + " in its room");
    SendRoomPlayers(*room);
    if (!lock)
        return;
    const bool allLocked =
        std::all_of(room->members.begin(), room->members.end(), [](const Room::Member& member) { return member.locked; });
    if (!allLocked)
        return;
    auto battle = std::make_shared<Battle>();
    battle->stageId = room->stageId;
    battle->fightType = room->fightType;
    battle->coop = room->fightType == DevGuildChat::LegendFight;
    battle->seed = static_cast<std::int32_t>(random_() & 0x7FFFFFFF);
    battle->name = "dev-room-" + std::to_string(++battlesOpened_);
    battles_.push_back(battle);
    for (const Room::Member& member : room->members) {
        LeaveBattle(member.session);
        battle->sessions.push_back(member.session);
        sessions_[member.session].battle = battle;
        sessions_[member.session].room.reset();
    }
    Note("battle " + battle->name + " of fight type " + std::to_string(battle->fightType) + " on stage " +
         std::to_string(battle->stageId) + " starts for its room");
    for (int member : battle->sessions)
        Send(member, DevMatch::ReadyMessage(battle->stageId, battle->seed, battle->name));
}

void DevServerLogic::LeaveRoom(int session)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end() || !found->second.room)
        return;
    const std::shared_ptr<Room> room = found->second.room;
    for (const Room::Member& member : room->members) {
        if (member.session == session || !sessions_.count(member.session))
            continue;
        sessions_[member.session].room.reset();
        Send(member.session, DevMatch::LeaveMessage());
    }
    found->second.room.reset();
}

void DevServerLogic::OnLeaveRoom(int session, const DevRequest& request)
{
    DropSearch(session);
    LeaveBattle(session);
    LeaveRoom(session);
    Acknowledge(session, request);
    Send(session, DevMatch::LeaveMessage());
}

} // namespace devserver
