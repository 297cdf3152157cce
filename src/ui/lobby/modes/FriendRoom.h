#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FlashAsyncRequest;
class ISideMenuEntry;
class MenuHandler;
class PanelBase;
class QxScrollView;
class SinglePlayer;

// What the two friend rooms of the lobby (the match room and the legend
// room) share: the friend picker, the checks before an invitation, the
// partner clash check before a hero is locked, the lock and leave requests,
// the reports of a lock without a reply and the rows of the level menu.
namespace friend_room {

// The friends the picker lists for an invite bit: online ones that accept
// it, those idle in the lobby (map 51) first, each group in the friend
// list's order.
std::vector<std::shared_ptr<SinglePlayer>> PickerList(const std::vector<std::shared_ptr<SinglePlayer>>& friends,
                                                      std::uint32_t bit);
// Lists the friend list's friends for the bit in the picker's rows, shows
// the note when none qualifies and opens the picker page; the ids shown,
// in row order.
std::vector<std::uint32_t> OpenPicker(QxScrollView* view, engine::GameObject* noFriend, engine::GameObject* pickerPage,
                                      std::uint32_t bit);
// Every pooled row's click invites its friend through the panel's task
// handler, which drops a click while the panel's ordered work runs.
void BindPickerRows(PanelBase& panel, QxScrollView* view, std::function<RoutinePtr(std::uint32_t)> invite);
// The locked partner already fights with the hero: the box says so (and
// true); nothing is to be sent then.
bool PartnerClash(int heroID);
// An invitation cannot go out while a battle other than the room's own is
// on or while the network blocks: true then, with the reason in the log.
bool InviteBlocked();
// Request 59 with the hero and its skin.
std::shared_ptr<FlashAsyncRequest> LockRequest(int heroID, int skinIndex);
// Request 56: the room is left; `left` runs once the server says so (code 0).
// Nothing is sent while the network blocks.
Task coLeave(std::function<void()> left);
// A lock or search without a reply: the box, and the line the logs look for.
void ReportNoReply();
// The friend list redraws while it is up (it offers invitations by the rooms' timers).
void MarkFriendPanel();
// The level menu's rows that are there, in order, as side menu entries.
std::vector<ISideMenuEntry*> LevelEntries(const std::vector<engine::Ref<MenuHandler>>& rows);
// The transforms of the level rows' backs that are there, in order.
std::vector<engine::Transform*> LevelBacks(const std::vector<engine::Ref<engine::GameObject>>& backs);

inline constexpr int IdleMap = 51;
inline constexpr int LockHeroRequest = 59;
inline constexpr int LeaveRequest = 56;
inline constexpr int NoReplyText = 40;
inline constexpr int PartnerClashCommon = 49;

} // namespace friend_room
} // namespace game
