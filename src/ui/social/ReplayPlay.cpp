/*
 * Requests one replay from the server. coPlay first turns the player away during a match, then
 * leaves the return page and the replay's header in ManagerReplay, and sends the command last, so
 * both are in place before a reply can come.
 */
#include "ui/social/ReplayPlay.h"

#include "battle/ManagerReplay.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneServices.h"

namespace game {

namespace {
constexpr std::uint32_t GetBattleLogCommand = 3;
// COMMON: no replays during a match.
constexpr int NoReplayInMatchString = 68;
} // namespace

Task ReplayPlay::coPlay(SingleReplay replay, Return back, int masterIndex)
{
    if (ManagerMatch::Instance()->isBattleState()) {
        const auto box = SceneServices::Global().RequestMsgbox_Warning(
            GameData::GetUIString(PanelUiDefine::COMMON, NoReplayInMatchString), -1);
        co_yield box;
        co_return;
    }
    ManagerReplay& replays = ManagerReplay::Instance();
    // Return::None sets neither flag, and a flag already set is left as it is.
    if (back == Return::PersonalReplay)
        replays.returnToPersonalReplay = true;
    else if (back == Return::MasterFight)
        replays.returnToMasterFight = true;
    // The id is copied out first because the next line moves the whole replay away.
    const std::string id = replay.ReplayID;
    replays.ReplayHeader = std::move(replay);
    NetSenderGlobal(NetManager::Instance()).SendSimpleStrCommand(GetBattleLogCommand, masterIndex, id);
}

} // namespace game
