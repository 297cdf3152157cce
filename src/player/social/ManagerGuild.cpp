/*
 * Keeps the player's guild state in memory and sends the guild requests. The chat lives in a map
 * by chat id, from which a list is rebuilt on demand. Changing an unread counter or the reward tip
 * marks the frame panel dirty, so writers go through the setters. The coroutines build a request,
 * append its arguments in wire order and yield until it is answered; they store nothing from the
 * answer here. Invitation texts come from chat and are checked before use.
 */
#include "player/social/ManagerGuild.h"

#include "battle/FightTypes.h"
#include "core/Base64Kid.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "net/FlashAsyncRequest.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneServices.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// GUILD_ERROR: the application was sent.
constexpr int JoinSentString = 1;

// Assigning a fresh countdown first drops whatever the old one had accumulated. The float holds
// whole seconds exactly up to 16,777,216.
void Restart(QXTimeCost& countdown, std::uint64_t seconds)
{
    countdown = QXTimeCost();
    countdown.Start(static_cast<float>(seconds));
}

// Accepts null, so a table lookup can be passed in unchecked. Index 0 is a hero's first skin and
// counts, hence >= 0.
bool IsHeroSkin(const SkinGameData* skin) { return skin != nullptr && skin->HeroID > 0 && skin->IndexInHero >= 0; }

// A request of command 69 with its sub-command.
std::shared_ptr<FlashAsyncRequest> NewGuildRequest(std::uint8_t sub)
{
    // The sub-command byte has to come first in the body; callers append their arguments behind
    // it.
    auto request = std::make_shared<FlashAsyncRequest>(ManagerGuild::GuildRequest);
    request->WriteUInt8(sub);
    return request;
}

} // namespace

ManagerGuild& ManagerGuild::Instance()
{
    static ManagerGuild instance;
    return instance;
}

void ManagerGuild::SetResetTime(std::uint64_t seconds) { Restart(_ResetTime, seconds); }
void ManagerGuild::SetCooldownTime(std::uint64_t seconds) { Restart(_CooldownTime, seconds); }
int ManagerGuild::GetResetTime() { return static_cast<int>(_ResetTime.GetLifeSeconds()); }
int ManagerGuild::GetCooldownTime() { return static_cast<int>(_CooldownTime.GetLifeSeconds()); }

// While the skin table is not there, the chosen id is returned unchecked and kept. When neither
// the choice nor the default is a hero skin, the result is 0 but the choice stays stored, so a
// later call tries it again.
std::int32_t ManagerGuild::ShowSkin()
{
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    if (skins == nullptr)
        return _showSkin;
    if (IsHeroSkin(skins->GetData(_showSkin)))
        return _showSkin;
    const SkinGameData* fallback = skins->GetHeroSkin(DefaultPictureHero, 0);
    if (!IsHeroSkin(fallback))
        return 0;
    _showSkin = fallback->id;
    return _showSkin;
}

void ManagerGuild::ChatCount(std::int32_t count)
{
    // A negative count is stored as 0.
    _chatCount = std::max(count, 0);
    MatchScenes::Current().MarkPanelDirty("Panel_frame");
}

void ManagerGuild::SpChatCount(std::int32_t count)
{
    _spChatCount = std::max(count, 0);
    MatchScenes::Current().MarkPanelDirty("Panel_frame");
}

void ManagerGuild::GuildRewardTip(bool tip)
{
    _guildRewardTip = tip;
    MatchScenes::Current().MarkPanelDirty("Panel_frame");
}

void ManagerGuild::ClearGuildChat()
{
    ChatMap.clear();
    ChatList.clear();
    // Going through the setters also marks the frame panel dirty; assigning the fields would not.
    ChatCount(0);
    SpChatCount(0);
}

// The reference is to the member list, which the next call clears and refills, so don't call this
// again while looping over the result. Lines added as 7 then 3 come out as 3, 7.
const std::vector<ManagerGuild::ChatPtr>& ManagerGuild::GetChatList()
{
    ChatList.clear();
    // The map is ordered by chat id already.
    for (const auto& [id, chat] : ChatMap)
        ChatList.push_back(chat);
    return ChatList;
}

ManagerGuild::ChatPtr ManagerGuild::GetGuildChat(std::uint32_t id)
{
    // operator[] inserts a null pointer for a new id, and the reference lets the block below fill
    // that slot in place. Later calls with the id return the same object.
    ChatPtr& chat = ChatMap[id];
    if (!chat) {
        chat = std::make_shared<SingleGuildChat>();
        chat->ChatID = id;
    }
    return chat;
}

// A list fetched earlier still holds the line until GetChatList runs again.
void ManagerGuild::RemoveGuildChat(std::uint32_t id) { ChatMap.erase(id); }

std::string ManagerGuild::GetGradeName(std::int32_t grade)
{
    // Grades count from 0 and their texts from 1, so grade 0 reads text 1.
    return GameData::GetUIString(PanelUiDefine::GUILD_GRADE, grade + 1);
}

std::string ManagerGuild::GetMemberState(std::uint32_t state)
{
    const int number = state == 0 ? 11 : state == 1 ? 12 : state == 2 ? 13 : 14;
    return GameData::GetUIString(PanelUiDefine::GUILD_NOTIFY, number);
}

bool ManagerGuild::CheckGradePerm(std::uint32_t action) const
{
    if (!Self)
        return false;
    switch (Self->GuildGrade) {
    case SingleGuildMember::GradeChief:
    case SingleGuildMember::GradeViceChief:
        // Allowed when the mask has no bit outside the permissions: 6 & ~7 is 0 and passes, 8 & ~7
        // is 8 and fails. The vice chief is tested against the chief's mask, so a change to that
        // constant affects both grades.
        return (action & ~GUILD_DEF_CHIEF_PERM) == 0;
    case SingleGuildMember::GradeHead:
    case SingleGuildMember::GradeMember:
        // These grades hold no permissions, so just the empty mask passes. Without a member
        // record, or with a grade not listed here, even that is refused.
        return action == 0;
    default:
        return false;
    }
}

// Counts the applicants in the list, not the accepted members; null entries are skipped.
int ManagerGuild::GetJoinMemberCount(const std::vector<MemberPtr>& list)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const MemberPtr& member) {
        return member && member->GuildGrade == SingleGuildMember::GradeApplicant;
    }));
}

bool ManagerGuild::IsInvitableFightType(int fightType)
{
    // The first test is a range, so it depends on the enum's order: a fight type inserted between
    // these two becomes invitable.
    return (fightType >= FightTypes::FIGHT_FRIEND_1V1 && fightType <= FightTypes::FIGHT_FREE_2V2) ||
           fightType == FightTypes::FIGHT_FRIEND_WEAPON || fightType == FightTypes::FIGHT_CHALLENGE_1V1 ||
           fightType == FightTypes::FIGHT_CHALLENGE_2V2;
}

// Needs at least five decoded bytes; further ones are ignored. The result's ChatID stays 0, for
// the caller to fill in.
std::shared_ptr<SingleGuildInvite> ManagerGuild::ExInvite(std::string_view tmpStr)
{
    const Base64Result decoded = Base64Kid::decode(tmpStr);
    if (!decoded.Ok() || decoded.bytes.size() < InviteBytes) {
        Log::Error("邀請格式不同");
        return nullptr;
    }
    const int fightType = decoded.bytes[0];
    // Other players write the chat: only battles of several players may be
    // offered through it.
    if (!IsInvitableFightType(fightType)) {
        Log::Error("邀請格式不同");
        return nullptr;
    }
    std::uint32_t stage = 0;
    // The stage is little-endian, so the loop starts at the highest byte: 2C 01 00 00 becomes 0,
    // 0, 1, then 1 * 256 + 44 = 300. Building it unsigned keeps the shifts defined when the top
    // bit is set.
    for (int i = 3; i >= 0; --i)
        stage = (stage << 8) | decoded.bytes[static_cast<std::size_t>(1 + i)];
    auto invite = std::make_shared<SingleGuildInvite>();
    invite->FightType = fightType;
    invite->StageID = static_cast<std::int32_t>(stage);
    return invite;
}

Task ManagerGuild::coGuildList(std::int32_t rank)
{
    auto request = NewGuildRequest(SubGuildList);
    request->WriteInt32(rank);
    co_yield SocialRequests::coAsk(request, false);
}

Task ManagerGuild::coJoinGuild(std::int32_t GuildID)
{
    auto request = NewGuildRequest(SubJoin);
    request->WriteInt32(GuildID);
    // The routine is held in a variable because its answer is read after the yield; for any answer
    // that is not Ok, no confirmation is shown.
    const RoutinePtr ask = SocialRequests::coAsk(request, true);
    co_yield ask;
    if (SocialRequests::AnswerOf(ask).Ok())
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::GUILD_ERROR, JoinSentString),
                                                      {});
}

Task ManagerGuild::coLeaveGuild(std::int32_t PlayerID)
{
    auto request = NewGuildRequest(SubLeave);
    request->WriteInt32(PlayerID);
    co_yield SocialRequests::coAsk(request, false);
}

// Same sub-command as the overload above, with the player's own id in place of a given one.
Task ManagerGuild::coLeaveGuild()
{
    auto request = NewGuildRequest(SubLeave);
    request->WriteUInt32(PlayerGlobal::Instance()->playerID());
    co_yield SocialRequests::coAsk(request, false);
}

Task ManagerGuild::coGuildGrade(std::int32_t PlayerID, std::uint8_t oldGrade, std::uint8_t grade)
{
    auto request = NewGuildRequest(SubGrade);
    // The order player, old grade, new grade is the request's layout.
    request->WriteInt32(PlayerID);
    request->WriteUInt8(oldGrade);
    request->WriteUInt8(grade);
    co_yield SocialRequests::coAsk(request, false);
}

Task ManagerGuild::coGuildMemberList(std::int32_t GuildID)
{
    auto request = NewGuildRequest(SubMemberList);
    request->WriteInt32(GuildID);
    co_yield SocialRequests::coAsk(request, true);
}

// The text is taken by value so that the coroutine owns it; a reference could dangle by the time
// the body runs.
Task ManagerGuild::coSendGuildChat(std::string msg)
{
    // The chat command carries no sub-command byte, so NewGuildRequest does not fit here.
    auto request = std::make_shared<FlashAsyncRequest>(GuildChatRequest);
    request->WriteString(msg);
    co_yield SocialRequests::coAsk(request, false);
}

} // namespace game
