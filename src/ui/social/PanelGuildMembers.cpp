// The guild screen's member page and a member's status page.
#include "ui/social/PanelGuild.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/CallBackSimpleCommand1.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerRank.h"
#include "player/social/SinglePlayer.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/items/HeroHandler.h"
#include "ui/social/GuildMemberHandler.h"
#include "ui/social/SocialRows.h"

#include <algorithm>

namespace game {

namespace {

// PANEL_GUILD entries.
constexpr int NoMessageString = 61;
// The retire button reads LeaveString for a member and DisbandString for the chief; the two
// question strings below follow the same split.
constexpr int LeaveString = 21;
constexpr int DisbandString = 105;
constexpr int SettingsString = 20;
constexpr int ChiefWithMembersString = 60;
constexpr int LeaveQuestionString = 14;
constexpr int DisbandQuestionString = 106;
constexpr int RemoveQuestionString = 43;
constexpr int PromoteQuestionString = 44;
constexpr int DemoteQuestionString = 45;
// PANEL_FRIEND: "{0}/{1}".
constexpr int CountString = 4;
// Common: nothing of this during a match.
constexpr int MatchRunsString = 68;
// The command coGoStatus sends to load a player's full record.
constexpr std::uint32_t PlayerInfoCommand = 6;
// The last grade inside the guild: accepted applicants start with it, and demotion stops at it.
constexpr std::uint32_t LowestGrade = SingleGuildMember::GradeMember;
// At most this many entries of another player's TopHeroList are shown.
constexpr std::size_t TopHeroes = 4;
// The hero a player without heroes shows.
constexpr int FallbackHero = 2;
// From this rank grade on, RankText shows one name without a level.
constexpr int TopGrade = 5;

void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void Show(engine::Component* component, bool active)
{
    if (component)
        component->GetGameObject().SetActive(active);
}

// Applicants share the member list with real members and differ only by this grade, so sorting,
// row buttons and the status page all test it.
bool IsApplicant(const SingleGuildMember& member) { return member.GuildGrade == SingleGuildMember::GradeApplicant; }

// Gives 0 when there is no PlayerGlobal yet.
std::uint32_t OwnID() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->playerID() : 0; }

// Finds a member by id, or gives null. Negative ids are turned away first, because the cast would
// make -1 into 4294967295 and compare it as a real id.
std::shared_ptr<SingleGuildMember> FindMember(const std::vector<ManagerGuild::MemberPtr>& list, std::int32_t id)
{
    if (id < 0)
        return nullptr;
    for (const auto& member : list)
        if (member && member->dwPlayerID == static_cast<std::uint32_t>(id))
            return member;
    return nullptr;
}

// String entries count from 1 while grades and levels count from 0. Grade 2 with level 0 joins
// RANK_NAME 3 and RANK_LEVEL 1. Grade 5 and above all give RANK_NAME 6 alone.
std::string RankText(int grade, int level)
{
    if (grade >= TopGrade)
        return GameData::GetUIString(PanelUiDefine::RANK_NAME, TopGrade + 1);
    return GameData::GetUIString(PanelUiDefine::RANK_NAME, grade + 1) +
           GameData::GetUIString(PanelUiDefine::RANK_LEVEL, level + 1);
}

// False as well while the player's own guild record, Self, isn't there.
bool IsChief()
{
    const ManagerGuild& guild = ManagerGuild::Instance();
    return guild.Self && guild.Self->GuildGrade == SingleGuildMember::GradeChief;
}

// Binds a routine with a member's id to a button.
template <class Handler>
void BindId(PanelBase& panel, engine::GameObject* button, std::uint32_t id, Handler handler)
{
    if (!button)
        return;
    QxEventListener* relay = panel.UIEvent(*button);
    relay->parameter = id;
    relay->onClick = nullptr;
    relay->runClick = nullptr;
    handler(*relay);
}

} // namespace

void PanelGuild::InitEventListener_List()
{
    if (engine::GameObject* setting = btnGuildSetting.Get()) {
        UIEvent(*setting)->onClick = [this](engine::GameObject&) { GoConfigGuild(); };
        SetButtonText(setting, GetUIString(SettingsString));
    }
    if (engine::GameObject* retire = btnGuildRetire.Get())
        UIEvent(*retire)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnLeaveGuild()); };
}

// The test for HasGuild comes first so that a leftover SelfGuildID can't match for a player
// without a guild.
bool PanelGuild::ShowsOwnGuild() const
{
    const ManagerGuild& guild = ManagerGuild::Instance();
    return guild.HasGuild() && _showGuildID == guild.SelfGuildID;
}

// Builds the member page from one of two sources: MemberList with the guild's own record, or
// SearchMemberList with the record found in GuildList. Everything later works on the copy in
// shownMembers_, whose order FillMemberRow relies on.
void PanelGuild::SetList()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    const bool own = ShowsOwnGuild();
    std::shared_ptr<SingleGuildBase> record;
    if (own) {
        record = guild.SelfGuild;
        shownMembers_ = guild.MemberList;
    } else {
        // Another guild may have left the list meanwhile: its members still
        // show, without its message.
        const auto found = std::find_if(guild.GuildList.begin(), guild.GuildList.end(),
                                        [this](const auto& entry) { return entry && entry->GuildID == _showGuildID; });
        record = found != guild.GuildList.end() ? *found : nullptr;
        shownMembers_ = guild.SearchMemberList;
    }
    // The sort and the rows dereference the entries without a test, so nulls are removed here.
    std::erase(shownMembers_, nullptr);
    if (engine::UILabel* message = lbGuildMsg.Get()) {
        // Guild messages come from other players.
        const std::string text = record ? record->GuildMsg : std::string();
        // Only the guild's own text is escaped, so markup typed by a player shows as plain
        // characters; the built-in string is used as it is.
        message->SetText(text.empty() ? GetUIString(NoMessageString) : engine::TextMarkup::Escape(text));
    }
    // In the own guild applicants come first. Then higher power, lower grade number, higher
    // devotion and, last, the higher player id, which settles what is still equal. With power 900
    // for both, grade 1 stands before grade 2 whatever their devotion.
    std::stable_sort(shownMembers_.begin(), shownMembers_.end(), [own](const auto& a, const auto& b) {
        if (own && IsApplicant(*a) != IsApplicant(*b))
            return IsApplicant(*a);
        if (a->GuildPower != b->GuildPower)
            return a->GuildPower > b->GuildPower;
        if (a->GuildGrade != b->GuildGrade)
            return a->GuildGrade < b->GuildGrade;
        if (a->GuildDevote != b->GuildDevote)
            return a->GuildDevote > b->GuildDevote;
        return a->dwPlayerID > b->dwPlayerID;
    });
    // The number of applicant rows at the top of the own guild's list; FillMemberRow takes it off
    // the index to number the real members.
    const int applicants = ManagerGuild::GetJoinMemberCount(shownMembers_);
    if (QxScrollView* list = svMember.Get()) {
        list->Reposition([](engine::Transform&, int) {});
        // own and applicants are captured as they are now, while shownMembers_ is read when the
        // callback runs, hence the check of the index.
        list->SetContent(static_cast<int>(shownMembers_.size()), [this, own, applicants](engine::Transform& item, int index) {
            if (index < 0 || index >= static_cast<int>(shownMembers_.size()))
                return;
            if (GuildMemberHandler* row = item.GetGameObject().GetComponent<GuildMemberHandler>())
                FillMemberRow(*row, index, own, applicants);
        });
    }
    if (own) {
        if (engine::UILabel* online = lbOnlineList.Get()) {
            online->SetText(GetOnlineCount());
            online->GetGameObject().SetActive(true);
        }
        // Only grades with the settings permission see the button. It is shown or hidden before
        // the grid below is laid out again.
        Show(btnGuildSetting.Get(), guild.CheckGradePerm(ManagerGuild::GUILD_PERM_UPDATE_SETTING));
        if (engine::UIGrid* grid = gridBtn.Get()) {
            grid->GetGameObject().SetActive(true);
            grid->Reposition();
        }
    } else {
        // These controls act on the player's own guild, so they are hidden while another guild is
        // shown.
        Show(lbOnlineList.Get(), false);
        Show(btnGuildSetting.Get(), false);
        Show(gridBtn.Get(), false);
    }
}

// Counts members with a nonzero nMapSvrID as online. With 3 of 20 entries online the text is
// filled with 3 and 20. It reads the manager's MemberList, so it is meant for the own guild alone.
std::string PanelGuild::GetOnlineCount() const
{
    const auto& members = ManagerGuild::Instance().MemberList;
    const auto online = std::count_if(members.begin(), members.end(),
                                      [](const auto& member) { return member && member->nMapSvrID != 0; });
    return GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, CountString, std::to_string(online),
                                 std::to_string(members.size()));
}

// The retire button says what pressing it will do: the chief disbands, others leave. OnLeaveGuild
// makes the same distinction again at the press.
void PanelGuild::SetGuildListButton()
{
    if (engine::GameObject* retire = btnGuildRetire.Get())
        SetButtonText(retire, GetUIString(IsChief() ? DisbandString : LeaveString));
}

// Fills one row in one of three forms: a member of another guild with no actions, an applicant
// with agree and refuse, or a fellow member with add friend. Rows are reused, so each form sets
// all three buttons and doesn't count on their earlier state.
void PanelGuild::FillMemberRow(GuildMemberHandler& row, int index, bool ownGuild, int applicants)
{
    // The index must already be checked and the entry not null; SetList takes care of both.
    const std::shared_ptr<SingleGuildMember>& member = shownMembers_[static_cast<std::size_t>(index)];
    row.SetInfo(member);
    const std::uint32_t id = member->dwPlayerID;
    const bool applicant = IsApplicant(*member);
    // Two binders, since a listener has two kinds of click: this one starts a routine through
    // runClick, bindPlain calls an ordinary method through onClick. Both read the id back from the
    // parameter, which must be a std::uint32_t.
    auto bindRoutine = [this, id](engine::GameObject* button, Task (PanelGuild::*routine)(std::uint32_t)) {
        BindId(*this, button, id, [this, routine](QxEventListener& relay) {
            relay.runClick = [this, routine](engine::GameObject& pressed) {
                const auto* playerID = std::any_cast<std::uint32_t>(&QxEventListener::Get(pressed)->parameter);
                return RoutinePtr((this->*routine)(playerID ? *playerID : 0));
            };
        });
    };
    auto bindPlain = [this, id](engine::GameObject* button, void (PanelGuild::*handler)(std::uint32_t)) {
        BindId(*this, button, id, [this, handler](QxEventListener& relay) {
            relay.onClick = [this, handler](engine::GameObject& pressed) {
                const auto* playerID = std::any_cast<std::uint32_t>(&QxEventListener::Get(pressed)->parameter);
                (this->*handler)(playerID ? *playerID : 0);
            };
        });
    };
    if (!ownGuild) {
        if (!applicant)
            row.SetRank(index + 1);
        Show(row.btnAdd.Get(), false);
        Show(row.btnAgree.Get(), false);
        Show(row.btnDelete.Get(), false);
        // A reused row of the own guild must not open another guild's
        // member's status: that member is in no list the page reads.
        BindId(*this, &row.GetGameObject(), id, [](QxEventListener&) {});
        return;
    }
    row.SetOffline();
    bindPlain(&row.GetGameObject(), &PanelGuild::GoStatus);
    if (applicant) {
        Show(row.btnAdd.Get(), false);
        // The row is shown to everyone, but the two buttons appear only for those who may change
        // grades. OnAgree and OnRefuse check the permission again.
        const bool mayDecide = ManagerGuild::Instance().CheckGradePerm(ManagerGuild::GUILD_PERM_GRADE);
        Show(row.btnAgree.Get(), mayDecide);
        Show(row.btnDelete.Get(), mayDecide);
        bindRoutine(row.btnAgree.Get(), &PanelGuild::OnAgree);
        bindRoutine(row.btnDelete.Get(), &PanelGuild::OnRefuse);
        return;
    }
    // Applicants fill the first rows, so they are subtracted: with 2 applicants, index 2 is the
    // first member and gets rank 1.
    row.SetRank(index - applicants + 1);
    // Adding makes no sense for oneself or an existing friend, so the button is hidden for both.
    const bool stranger = id != OwnID() && !ManagerFriend::Instance().GetMyFriendData(id);
    Show(row.btnAdd.Get(), stranger);
    bindPlain(row.btnAdd.Get(), &PanelGuild::OnAddFriend);
    Show(row.btnAgree.Get(), false);
    Show(row.btnDelete.Get(), false);
}

// Opens a member's status. The page needs the full record: if it is loaded the page changes at
// once, otherwise coGoStatus fetches it first.
void PanelGuild::GoStatus(std::uint32_t playerID)
{
    const auto member = FindMember(ManagerGuild::Instance().MemberList, static_cast<std::int32_t>(playerID));
    if (!member) {
        Log::Warn("player {0} is not a member of the guild: no status to show", playerID);
        return;
    }
    // Set before either path, because SetStatus looks the member up again by this id.
    _showPlayerID = static_cast<std::int32_t>(playerID);
    if (member->fullData)
        ChangePage(Status, true);
    else
        GetWorker() + RoutinePtr(coGoStatus(playerID));
}

// Asks for the full record and changes the page only when an answer has arrived. If sending fails
// or no response comes, the member list stays open.
Task PanelGuild::coGoStatus(std::uint32_t playerID)
{
    // InfoType is set before the request goes out, so it already holds when the answer is handled.
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::guild;
    auto request = std::make_shared<CallBackSimpleCommand1>(PlayerInfoCommand, static_cast<std::int32_t>(playerID));
    if (!request->Send())
        co_return;
    co_yield RoutinePtr(request);
    if (!request->isDone() || !request->response())
        co_return;
    ChangePage(Status, true);
}

void PanelGuild::OnAddFriend(std::uint32_t playerID)
{
    GetWorker() + RoutinePtr(ManagerFriend::Instance().coInvite(static_cast<std::int32_t>(playerID), true));
}

Task PanelGuild::OnAgree(std::uint32_t playerID)
{
    // The permission is checked at the press, because the player's grade may have changed since
    // the row was filled.
    if (!ManagerGuild::Instance().CheckGradePerm(ManagerGuild::GUILD_PERM_GRADE))
        co_return;
    // Accepting an applicant is a change of grade, from GradeApplicant to the lowest member grade.
    co_yield RoutinePtr(ManagerGuild::Instance().coGuildGrade(static_cast<std::int32_t>(playerID),
                                                              SingleGuildMember::GradeApplicant, LowestGrade));
}

Task PanelGuild::OnRefuse(std::uint32_t playerID)
{
    if (!ManagerGuild::Instance().CheckGradePerm(ManagerGuild::GUILD_PERM_GRADE))
        co_return;
    // Refusing uses the same call as removing a member: coLeaveGuild with a player id. Called
    // without one, as in OnLeaveGuild, it stands for the player's own leaving.
    co_yield RoutinePtr(ManagerGuild::Instance().coLeaveGuild(static_cast<std::int32_t>(playerID)));
}

void PanelGuild::GoConfigGuild() { ChangePage(Config, true); }

// Leaves or disbands the guild after a question. Two cases end before the question: a running
// match, and a chief whose list still has other entries.
Task PanelGuild::OnLeaveGuild()
{
    if (ManagerMatch::IsTouched() && ManagerMatch::Instance()->isBattleState()) {
        SceneServices::Global().RequestMsgbox_Warning(GameData::GetUIString(PanelUiDefine::COMMON, MatchRunsString), -1);
        co_return;
    }
    const bool chief = IsChief();
    // A chief alone in the list, size 1, goes on to the disband question; from size 2 on only the
    // notice appears.
    if (chief && ManagerGuild::Instance().MemberList.size() >= 2) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(ChiefWithMembersString), {});
        co_return;
    }
    const ISceneGlobal::MsgboxPtr box =
        SceneServices::Global().RequestMsgbox_YesNo(GetUIString(chief ? DisbandQuestionString : LeaveQuestionString), false);
    co_yield box;
    // Without a box, or with any answer but Yes, nothing is sent.
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    co_yield RoutinePtr(ManagerGuild::Instance().coLeaveGuild());
}

// Fills the status page in two parts: the buttons, name, grade and portrait come from the member
// just looked up, the match figures from _showPlayer.
void PanelGuild::SetStatus()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    // The member may have left since the page was chosen: look first, then
    // read the record.
    const std::shared_ptr<SingleGuildMember> member = FindMember(guild.MemberList, _showPlayerID);
    if (!member) {
        // Falls back to the own guild's member list. The guild id is set first so that SetList
        // takes the own list and not that of a guild viewed earlier.
        _showGuildID = guild.SelfGuildID;
        ChangePage(MemberList, true);
        return;
    }
    // _showPlayer and the hero portraits are renewed on the page's first fill, or when no player
    // is held; other redraws keep them.
    if (IsInit() || !_showPlayer) {
        _showPlayer = member;
        SetTopHero();
        GuildScreenPage::init = false;
    }
    // No buttons for applicants, for the player's own record, or while Self is missing.
    const bool actionable = !IsApplicant(*member) && member->dwPlayerID != OwnID() && guild.Self;
    const std::uint32_t g = member->GuildGrade;
    const std::uint32_t s = guild.Self ? guild.Self->GuildGrade : SingleGuildMember::GradeApplicant;
    // A smaller grade number ranks higher, so g > s means the member stands below the player. A
    // player of grade 1 with the permission may act on grade 2, but not on grade 1 or 0.
    const bool mayKick = actionable && guild.CheckGradePerm(ManagerGuild::GUILD_PERM_KICK) && g > s;
    const bool mayGrade = actionable && guild.CheckGradePerm(ManagerGuild::GUILD_PERM_GRADE) && g > s;
    Show(btnRemove.Get(), mayKick);
    Show(btnGradeUp.Get(), mayGrade);
    // Someone already at the lowest grade can't go down further, so only promotion is offered.
    Show(btnGradeDown.Get(), mayGrade && g < LowestGrade);
    auto bind = [this, &member](engine::GameObject* button, Task (PanelGuild::*routine)(std::shared_ptr<SingleGuildMember>)) {
        if (!button)
            return;
        QxEventListener* relay = UIEvent(*button);
        // The parameter holds the shared pointer itself, which keeps the record alive even if the
        // member leaves the list before the button is pressed.
        relay->parameter = member;
        relay->onClick = nullptr;
        relay->runClick = [this, routine](engine::GameObject& pressed) {
            const auto* record = std::any_cast<std::shared_ptr<SingleGuildMember>>(&QxEventListener::Get(pressed)->parameter);
            return RoutinePtr((this->*routine)(record ? *record : nullptr));
        };
    };
    bind(btnRemove.Get(), &PanelGuild::OnRemove);
    bind(btnGradeUp.Get(), &PanelGuild::OnGuildGradeUp);
    bind(btnGradeDown.Get(), &PanelGuild::OnGuildGradeDown);

    // The name was chosen by another player, so it is escaped before it reaches a label that reads
    // markup.
    SocialRows::SetText(lbMemberName.Get(), engine::TextMarkup::Escape(member->szName));
    SocialRows::SetText(lbMemberGrade.Get(), ManagerGuild::GetGradeName(static_cast<std::int32_t>(member->GuildGrade)));
    // The portrait is changed only if a skin is known for the hero id; otherwise the sprite keeps
    // what it had.
    if (engine::UISprite* hero = spMemberHero.Get())
        if (const SingleSkin* skin = ManagerHero::Instance().GetSkin(member->nHeroID))
            SetUIIcon(hero, IconDefineGameData::ICON_DEF_HERO_SKIN, skin->Icon());

    SingleGuildMember& shown = *_showPlayer;
    // Grade, level and stars are all worked out from this one score, GuildPower.
    const auto score = static_cast<std::int32_t>(shown.GuildPower);
    shown.Rank1v1Score(score);
    const int grade = PlayerGlobal::GetRankGrade(score);
    const int level = PlayerGlobal::GetLevel(score);
    const int stars = PlayerGlobal::GetStar(score);
    SocialRows::SetText(RankNum1v1.Get(), std::to_string(shown.nRankNum));
    SocialRows::SetText(lbRank1v1SeasonHigh.Get(), RankText(shown.Rank1v1SeasonHigh.rank, shown.Rank1v1SeasonHigh.level));
    SocialRows::SetText(lbRank1v1LifeHigh.Get(), RankText(shown.Rank1v1LifeHigh.rank, shown.Rank1v1LifeHigh.level));
    SocialRows::ShowOne(tf1v1Rank, grade);
    // Lights the first stars and hides the rest: with 2 stars, positions 0 and 1 show and the
    // others don't.
    for (std::size_t j = 0; j < tf1v1Stars.size(); ++j)
        Show(tf1v1Stars[j].Get(), static_cast<int>(j) < stars);
    SocialRows::SetText(lbLevel1v1.Get(), RankText(grade, level));
    SocialRows::SetText(lbWin1v1.Get(), std::to_string(shown.RankWin));
    SocialRows::SetText(lbHero1v1.Get(), std::to_string(shown.RankKillHero));
    SocialRows::SetText(lbMinMinion1v1.Get(), std::to_string(shown.RankKillMinion));
}

// Shows a player's heroes with their wins. The player's own come from ManagerHero, sorted by wins;
// another player's come from the TopHeroList of the full record.
void PanelGuild::SetTopHero()
{
    // All portraits are hidden first, so a player with fewer heroes doesn't keep those of the one
    // shown before.
    for (const auto& portrait : HeroHandler)
        Show(portrait.Get(), false);
    if (!_showPlayer)
        return;
    // Portraits and win labels are two separate lists, so each is checked against its own length.
    auto showAt = [this](std::size_t index, int hero, int wins) {
        if (index >= HeroHandler.size())
            return;
        // The namespace is needed here: inside the class, HeroHandler alone names the member list
        // and not the type.
        if (game::HeroHandler* portrait = HeroHandler[index].Get()) {
            portrait->GetGameObject().SetActive(true);
            portrait->SetHero(hero);
        }
        if (index < HeroWins.size())
            SocialRows::SetText(HeroWins[index].Get(), std::to_string(wins));
    };
    if (_showPlayer->dwPlayerID != OwnID()) {
        // TopHeroList is read only from a full record; without one the portraits stay hidden and
        // the log names the player.
        if (!_showPlayer->fullData) {
            Log::Error("玩家 \"{0}\" 完整資料沒有被載入....", _showPlayer->szName);
            return;
        }
        const std::size_t count = std::min(TopHeroes, _showPlayer->TopHeroList.size());
        for (std::size_t i = 0; i < count; ++i) {
            const SinglePlayer::TopHero& entry = _showPlayer->TopHeroList[i];
            // A hero that ManagerHero doesn't know is skipped. Its place stays empty and the
            // following heroes keep their positions.
            if (ManagerHero::Instance().GetItem(entry.HeroID))
                showAt(i, entry.HeroID, entry.win);
        }
        return;
    }
    const std::vector<SingleHero*> heroes = ManagerHero::Instance().GetSortHerosByWins();
    // With no heroes at all, the first place shows the fallback hero with 0 wins.
    if (heroes.empty())
        showAt(0, FallbackHero, 0);
    for (std::size_t i = 0; i < heroes.size() && i < HeroHandler.size(); ++i)
        showAt(i, heroes[i]->ID(), heroes[i]->wins);
}

// Removes a member after a question. The shared pointer is taken by value, so the record lasts
// through the waits even if the list is replaced meanwhile.
Task PanelGuild::OnRemove(std::shared_ptr<SingleGuildMember> member)
{
    if (!member)
        co_return;
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(
        GetUIString(RemoveQuestionString, engine::TextMarkup::Escape(member->szName)), false);
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    co_yield RoutinePtr(ManagerGuild::Instance().coLeaveGuild(static_cast<std::int32_t>(member->dwPlayerID)));
    // Goes back once the request has finished, whatever its result, since the page belongs to the
    // member being removed.
    OnBack();
}

Task PanelGuild::OnGuildGradeUp(std::shared_ptr<SingleGuildMember> member)
{
    // Grade 0 is the top. The grade is unsigned, so going on would wrap 0 - 1 to 4294967295.
    if (!member || member->GuildGrade == 0)
        co_return;
    co_yield RoutinePtr(coChangeGrade(member, member->GuildGrade - 1, PromoteQuestionString));
}

Task PanelGuild::OnGuildGradeDown(std::shared_ptr<SingleGuildMember> member)
{
    // Stops at the lowest member grade, so a demotion can't push a member past it.
    if (!member || member->GuildGrade + 1 > LowestGrade)
        co_return;
    co_yield RoutinePtr(coChangeGrade(member, member->GuildGrade + 1, DemoteQuestionString));
}

// The shared end of promotion and demotion: asks with the member's name and the new grade's name,
// then sends the change. The callers have already checked that the new grade is in range.
Task PanelGuild::coChangeGrade(std::shared_ptr<SingleGuildMember> member, std::uint32_t grade, int question)
{
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(
        GetUIString(question, engine::TextMarkup::Escape(member->szName),
                    ManagerGuild::GetGradeName(static_cast<std::int32_t>(grade))),
        false);
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    // Both the present and the new grade are sent, each narrowed to one byte.
    co_yield RoutinePtr(ManagerGuild::Instance().coGuildGrade(static_cast<std::int32_t>(member->dwPlayerID),
                                                              static_cast<std::uint8_t>(member->GuildGrade),
                                                              static_cast<std::uint8_t>(grade)));
}

} // namespace game
