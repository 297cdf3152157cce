/*
 * Helpers for inviting friends to a room, locking a hero and leaving again. OpenPicker filters the
 * friend list and stores a player id on each row's listener; the click handler from BindPickerRows
 * reads that id back and passes it to the caller's invite routine. InviteBlocked and PartnerClash
 * are checks that return true when the caller should stop. LockRequest only builds its request,
 * while coLeave also sends its own and waits for the answer.
 */
#include "ui/lobby/modes/FriendRoom.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "scenes/SceneServices.h"
#include "panels/IFriendRow.h"
#include "panels/ListRowBases.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"

#include <algorithm>
#include <any>

namespace game::friend_room {

// Keeps friends with a non-zero nMapSvrID whose config shares a bit with the given mask; a mask of
// 0 gives an empty list.
std::vector<std::shared_ptr<SinglePlayer>> PickerList(const std::vector<std::shared_ptr<SinglePlayer>>& friends,
                                                      std::uint32_t bit) {
    std::vector<std::shared_ptr<SinglePlayer>> list;
    for (const auto& player : friends)
        if (player && player->nMapSvrID != 0 && (player->dwPlayerConfig & bit) != 0) list.push_back(player);
    // Idle friends move to the front and both groups keep their order: busy A, idle B, busy C,
    // idle D becomes B, D, A, C.
    std::stable_partition(list.begin(), list.end(), [](const auto& player) { return player->nMapID == IdleMap; });
    return list;
}

std::vector<std::uint32_t> OpenPicker(QxScrollView* view, engine::GameObject* noFriend, engine::GameObject* pickerPage,
                                      std::uint32_t bit) {
    const auto list = PickerList(ManagerFriend::Instance().FriendList, bit);
    std::vector<std::uint32_t> ids;
    for (const auto& player : list) ids.push_back(player->dwPlayerID);
    // The callback holds its own copy of the list, so rows filled later still match the returned
    // ids, even if FriendList has changed meanwhile.
    if (view)
        view->SetContent(static_cast<int>(list.size()), [list](engine::Transform& row, int i) {
            if (i < 0 || i >= static_cast<int>(list.size())) return;
            const auto& player = list[static_cast<std::size_t>(i)];
            if (IFriendRow* friendRow = IFriendRow::Find(row.GetGameObject())) {
                friendRow->SetInfo(player);
                friendRow->SetBusy(player->nMapID);
                friendRow->SetOffline();
            }
            QxEventListener::Get(row.GetGameObject())->parameter = player->dwPlayerID;
        });
    if (noFriend) noFriend->SetActive(list.empty());
    if (pickerPage) pickerPage->SetActive(true);
    return ids;
}

void BindPickerRows(PanelBase& panel, QxScrollView* view, std::function<RoutinePtr(std::uint32_t)> invite) {
    if (!view) return;
    // The handlers keep a reference to the panel but a copy of invite, so the panel must outlive
    // this callback.
    view->Reposition([&panel, invite](engine::Transform& row, int) {
        panel.UIEvent(row.GetGameObject())->runClick = [invite](engine::GameObject& pressed) {
            QxEventListener* relay = QxEventListener::Get(pressed);
            // The id is read at the press, so a refilled row invites its current player. The cast
            // matches the exact type only: a parameter holding anything but std::uint32_t gives
            // null, and the press starts no routine.
            const auto* id = relay ? std::any_cast<std::uint32_t>(&relay->parameter) : nullptr;
            return id ? invite(*id) : RoutinePtr();
        };
    });
}

// Compares only the first partner's first hero, and only once that partner has locked. When it
// returns true the player has already been shown the message.
bool PartnerClash(int heroID) {
    const auto partners = ManagerMatch::Instance()->GetMatchPartners();
    if (!partners || partners->empty()) return false;
    const MatchPlayer& partner = *partners->front();
    if (!partner.isLock || partner.HeroID[0] != heroID) return false;
    SceneServices::Global().RequestMsgbox_Confirm(GameData::GetCommonString(PartnerClashCommon), "");
    return true;
}

bool InviteBlocked() {
    ManagerMatch& match = *ManagerMatch::Instance();
    // A battle state blocks inviting except during MAP_STATE_MATCH.
    if (match.isBattleState() && match.MapState() != ManagerMatch::MAP_STATE_MATCH) {
        Log::Error("Error : isBattleMap({0})", GameGlobal::StageID);
        return true;
    }
    if (NetManager::Instance().IsBlocking()) {
        Log::Error("Error : IsBlocking");
        return true;
    }
    return false;
}

std::shared_ptr<FlashAsyncRequest> LockRequest(int heroID, int skinIndex) {
    auto request = std::make_shared<FlashAsyncRequest>(LockHeroRequest);
    // The body is three bytes, hero before skin. The casts keep only the low bits, so a skinIndex
    // of -1 is written as 255.
    request->WriteUInt16(static_cast<std::uint16_t>(heroID));
    request->WriteUInt8(static_cast<std::uint8_t>(skinIndex));
    return request;
}

// Runs left only after an answer code of 0; a blocked connection, no reply or another code ends
// the routine without it. The callback must not be empty, as it is called unchecked.
Task coLeave(std::function<void()> left) {
    if (NetManager::Instance().IsBlocking()) {
        Log::Error("Error : IsBlocking");
        co_return;
    }
    auto request = std::make_shared<FlashAsyncRequest>(LeaveRequest);
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply || reply->ReadAnswerCode() != 0) co_return;
    left();
}

void ReportNoReply() {
    SceneServices::Global().RequestMsgbox_Confirm(
        GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, NoReplyText), "");
    Log::Error("進入失敗");
}

void MarkFriendPanel() {
    constexpr const char* FriendPanel = "Panel_friend";
    PanelManager& panels = *PanelManager::Instance();
    if (panels.PanelIsActive(FriendPanel)) panels.MarkPanelDirty(FriendPanel);
}

// Unbound rows are skipped, so later entries move up: A, unbound, C gives A, C. The pointers are
// borrowed and last only as long as the rows.
std::vector<ISideMenuEntry*> LevelEntries(const std::vector<engine::Ref<MenuHandler>>& rows) {
    std::vector<ISideMenuEntry*> entries;
    for (const auto& row : rows)
        if (MenuHandler* found = row.Get()) entries.push_back(found);
    return entries;
}

// Skips gaps as LevelEntries does, so the two results line up by index only if both inputs have
// the same gaps.
std::vector<engine::Transform*> LevelBacks(const std::vector<engine::Ref<engine::GameObject>>& backs) {
    std::vector<engine::Transform*> transforms;
    for (const auto& back : backs)
        if (engine::GameObject* found = back.Get()) transforms.push_back(&found->GetTransform());
    return transforms;
}

} // namespace game::friend_room
