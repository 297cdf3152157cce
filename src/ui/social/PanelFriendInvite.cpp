/*
 * Shows one battle invitation and passes the answer back through the request object itself.
 * OnSetActive stores the request in the static NowInviteInfo, which all instances share, and
 * OnPanelDirty draws it. Either button leads to Answer, which writes the answer, runs the callback
 * and then lets Close mark the request done and release it.
 */
#include "ui/social/PanelFriendInvite.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"

namespace game {

namespace {
// The icons of fight types.
constexpr int FightTypeIcon = 21;
} // namespace

const engine::TemplateParts<PanelFriendInvite>& PanelFriendInvite::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelFriendInvite>()
        .Objects("_InvitePageIcon", &PanelFriendInvite::_InvitePageIcon, optional)
        .Component("_InvitePageTitle", &PanelFriendInvite::_InvitePageTitle)
        .Component("_InvitePageMsg", &PanelFriendInvite::_InvitePageMsg)
        .Object("_InvitePageBtnYes", &PanelFriendInvite::_InvitePageBtnYes)
        .Object("_InvitePageBtnNo", &PanelFriendInvite::_InvitePageBtnNo)
        .Component("seYesNO", &PanelFriendInvite::seYesNO, optional);
    return parts;
}

std::vector<std::string> PanelFriendInvite::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelFriendInvite::OnPanelAwake()
{
    // The two button captions come from this section; the message and the title name their own
    // sections.
    SetUIStringType(PanelUiDefine::PANEL_MSGBOX);
    if (engine::GameObject* yes = _InvitePageBtnYes.Get()) {
        UIEvent(*yes)->onClick = [this](engine::GameObject&) { btnYes(); };
        SetButtonText(yes, GetUIString(AcceptString));
    }
    if (engine::GameObject* no = _InvitePageBtnNo.Get()) {
        UIEvent(*no)->onClick = [this](engine::GameObject&) { btnNo(); };
        SetButtonText(no, GetUIString(DeclineString));
    }
}

void PanelFriendInvite::OnSetActive(bool active, const std::any& value)
{
    if (!active)
        return;
    // An activation value of another type, or an empty one, gives null here. NowInviteInfo is then
    // cleared, even if SetInviteInfo had filled it before. Deactivation leaves it untouched.
    const auto* request = std::any_cast<std::shared_ptr<QXTarnMsgbox>>(&value);
    NowInviteInfo = request ? *request : nullptr;
    MarkUIDirty();
}

void PanelFriendInvite::OnPanelDirty()
{
    // Requests of other kinds leave the labels and icons as they were.
    if (NowInviteInfo && NowInviteInfo->msgType == MsgboxType::Invite)
        setInvitePage(NowInviteInfo->itemValue_1, NowInviteInfo->title);
}

// The type serves twice, as text id and as icon id: type 2 takes text 2 of FIGHT_MODE and icon 2
// of the fight type icons.
void PanelFriendInvite::setInvitePage(int type, const std::string& name)
{
    // One pass over the text: braces in the name stay as typed.
    if (engine::UILabel* message = _InvitePageMsg.Get())
        message->SetText(GameData::GetUIString(PanelUiDefine::COMMON, InviteString, engine::TextMarkup::Escape(name)));
    if (engine::UILabel* title = _InvitePageTitle.Get())
        title->SetText(GameData::GetUIString(PanelUiDefine::FIGHT_MODE, type));
    for (std::size_t i = 0; i < _InvitePageIcon.size(); ++i) {
        engine::GameObject* icon = _InvitePageIcon[i].Get();
        if (!icon)
            continue;
        // Only the first icon is used; with three in the template, the second and third are
        // hidden.
        if (i == 0)
            SetUIIcon(icon->GetComponent<engine::UISprite>(), FightTypeIcon, type);
        else
            icon->SetActive(false);
    }
}

void PanelFriendInvite::Answer(MsgboxAck ack)
{
    // A reference of its own keeps the request alive through the callback, even if that clears
    // NowInviteInfo.
    const std::shared_ptr<QXTarnMsgbox> request = NowInviteInfo;
    if (!request)
        return;
    // Written before Close sets isDone, so a waiter that sees the end also finds the answer.
    request->ack = ack;
    // The requester's callback hears the answer before its wait ends.
    if (request->callBack)
        request->callBack(ack);
    Close();
}

void PanelFriendInvite::btnYes()
{
    // Tested here as well as in Answer, so that no sound plays without a request.
    if (!NowInviteInfo)
        return;
    if (QXUIPlaysound* sound = seYesNO.Get())
        sound->Play();
    Answer(MsgboxAck::Yes);
}

void PanelFriendInvite::btnNo() { Answer(MsgboxAck::No); }

void PanelFriendInvite::Close()
{
    // Must come before the pointer is dropped, or the requester would go on waiting. Called
    // directly, Close ends the request without touching its ack.
    if (NowInviteInfo)
        NowInviteInfo->isDone = true;
    GetWorker().Clear();
    NowInviteInfo = nullptr;
}

} // namespace game
