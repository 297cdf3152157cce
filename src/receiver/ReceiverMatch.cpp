/*
 * Decodes the messages about matches: the players in a room, map state, joining and leaving,
 * invitations and the player's match records. The values go to PlayerApply, while the current
 * match is asked of ManagerMatch. Joining also brings the lobby scene to a fitting sub-scene and
 * mode, so the handler checks which scene is running before it touches it. Records with a key are
 * dispatched by that key, and each branch reads exactly the fields of its own layout.
 */
#include "receiver/NetReceiverGlobal.h"

#include "design/GameData.h"
#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchApply.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/ProfileApply.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"

#include <vector>

namespace game {

namespace {

// The least bytes of a player record: every field at its smallest.
constexpr int PlayerRecordBytes = 4 + 2 + 2 + 2 + 1 + 2 + 1 + 1 + 1 + 1 + 4 + 4 + 1 + 1 + 4;

// Reads one player in wire order. The smallest record, with both texts empty, is 31 bytes, the sum
// in PlayerRecordBytes; a field added here must be added there as well.
MatchPlayer ReadMatchPlayer(FlashResponseBase& reader)
{
    MatchPlayer player;
    player.PlayerID = reader.ReadC_DWORD();
    player.PlayerName = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    player.GuildName = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    // Hero and skin alternate on the wire, first pair 0 and then pair 1. Reading both heroes first
    // would take the wrong bytes.
    player.HeroID[0] = reader.ReadC_WORD();
    player.SkinIndex[0] = reader.ReadC_BYTE();
    player.HeroID[1] = reader.ReadC_WORD();
    player.SkinIndex[1] = reader.ReadC_BYTE();
    player.isLock = reader.ReadC_BYTE() > 0;
    player.TeamID = reader.ReadC_BYTE();
    player.Rank = reader.ReadC_BYTE();
    player.Score = reader.ReadC_Int();
    player.HallVip = reader.ReadC_Int();
    player.isYearVip = reader.ReadC_BYTE() > 0;
    player.isSuperVip = reader.ReadC_BYTE() > 0;
    player.MasterCount = reader.ReadC_Int();
    return player;
}

// Maps a fight type to the lobby display for it. Ranked and free matches share one display
// whatever the team size, and both challenge types share another. A type without a display gives
// -1, which the caller takes as leaving the lobby's display unchanged.
int LobbyModeOf(int fightType)
{
    switch (fightType) {
    case ManagerMatch::FIGHT_FRIEND_1V1: return ILobbyServices::Match_Friend;
    case ManagerMatch::FIGHT_RANK_1V1:
    case ManagerMatch::FIGHT_FREE_1V1:
    case ManagerMatch::FIGHT_RANK_2V2:
    case ManagerMatch::FIGHT_FREE_2V2: return ILobbyServices::Match;
    case ManagerMatch::FIGHT_FRIEND_WEAPON: return ILobbyServices::Legend_Friend;
    case ManagerMatch::FIGHT_CHALLENGE_1V1:
    case ManagerMatch::FIGHT_CHALLENGE_2V2: return ILobbyServices::PvpEventList;
    default: return -1;
    }
}

} // namespace

void NetReceiverGlobal::OnMatchActivity(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key == 1) {
            // The number of slots is separate from the number of players sent, so a room may have
            // 4 slots and list 2 players. Only the second number controls the loop.
            const int slots = reader.ReadC_BYTE();
            // The count is limited by the least record size before it is used for the reserve and
            // the loop.
            const int count = reader.CapCount(reader.ReadC_BYTE(), PlayerRecordBytes);
            std::vector<MatchPlayer> players;
            players.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) players.push_back(ReadMatchPlayer(reader));
            PlayerApply::MatchList(slots, std::move(players));
            ReceiverPanels::MarkDirty({"Panel_lobby", "Panel_lobby_Match", "Panel_lobby_Legend"});
        } else if (key == 2) {
            const int state = reader.ReadC_BYTE();
            // Team, stage, seed and name are sent only with the ready state. In other states the
            // record ends after the state byte, and reading on would take bytes that belong to
            // something else.
            if (state == ManagerMatch::MAP_STATE_READY) {
                const int aiTeam = reader.ReadC_BYTE();
                const int stageID = reader.ReadC_WORD();
                const std::int32_t seed = reader.ReadC_Int();
                const std::string name = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
                PlayerApply::MatchMapState(state, aiTeam, stageID, seed, name);
            } else {
                PlayerApply::MatchMapState(state);
            }
        }
    });
}

void NetReceiverGlobal::OnBattleJoin(FlashResponseBase& reader)
{
    // Applied before the scene is looked at, so the match is joined even when the function returns
    // early below.
    PlayerApply::MatchJoin(reader.ReadC_BYTE());
    // IsTouched is asked first, so Instance is not called on a controller that is not in use yet;
    // the scene then counts as missing.
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    // Outside the lobby there is no sub-scene to switch and no lobby display to set, so the panels
    // are not marked either.
    if (scene == nullptr || scene->SceneName() != SceneNameDefine::MAIN_SCENE_LOBBY) return;
    const std::string sub = scene->SubSceneName();
    // These three sub-scenes can stay open when a match is joined. From any other the lobby
    // returns to its home.
    if (sub != SceneNameDefine::SUB_SCENE_HOME && sub != SceneNameDefine::SUB_SCENE_SHOWVS &&
        sub != SceneNameDefine::SUB_SCENE_GUILD_LEGEND)
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
    // Modes from 0 upwards are valid; the -1 of an unmapped fight type fails the test and the
    // display stays as it is.
    if (const int mode = LobbyModeOf(ManagerMatch::Instance()->FightType()); mode >= 0)
        ILobbyServices::Get().SetLobbyShowType(mode);
    ReceiverPanels::MarkDirty({"Panel_lobby", "Panel_lobby_Match", "Panel_lobby_Legend"});
}

void NetReceiverGlobal::OnBattleLeave(FlashResponseBase& reader)
{
    // The byte is part of the message but not used; leaving takes no argument.
    reader.ReadC_BYTE();
    PlayerApply::MatchLeave();
}

void NetReceiverGlobal::OnBattleReset(FlashResponseBase& reader)
{
    reader.ReadC_BYTE();
    PlayerApply::MatchReset();
}

void NetReceiverGlobal::OnMatchInvite(FlashResponseBase& reader)
{
    // During a match the invitation is not read at all.
    if (ManagerMatch::Instance()->isBattleState()) return;
    // Type, stage and player id have fixed widths and come before the name, whose own length
    // precedes its text.
    const int fightType = reader.ReadC_BYTE();
    const std::int32_t stageID = reader.ReadC_Int();
    const std::uint32_t playerID = reader.ReadC_DWORD();
    const std::string name = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    PlayerApply::MatchInvite(fightType, stageID, playerID, name);
}

void NetReceiverGlobal::OnCancelInvite(FlashResponseBase& reader) { PlayerApply::MatchInviteCancel(reader.ReadC_DWORD()); }

// The message needs no fields: its arrival alone shows the notice.
void NetReceiverGlobal::OnRejectInvite(FlashResponseBase&)
{
    SceneServices::Global().RequestMsgbox_Warning(GameData::GetCommonString(55), -1);
}

// Each key updates one group of the player's match records. The values are read into locals first,
// because C++ does not fix the order of reads written as arguments of one call.
void NetReceiverGlobal::OnMatchModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        switch (key) {
        case DIRTY_UPDATE_PLAYER_FREE_RECORD: {
            const std::int32_t wins = reader.ReadC_Int();
            const std::int32_t heroes = reader.ReadC_Int();
            const std::int32_t minions = reader.ReadC_Int();
            PlayerApply::MatchModuleFree(wins, heroes, minions);
            ReceiverPanels::MarkDirty({"Panel_Playerinfo"});
            break;
        }
        case DIRTY_UPDATE_PLAYER_RANK_RECORD: {
            const std::int32_t wins = reader.ReadC_Int();
            const std::int32_t heroes = reader.ReadC_Int();
            const std::int32_t minions = reader.ReadC_Int();
            // The ranked record has a fourth value that the free record above lacks, so the two
            // layouts cannot share a branch.
            const std::int32_t masters = reader.ReadC_Int();
            PlayerApply::MatchModuleRank(wins, heroes, minions, masters);
            ReceiverPanels::MarkDirty({"Panel_Playerinfo"});
            break;
        }
        case DIRTY_UPDATE_PLAYER_RANK: {
            // The ranks are single bytes, while the points between them take four; the widths must
            // be kept or the later fields shift.
            const auto rank = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            const std::int32_t points = reader.ReadC_Int();
            const auto seasonHigh = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            const auto lifeHigh = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            const std::uint64_t seconds = reader.ReadC_DWORDLONG();
            // A float holds whole numbers exactly up to 2^24, so longer spans are rounded:
            // 16,777,217 seconds become 16,777,216.
            PlayerApply::MatchModuleSeason(rank, points, seasonHigh, lifeHigh, static_cast<float>(seconds));
            ReceiverPanels::MarkDirty({"Panel_Playerinfo", "Panel_frame"});
            // Called after the new rank has been applied, so the hero list is rebuilt from current
            // values.
            ILobbyServices::Get().UpdateHeroList();
            break;
        }
        // The two daily limits below have the same form, today's amount followed by the maximum.
        // Neither marks a panel dirty.
        case DIRTY_UPDATE_PVP_MONEY: {
            const std::uint32_t today = reader.ReadC_DWORD();
            const std::uint32_t most = reader.ReadC_DWORD();
            PlayerApply::MatchModulePvpMoney(today, most);
            break;
        }
        case DIRTY_UPDATE_PVP_ENERGY: {
            const std::uint32_t today = reader.ReadC_DWORD();
            const std::uint32_t most = reader.ReadC_DWORD();
            PlayerApply::MatchModulePvpEnergy(today, most);
            break;
        }
        default:
            break;
        }
    });
}

} // namespace game
