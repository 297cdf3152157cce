/*
 * Fills a guild member row from a shared member record and keeps that record for later calls.
 * SetInfo puts the row in a neutral state, with an untinted portrait and with status and place
 * number hidden. SetOffline and SetRank then add the online look and the place, so they have to
 * follow SetInfo, which would undo them. Members who have only applied go through the same code
 * but show neither points nor status.
 */
#include "ui/social/GuildMemberHandler.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SinglePlayer.h"
#include "ui/items/HeroHandler.h"
#include "ui/items/WyVipMark.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialRows.h"

#include <string>

namespace game {

namespace {

// Null is accepted because the status label and the place number are optional parts.
void Show(engine::Component* component, bool active)
{
    if (component)
        component->GetGameObject().SetActive(active);
}

bool IsApplicant(const SingleGuildMember& member) { return member.GuildGrade == SingleGuildMember::GradeApplicant; }

} // namespace

// Returns 0 while the row has no member, so callers can ask before the first fill.
std::uint32_t GuildMemberHandler::GetPlayerID() const { return _Data ? _Data->dwPlayerID : 0; }

// The copy gets the part references but not the member, so GetPlayerID gives 0 on it until SetInfo
// runs.
engine::Component* GuildMemberHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<GuildMemberHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, playerIcon, copy->playerIcon);
    refs.Copy(root, lbPlayerStatus, copy->lbPlayerStatus);
    refs.Copy(root, lbMasterCount, copy->lbMasterCount);
    refs.Copy(root, tfRank, copy->tfRank);
    refs.Copy(root, Rank, copy->Rank);
    refs.Copy(root, gpWyVip, copy->gpWyVip);
    refs.Copy(root, lbPoint1, copy->lbPoint1);
    refs.Copy(root, lbPoint2, copy->lbPoint2);
    refs.Copy(root, lbJob, copy->lbJob);
    refs.Copy(root, btnAdd, copy->btnAdd);
    refs.Copy(root, btnAgree, copy->btnAgree);
    refs.Copy(root, btnDelete, copy->btnDelete);
    refs.Copy(root, btnInvitePVP, copy->btnInvitePVP);
    return copy;
}

void GuildMemberHandler::Start()
{
    // Resolving comes first, since a copy's lbPoint2 has to be found before it can be written. The
    // caption is the same for every member, so it is set once here and SetInfo leaves it alone.
    clonedRefs_.Resolve(GetTransform());
    SocialRows::SetText(lbPoint2.Get(), GameData::GetUIString(PanelUiDefine::PANEL_GUILD, PointsCaption));
}

void GuildMemberHandler::SetInfo(std::shared_ptr<SingleGuildMember> data)
{
    clonedRefs_.Resolve(GetTransform());
    _Data = std::move(data);
    // A null record is still stored, which clears the row's player ID, but the visible parts keep
    // what they showed.
    if (!_Data)
        return;
    const SingleGuildMember& member = *_Data;
    // The rank grade is worked out from GuildPower, the same number that lbPoint1 prints.
    const int grade = PlayerGlobal::GetRankGrade(static_cast<std::int32_t>(member.GuildPower));
    if (HeroHandler* icon = playerIcon.Get()) {
        icon->SetWebSkin(member.szSocialPicture);
        icon->SetSkin(member.nHeroID);
        // Member names come from other players.
        icon->SetName(engine::TextMarkup::Escape(member.szName));
        // The grade is shown in one place: on the portrait if the template has no tfRank marks,
        // otherwise by the one mark lit below.
        if (tfRank.empty())
            icon->SetRank(grade);
        // Removes the offline tint that a reused row may still have from its last member.
        icon->SetColor(engine::Color::White());
    }
    if (!tfRank.empty())
        SocialRows::ShowOne(tfRank, grade);
    SocialRows::ShowCount(lbMasterCount.Get(), member.MasterCount);
    SocialRows::SetText(lbJob.Get(), ManagerGuild::GetGradeName(static_cast<std::int32_t>(member.GuildGrade)));
    if (engine::UILabel* points = lbPoint1.Get()) {
        points->SetText(std::to_string(member.GuildPower));
        points->GetGameObject().SetActive(!IsApplicant(member));
    }
    Show(lbPlayerStatus.Get(), false);
    if (WyVipMark* vip = gpWyVip.Get())
        vip->SetInfo(member.isYearWyVip(), member.isSuperWyVip(), member.nWyVipLevel());
    Show(Rank.Get(), false);
}

void GuildMemberHandler::SetOffline()
{
    if (!_Data)
        return;
    // A map server ID of 0 means offline. Despite its name the method handles both states, and it
    // restores the white portrait for a member who is online.
    const bool online = _Data->nMapSvrID != 0;
    if (HeroHandler* icon = playerIcon.Get())
        icon->SetColor(online ? engine::Color::White() : SocialRows::Offline);
    engine::UILabel* status = lbPlayerStatus.Get();
    if (!status)
        return;
    // An applicant who is online gets the white portrait but no status text. When the label is
    // hidden its old text stays, which is harmless because the text is written again before it is
    // next shown.
    const bool shown = online && !IsApplicant(*_Data);
    if (shown)
        status->SetText(ManagerGuild::GetMemberState(_Data->dwPlayerState));
    status->GetGameObject().SetActive(shown);
}

// Shows the number that SetInfo hid; a row whose template has no Rank part ignores the call.
void GuildMemberHandler::SetRank(int rank)
{
    if (RankNum* number = Rank.Get()) {
        number->GetGameObject().SetActive(true);
        number->SetInfo(rank);
    }
}

} // namespace game
