/*
 * Keeps the count of invited platform friends and runs the invitation of one more. The routine
 * sends the request, waits for the answer, then updates the invite list, shows a box and marks the
 * friend panels for redrawing. Without a reply it ends early and changes nothing.
 */
#include "player/platform/ManagerOrvoGame.h"

#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "net/FlashAsyncRequest.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "player/profile/MatchScenes.h"
#include "player/social/SocialRequests.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneServices.h"

#include <algorithm>

namespace game {

ManagerOrvoGame& ManagerOrvoGame::Instance()
{
    static ManagerOrvoGame instance;
    return instance;
}

// Equality is tested, not a threshold: going from 9 to 10 reports the event, going from 9 to 11
// does not.
void ManagerOrvoGame::nOrvoInviteCount(int count)
{
    inviteCount_ = count;
    // Each time the count is set to it, also when it stays there.
    if (count == InviteEventCount)
        QXOrvoTunePlugin::OnInvitedOrvoFriends_10();
}

Task ManagerOrvoGame::coInviteOrvoFriend(std::string providerKey, std::string text)
{
    auto request = std::make_shared<FlashAsyncRequest>(OrvoRequest);
    request->WriteUInt8(1);
    request->WriteInt32(1);
    request->WriteString(providerKey);
    request->WriteString(text);
    // Taken before the wait, so a count set meanwhile does not change the message: 99 invited
    // before gives the reward text, 100 the one without.
    const int invitedBefore = inviteCount_;
    const RoutinePtr ask = SocialRequests::coAsk(request, false);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied)
        co_return;
    std::string message;
    if (answer.ack == 0) {
        // Null entries are removed along with the invited friend, as the comparison could not read
        // them.
        auto& list = QXOrvoGamePlugin::inviteFriendsList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const auto& entry) { return !entry || entry->friendProviderKey == providerKey; }),
                   list.end());
        message = invitedBefore < RewardedInvites
                      ? GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 33, GameData::Instance().GetRewardTypeName(8), "1")
                      : GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 34);
    } else {
        message = GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, 35);
    }
    SceneServices::Global().RequestMsgbox_Confirm(message, {});
    for (const char* panel : {"Panel_friend", "Panel_frame", "Panel_friend_Add", "Panel_mail"})
        MatchScenes::Current().MarkPanelDirty(panel);
}

} // namespace game
