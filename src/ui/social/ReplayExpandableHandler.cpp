/*
 * Drives one replay row that holds a layout for two, three and four players and keeps at most one
 * of them active. SetInfo stores the replay, picks and fills the layout and takes over its height.
 * SetType acts on the layout picked last, so it belongs after SetInfo. Clicks in any layout end in
 * the same two coroutines, which play or share the stored replay.
 */
#include "ui/social/ReplayExpandableHandler.h"

#include "battle/ManagerReplay.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerGuild.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxCase.h"
#include "panels/QxEventListener.h"
#include "ui/social/ReplayExpandableGroupHandler.h"
#include "ui/social/ReplayPlay.h"

namespace game {

namespace {

constexpr std::uint32_t ShareReplayCommand = 44;
// COMMON: the replay was shared.
constexpr int SharedString = 67;
constexpr int ShareWaitString = 10;

} // namespace

void ReplayExpandableHandler::Awake()
{
    // The row's own widget, separate from each layout's outline. Without it Height and Pivot
    // report 0.
    outline = GetGameObject().GetComponent<engine::UIWidget>();
    isDirty_ = true;
}

void ReplayExpandableHandler::Start()
{
    // All three layouts are hooked once, active or not. The handlers read the stored replay when
    // clicked, so refilling the row needs no new hooks.
    for (ReplayExpandableGroupHandler* group : {group1v1.Get(), group2v1.Get(), group2v2.Get()}) {
        if (!group)
            continue;
        if (engine::GameObject* play = group->btnReplay.Get())
            QxEventListener::Get(*play)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnPlayReplay()); };
        if (engine::GameObject* share = group->btnShare.Get())
            QxEventListener::Get(*share)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnShareReplay()); };
    }
}

bool ReplayExpandableHandler::IsActive() const { return GetGameObject().ActiveSelf(); }

void ReplayExpandableHandler::SetActive(bool active) { GetGameObject().SetActive(active); }

float ReplayExpandableHandler::Height() const
{
    // The widget's height is unscaled, so the row's y scale is applied here: 200 at scale 0.5
    // takes up 100.
    return outline ? static_cast<float>(outline->Height()) * GetTransform().LocalScale().y : 0.0f;
}

float ReplayExpandableHandler::Pivot() const { return outline ? outline->PivotOffset().y : 0.0f; }

void ReplayExpandableHandler::SetInfo(int idx, const SingleReplay& data)
{
    _index = idx;
    // Kept by the row because play and share use it later, when the caller's reference may be
    // gone.
    _Data = data;
    ReplayID = data.ReplayID;
    const std::size_t count = data.PlayerList.size();
    // The player count alone chooses. A layout that the template lacks also gives null and is
    // treated like a count that does not fit.
    ReplayExpandableGroupHandler* chosen = count == 2 ? group1v1.Get()
                                           : count == 3 ? group2v1.Get()
                                           : count == 4 ? group2v2.Get()
                                                        : nullptr;
    // Runs before the early return so that a null choice switches every layout off.
    for (ReplayExpandableGroupHandler* group : {group1v1.Get(), group2v1.Get(), group2v2.Get()})
        if (group)
            group->SetActive(group == chosen);
    if (!chosen) {
        // No layout fits: nothing is filled, and the row keeps no stale
        // layout active to measure.
        Log::Warn("replay {0} has {1} players; a row shows two to four", data.ReplayID, count);
        isDirty_ = true;
        return;
    }
    cur = chosen;
    cur->SetInfo(data);
    // The row is a little taller than its layout, by 20 for two players and 15 otherwise: a
    // two-player layout of 300 makes a row of 320.
    if (outline && cur->outline)
        outline->SetHeight(cur->outline->Height() + (count == 2 ? 20 : 15));
    isDirty_ = true;
}

void ReplayExpandableHandler::SetType(ReplayType type)
{
    _replayType = type;
    // Sharing is offered only for the player's own replays and only while in a guild. Before the
    // first fitting SetInfo there is no layout, and just the type is stored.
    if (cur)
        cur->SetShareButtonActive(type == ReplayType::ClientReplay && ManagerGuild::Instance().HasGuild());
}

Task ReplayExpandableHandler::OnPlayReplay()
{
    // Tells the player where to return after the replay; types other than these two name no return
    // place.
    const ReplayPlay::Return back = _replayType == ReplayType::ClientReplay  ? ReplayPlay::Return::PersonalReplay
                                    : _replayType == ReplayType::MasterFight ? ReplayPlay::Return::MasterFight
                                                                             : ReplayPlay::Return::None;
    // A negative index is replaced by NoMasterIndex, so coPlay gets one fixed value for it.
    co_yield ReplayPlay::coPlay(_Data, back, _Data.MasterIndex >= 0 ? _Data.MasterIndex : NoMasterIndex);
}

Task ReplayExpandableHandler::OnShareReplay()
{
    // Inside the cooldown nothing is sent; the box shows the seconds that are left.
    if (!shareCooldown.IsTimeUp()) {
        const auto box = SceneServices::Global().RequestMsgbox_TimeCost(
            GameData::GetUIString(PanelUiDefine::GUILD_ERROR, ShareWaitString), static_cast<int>(shareCooldown.GetLifeSeconds()));
        co_yield box;
        co_return;
    }
    auto request = std::make_shared<CallBackSimpleCommand1>(ShareReplayCommand, _Data.index);
    if (!request->Send())
        co_return;
    co_yield RoutinePtr(request);
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    // No reply ends the attempt without a box. The cooldown has not started, so the player can try
    // again at once.
    if (!reply)
        co_return;
    // Only the server's code 0 has shared the replay: a refusal (no guild, a
    // slot it does not keep) or an answer without its code is the code's box,
    // and the next try is not held back.
    if (const int code = reply->ReadAnswerCode(); code != 0) {
        Log::Warn("the share of replay slot {0} was refused with code {1}", _Data.index, code);
        RoutinePtr refused(MsgboxCase::Instance().coShowMsgBoxAck(code));
        co_yield refused;
        co_return;
    }
    // Started only after code 0, and before the confirm box is waited on, so the time already runs
    // while the box is open.
    shareCooldown.Start(ShareCooldownSeconds);
    const auto box = SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::COMMON, SharedString), "");
    co_yield box;
}

} // namespace game
