#include "player/platform/ManagerOrvoGame.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/platform/DeviceInfo.h"
#include "net/FlashAsyncRequest.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "player/profile/MatchScenes.h"
#include "player/social/SocialRequests.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneServices.h"

#include <algorithm>

namespace game {

ManagerOrvoGame& ManagerOrvoGame::Instance()
{
    static ManagerOrvoGame instance;
    return instance;
}

void ManagerOrvoGame::nOrvoInviteCount(int count)
{
    inviteCount_ = count;
    // Each time the count is set to it, also when it stays there.
    if (count == InviteEventCount)
        QXOrvoTunePlugin::OnInvitedOrvoFriends_10();
}

void ManagerOrvoGame::sendTimeline(eTimeLineFeedNo feedNo, const std::string& object1, const std::string& object2,
                                   const std::string& user)
{
    const BinderArgs args = {
        {"title", GameData::GetUIString(PanelUiDefine::THIRD_PARTY_ORVO_MESSAGE, 2)},
        {"mainText", GameData::GetUIString(PanelUiDefine::THIRD_PARTY_ORVO_MESSAGE, 3)},
        {"providerKey", QXOrvoGamePlugin::ownerProviderKey},
        {"device", engine::DeviceInfo::DeviceModel()},
        {"region", QXOrvoGamePlugin::getCountryCode()},
        {"feedNo", std::to_string(static_cast<int>(feedNo))},
        {"object1", object1},
        {"object2", object2},
        {"user", user},
    };
    QXPlugin::SendOrvoTimeline(QXOrvoGamePlugin::getOwnerAccessToken(), args);
}

Task ManagerOrvoGame::coInviteOrvoFriend(std::string providerKey, std::string text)
{
    auto request = std::make_shared<FlashAsyncRequest>(OrvoRequest);
    request->WriteUInt8(InviteSubCommand);
    request->WriteInt32(1);
    request->WriteString(providerKey);
    request->WriteString(text);
    const int invitedBefore = inviteCount_;
    const RoutinePtr ask = SocialRequests::coAsk(request, false);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied)
        co_return;
    std::string message;
    if (answer.ack == 0) {
        auto& list = QXOrvoGamePlugin::inviteFriendsList;
        const auto invited = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
            return entry && entry->friendProviderKey == providerKey;
        });
        if (invited != list.end())
            list.erase(invited);
        else
            Log::Warn("can't find orvo friend.");
        message = invitedBefore < RewardedInvites
                      ? GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 33,
                                              GameData::Instance().GetRewardTypeName(8), "1", "")
                      : GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 34);
    } else {
        message = GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 35);
    }
    const RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(message, {});
    co_yield box;
    if (answer.ack != 0)
        co_return;
    for (const char* panel : {"Panel_friend", "Panel_frame", "Panel_friend_Add", "Panel_mail"})
        MatchScenes::Current().MarkPanelDirty(panel);
}

std::array<std::string, 20> ManagerOrvoGame::getOrvoSpriglyInfo() { return QXOrvoGamePlugin::getOrvoSpriglyInfo(); }

Task ManagerOrvoGame::coUpdateSpriglyInfo()
{
    auto request = std::make_shared<FlashAsyncRequest>(OrvoRequest);
    request->WriteUInt8(ProfileSubCommand);
    for (const std::string& text : getOrvoSpriglyInfo())
        request->WriteString(text);
    co_yield request;
    if (!request->isDone() || !request->response()) {
        Log::Warn("尚未完成");
        co_return;
    }
    // The answer's code is read and not used: the server keeps the profile or not.
    (void)request->response()->ReadUInt8();
}

} // namespace game
