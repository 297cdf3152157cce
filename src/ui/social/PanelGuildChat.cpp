// The guild screen's chat page: the own guild's header, the chat list with
// its four kinds of line, sending, the input bar above the on-screen
// keyboard, the legend and login-bonus buttons, and the answer to a battle
// invitation posted in the chat.
#include "ui/social/PanelGuild.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/GuildChatHandler.h"
#include "ui/social/RankNum.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

using ChatType = SingleGuildChat::GuildChatType;

// PANEL_CHAT: the text holds a word that cannot be sent.
constexpr int FilteredString = 2;
// PANEL_GUILD: the login bonus is ready; no legend stage is open.
constexpr int BonusReadyString = 47;
constexpr int NoLegendString = 67;
// Common: no leaving during a match; the map is unknown; a data error.
constexpr int MatchRunsString = 68;
constexpr int NoMapString = 28;
constexpr int DataErrorString = 24;
// The answers to an invitation reply.
constexpr int ReplyDataError = 1;
constexpr int ReplyNoMap = 2;
constexpr int ReplyNoEnergy = 4;
constexpr float KeyboardPollSeconds = 0.5f;
constexpr const char* LobbyPanel = "Panel_lobby";

SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

void Warn(const std::string& text) { SceneServices::Global().RequestMsgbox_Warning(text, -1); }

// "hh:mm:ss" of a whole number of seconds.
std::string TimeSpan(int seconds)
{
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

void PanelGuild::InitEventListener_Chat()
{
    if (RankNum* rank = GuildRankChat.Get())
        UIEvent(*rank)->onClick = [this](engine::GameObject&) { GoGuildList(); };
    auto bind = [this](const engine::Ref<engine::GameObject>& button, std::function<void()> action) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    bind(btnSend, [this] { OnSendMsg(); });
    bind(btnEnergy, [this] { OnGetReward(); });
    bind(btnGuildLegend, [this] { GoGuildLegend(); });
    if (engine::UIInput* input = InputChat.Get())
        input->byteLimit = ChatByteLimit;
    if (GuildChatHandler* row = chatTemplate.Get())
        row->GetGameObject().SetActive(false);
}

void PanelGuild::OnPanelEnable()
{
    shown_ = true;
    GetWorker() + RoutinePtr(coPanelChatUpdate(++keyboardWatch_));
}

void PanelGuild::OnPanelDisable()
{
    // The watch of this showing ends; the next showing starts its own.
    shown_ = false;
    ++keyboardWatch_;
}

void PanelGuild::SetChat()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    // The page counts as read.
    guild.ChatCount(0);
    guild.SpChatCount(0);
    guild.GuildRewardTip(false);
    // A guild just founded or joined comes with message 122, which may
    // follow the answer: until it is here there is nothing to draw.
    if (!guild.SelfGuild) {
        Log::Warn("the own guild's record has not arrived: the chat page draws nothing");
        return;
    }
    const SingleGuildBase& own = *guild.SelfGuild;
    if (engine::UILabel* name = lbGuildName.Get())
        name->SetText(engine::TextMarkup::Escape(own.GuildName));
    if (RankNum* rank = GuildRankChat.Get()) {
        rank->GetGameObject().SetActive(true);
        rank->SetInfo(own.GuildRank + 1);
    }
    if (engine::UILabel* power = lbGuildPowerChat.Get())
        power->SetText(std::to_string(own.GuildPower));
    if (engine::UISprite* picture = spGuildPicChat.Get())
        if (const SingleSkin* skin = ManagerHero::Instance().GetSkin(static_cast<int>(own.GuildPicture)))
            SetUIIcon(picture, IconDefineGameData::ICON_DEF_HERO_SKIN, skin->Icon());

    UIVariableHeightItemList* list = vhiChat.Get();
    const GuildChatHandler* source = chatTemplate.Get();
    const int count = static_cast<int>(guild.GetChatList().size());
    if (count != _pastChatListCount && list && source) {
        _pastChatListCount = count;
        ++_SetDragAmountTimes;
        list->SetContent<GuildChatHandler>(source->GetGameObject(), count,
                                           [this](GuildChatHandler& row, int index) { FillChatRow(row, index); });
    }
    if (_SetDragAmountTimes > 0) {
        if (list)
            list->SetDragAmount(0.0f, 1.0f, false);
        // The rows have their heights only after a layout: the next redraw
        // scrolls once more.
        if (_SetDragAmountTimes-- > 1)
            MarkUIDirty();
    }
}

void PanelGuild::FillChatRow(GuildChatHandler& row, int index)
{
    const std::vector<ManagerGuild::ChatPtr>& lines = ManagerGuild::Instance().ChatList;
    if (index < 0 || index >= static_cast<int>(lines.size()) || !lines[static_cast<std::size_t>(index)])
        return;
    const SingleGuildChat& line = *lines[static_cast<std::size_t>(index)];
    // A row that shows this line already keeps its layout.
    if (row.Shows(line))
        return;
    switch (line.Type) {
    case ChatType::GUILDCHAT_TYPE_TEXT:
        row.SetChatInfo(line.Dia, line.Speaker);
        break;
    case ChatType::GUILDCHAT_TYPE_REPLAY:
        if (line.Replay)
            row.SetReplayInfo(*line.Replay, line.Speaker);
        break;
    case ChatType::GUILDCHAT_TYPE_NOTIFY:
        row.SetNotifyInfo(line.Dia, line.Speaker, line.parm1);
        break;
    case ChatType::GUILDCHAT_TYPE_INVITE:
        row.SetInvite(line.Dia, line.Speaker, line.ChatID);
        break;
    }
    row.Remember(line);
    // The click reads the row's invitation when it comes, so a reused row
    // answers what it shows now, and nothing once it shows another kind.
    if (InviteHandler* invite = row.inviteHandler.Get())
        if (engine::GameObject* button = invite->btnInvite.Get()) {
            engine::Ref<GuildChatHandler> held(&row);
            UIEvent(*button)->onClick = [this, held](engine::GameObject&) {
                if (GuildChatHandler* shown = held.Get())
                    OnReplyInvite(shown->GetInvite());
            };
        }
}

std::vector<GuildChatHandler*> PanelGuild::ChatRows() const
{
    std::vector<GuildChatHandler*> rows;
    if (const UIVariableHeightItemList* list = vhiChat.Get())
        for (std::size_t i = 0; i < list->items.size(); ++i)
            if (auto* row = dynamic_cast<GuildChatHandler*>(list->items[i].Get()); row && row->IsActive())
                rows.push_back(row);
    return rows;
}

void PanelGuild::OnSendMsg()
{
    engine::UIInput* input = InputChat.Get();
    if (!input || input->Value().empty())
        return;
    const std::string text = input->Value();
    if (GameData::CheckStrFilter(text)) {
        Warn(GameData::GetUIString(PanelUiDefine::PANEL_CHAT, FilteredString));
        return;
    }
    // A send refused for another pending request keeps the text to send again.
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", SocialRequests::NotDone);
        return;
    }
    GetWorker() + RoutinePtr(ManagerGuild::Instance().coSendGuildChat(text));
    input->SetValue("");
}

void PanelGuild::GoGuildLegend()
{
    if (StageManager::Instance().GetAllOpenLengendGroupID().empty()) {
        Warn(GetUIString(NoLegendString));
        return;
    }
    if (ManagerMatch::IsTouched() && ManagerMatch::Instance()->isBattleState()) {
        Warn(GameData::GetUIString(PanelUiDefine::COMMON, MatchRunsString));
        return;
    }
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_GUILD_LEGEND), {}, false, false);
}

void PanelGuild::OnGetReward()
{
    if (SceneBase* scene = CurrentScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_LOGIN_BONUS), {}, false, true);
}

void PanelGuild::UpdateEnergy()
{
    engine::UILabel* label = lbTime.Get();
    if (!label)
        return;
    const std::string left = TimeSpan(ManagerLoginBonusCard::Instance().GetResetTime());
    label->SetText(left == "00:00:00" ? GetUIString(BonusReadyString) : left);
}

Task PanelGuild::coPanelChatUpdate(int watch)
{
    // A desktop has no on-screen keyboard: nothing to follow.
    if (!engine::UIInput::HasKeyboardHeightSource())
        co_return;
    while (shown_ && watch == keyboardWatch_) {
        const int height = MobileKeyboardHeight();
        if (height != tempHeight) {
            tempHeight = height;
            ChatHandler::RaiseInputBar(_inputRoot.Get(), _scPanel.Get(), height, _defaultHeightScale,
                                       _defaultInputFieldHeight, DefaultInputHeight);
            MarkUIDirty();
        }
        co_yield std::make_shared<QxWaitForSeconds>(KeyboardPollSeconds);
    }
}

void PanelGuild::OnReplyInvite(const std::shared_ptr<SingleGuildInvite>& invite)
{
    if (!invite || invite->PlayerID == PlayerGlobal::Instance()->playerID())
        return;
    // One answer per invitation at a time: a second tap while the first is
    // on its way sends nothing.
    if (std::find(replying_.begin(), replying_.end(), invite->ChatID) != replying_.end())
        return;
    GetWorker() + RoutinePtr(coReplyBattleInvite(invite));
}

Task PanelGuild::coReplyBattleInvite(std::shared_ptr<SingleGuildInvite> invite)
{
    PanelManager& panels = *PanelManager::Instance();
    if (invite->FightType != ManagerMatch::FIGHT_FRIEND_WEAPON) {
        invite->isFocus = false;
        panels.MarkPanelDirty(LobbyPanel);
        MarkUIDirty();
        co_return;
    }
    const std::uint32_t chatID = invite->ChatID;
    replying_.push_back(chatID);
    RoutinePtr cost = StageManager::Instance().CheckStageCost(invite->StageID);
    co_yield cost;
    if (!QxCoroutine::GetResult<bool>(cost, false)) {
        std::erase(replying_, chatID);
        co_return;
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(ManagerMatch::FIGHT_FRIEND_WEAPON);
    auto request = std::make_shared<FlashAsyncRequest>(BattleReplyRequest);
    request->WriteUInt8(static_cast<std::uint8_t>(invite->FightType));
    request->WriteInt32(invite->StageID);
    request->WriteUInt32(invite->ChatID);
    request->WriteUInt32(invite->PlayerID);
    co_yield RoutinePtr(request);
    std::erase(replying_, chatID);
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    if (!request->isDone() || !reply || reply->BytesLeft() < 1) {
        // No answer: no match either, so the fight type goes back.
        Log::Warn("{0}", SocialRequests::NotDone);
        match.FightType(ManagerMatch::FIGHT_NONE);
        co_return;
    }
    invite->isFocus = false;
    const int code = reply->ReadAnswerCode();
    if (code == 0) {
        GameGlobal::StageID = invite->StageID;
        panels.MarkPanelDirty(LobbyPanel);
        MarkUIDirty();
        co_return;
    }
    match.FightType(ManagerMatch::FIGHT_NONE);
    if (code == ReplyNoEnergy)
        Log::Error("energy not enough");
    else if (code == ReplyNoMap)
        Warn(GameData::GetUIString(PanelUiDefine::COMMON, NoMapString));
    else if (code == ReplyDataError)
        Warn(GameData::GetUIString(PanelUiDefine::COMMON, DataErrorString));
    // The line goes at the next redraw, whatever brings it.
    ManagerGuild::Instance().RemoveGuildChat(chatID);
}

void PanelGuild::GoGuildList() { ChangePage(GuildList, true); }

} // namespace game
