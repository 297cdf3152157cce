/*
 * Keeps the friend, invitation and recommendation lists plus a chat log per player, and runs the
 * friend requests to the server as coroutines. The lists share one set of helpers that look
 * players up by id and keep an id from being added twice. Each request coroutine builds a message,
 * yields until the ask is over, then reads the answer and marks the panels that must redraw.
 */
#include "player/social/ManagerFriend.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/profile/MatchScenes.h"
#include "player/social/SocialRequests.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"

#include <algorithm>

namespace game {

namespace {

using PlayerPtr = ManagerFriend::PlayerPtr;

// Skips null entries and returns the shared record, so changes made through the result show up in
// the list.
PlayerPtr Find(const std::vector<PlayerPtr>& list, std::uint32_t id)
{
    for (const PlayerPtr& player : list)
        if (player && player->dwPlayerID == id)
            return player;
    return nullptr;
}

PlayerPtr FindOrAdd(std::vector<PlayerPtr>& list, std::uint32_t id, std::int32_t relation, bool setRelation)
{
    // An existing entry comes back untouched: its relation is not reset to the one passed in. That
    // lets callers add the same id again for each update and fill in the returned record.
    if (PlayerPtr found = Find(list, id))
        return found;
    auto player = std::make_shared<SinglePlayer>();
    player->dwPlayerID = id;
    // Recommendations pass false and keep the relation a new SinglePlayer starts with, until
    // SetReCommendRelation changes it.
    if (setRelation)
        player->nRelationType = relation;
    list.push_back(player);
    return player;
}

void Remove(std::vector<PlayerPtr>& list, std::uint32_t id)
{
    // Clears out null entries along with the matching player; an unknown id is no error.
    std::erase_if(list, [id](const PlayerPtr& player) { return !player || player->dwPlayerID == id; });
}

} // namespace

ManagerFriend& ManagerFriend::Instance()
{
    static ManagerFriend instance;
    return instance;
}

void ManagerFriend::Clear()
{
    FriendList.clear();
    InvitefriendList.clear();
    ReCommendList.clear();
    InvitePlayer = nullptr;
    InvitePlayerID = 0;
    _chatLog.clear();
}

PlayerPtr ManagerFriend::AddMyFriendList(std::uint32_t playerID)
{
    return FindOrAdd(FriendList, playerID, SinglePlayerBase::FRIEND_RELATION_TYPE_FRIEND, true);
}

PlayerPtr ManagerFriend::AddInvitefriendList(std::uint32_t playerID)
{
    return FindOrAdd(InvitefriendList, playerID, SinglePlayerBase::FRIEND_RELATION_TYPE_FANS, true);
}

PlayerPtr ManagerFriend::AddReCommendList(std::uint32_t playerID)
{
    return FindOrAdd(ReCommendList, playerID, 0, false);
}

PlayerPtr ManagerFriend::GetMyFriendData(std::uint32_t playerID) const { return Find(FriendList, playerID); }
PlayerPtr ManagerFriend::GetInvitefriendData(std::uint32_t playerID) const
{
    return Find(InvitefriendList, playerID);
}
PlayerPtr ManagerFriend::GetReCommendData(std::uint32_t playerID) const { return Find(ReCommendList, playerID); }

void ManagerFriend::DelMyFriendList(std::uint32_t playerID) { Remove(FriendList, playerID); }
void ManagerFriend::DelInvitefriendList(std::uint32_t id) { Remove(InvitefriendList, id); }
void ManagerFriend::DelReCommendList(std::uint32_t playerID) { Remove(ReCommendList, playerID); }

void ManagerFriend::SetReCommendRelation(std::uint32_t playerID, std::int32_t nRelationType)
{
    if (PlayerPtr player = GetReCommendData(playerID))
        player->nRelationType = nRelationType;
}

void ManagerFriend::SortMyFriend()
{
    // Players with a non-zero nMapSvrID move to the front, and both parts keep their order:
    // servers 0, 2, 0, 1 become 2, 1, 0, 0. Entries must not be null here, which holds for those
    // FindOrAdd creates.
    std::stable_partition(FriendList.begin(), FriendList.end(),
                          [](const PlayerPtr& player) { return player->nMapSvrID != 0; });
}

int ManagerFriend::GetWeaponCount() const
{
    int count = 0;
    // The invitation list is left out, and a player in both of these lists counts twice.
    for (const auto* list : {&FriendList, &ReCommendList})
        for (const PlayerPtr& player : *list)
            if (player->nWeapon != 0 && player->bWeaponCanUse)
                ++count;
    return count;
}

ManagerFriend::ChatLog ManagerFriend::GetChatList(std::uint32_t id) const
{
    // Uses find because the subscript would insert an empty log, which a const method cannot do.
    // The result is a copy, so later chat lines do not appear in it.
    const auto found = _chatLog.find(id);
    return found == _chatLog.end() ? ChatLog{} : found->second;
}

void ManagerFriend::AddChat(std::uint32_t playerID, Dialouge content)
{
    ChatLog& log = _chatLog[playerID];
    log.push_back(std::move(content));
    // Each call adds one line, so dropping the single oldest one is enough to stay within
    // MaxChatLines.
    if (log.size() > MaxChatLines)
        log.erase(log.begin());
}

namespace {

// The sub-command byte goes in first; callers append their own fields after it, in the order they
// should be sent.
std::shared_ptr<FlashAsyncRequest> FriendRequestOf(std::uint8_t sub)
{
    auto request = std::make_shared<FlashAsyncRequest>(ManagerFriend::FriendRequest);
    request->WriteUInt8(sub);
    return request;
}

} // namespace

Task ManagerFriend::coInvite(std::int32_t id, bool)
{
    auto request = FriendRequestOf(SubInvite);
    request->WriteInt32(id);
    // The routine is kept in a local because the answer is read from it after the coroutine
    // resumes.
    const RoutinePtr ask = SocialRequests::coAsk(request, true);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    // Without a reply nothing changes and no panel is redrawn.
    if (!answer.replied)
        co_return;
    // An ack of 0 means the invitation was accepted for sending. Any other ack skips the message
    // and the relation change but still redraws the frame panel below.
    if (answer.ack == 0) {
        SceneServices::Global().RequestMsgbox_Confirm(
            GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, InviteSentString), {});
        // Has an effect just when the player is in the recommendation list; FriendList itself
        // gains no entry here.
        SetReCommendRelation(static_cast<std::uint32_t>(id), SinglePlayerBase::FRIEND_RELATION_TYPE_FOCUS);
        FriendListDirty = true;
        MatchScenes::Current().MarkPanelDirty("Panel_friend");
        MatchScenes::Current().MarkPanelDirty("Panel_friend_Add");
    }
    MatchScenes::Current().MarkPanelDirty("Panel_frame");
}

Task ManagerFriend::coDelete(std::int32_t id, bool)
{
    auto request = FriendRequestOf(SubDelete);
    request->WriteInt32(id);
    const RoutinePtr ask = SocialRequests::coAsk(request, true);
    co_yield ask;
    // The ack value is not looked at, and the player is not taken out of FriendList here; that is
    // DelMyFriendList's job.
    if (SocialRequests::AnswerOf(ask).replied)
        MatchScenes::Current().MarkPanelDirty("Panel_frame");
}

// The name is taken by value so that the coroutine owns its copy across suspensions; a reference
// could outlive the caller's string.
Task ManagerFriend::coSerchFriend(std::string name, bool)
{
    auto request = FriendRequestOf(SubSearch);
    request->WriteString(name);
    const RoutinePtr ask = SocialRequests::coAsk(request, true);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    // Stricter than the other requests: the reply's body is read next, so a bare reply is not
    // enough and Ok must hold.
    if (!answer.Ok())
        co_return;
    const PlayerPtr found = ReadFoundPlayer(*answer.reply);
    // Published before the box is requested, so the found player is available while the box is
    // open.
    InvitePlayer = found;

    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Friend();
    co_yield box;
    // A missing box counts as a refusal. On Yes the nested invite is waited for, so InvitePlayer
    // is cleared after it has ended.
    if (box && box->ack == MsgboxAck::Yes)
        co_yield coInvite(static_cast<std::int32_t>(found->dwPlayerID));
    InvitePlayer = nullptr;
}

ManagerFriend::PlayerPtr ManagerFriend::ReadFoundPlayer(FlashAsyncResponse& reply)
{
    // The reads follow the message layout and each one advances the reply, so their order and
    // widths must stay: the server number is a single byte between 32-bit values, and the name
    // comes before the score. Changing one read shifts everything after it.
    auto found = std::make_shared<SinglePlayer>();
    found->dwPlayerID = reply.ReadUInt32();
    found->nHeroID = static_cast<std::int32_t>(reply.ReadUInt32());
    found->nWeapon = static_cast<std::int32_t>(reply.ReadUInt32());
    found->nMapSvrID = reply.ReadUInt8();
    found->nMapID = static_cast<std::int32_t>(reply.ReadUInt32());
    found->szName = reply.ReadString();
    found->Rank1v1Score(static_cast<std::int32_t>(reply.ReadUInt32()));
    return found;
}

Task ManagerFriend::coAddExtraMaxFriendNum()
{
    // This request carries nothing beyond its sub-command byte. Any reply redraws the friend
    // panel, whatever its ack; the new limit is not read here.
    const RoutinePtr ask = SocialRequests::coAsk(FriendRequestOf(SubAddMax), true);
    co_yield ask;
    if (SocialRequests::AnswerOf(ask).replied)
        MatchScenes::Current().MarkPanelDirty("Panel_friend");
}

} // namespace game
