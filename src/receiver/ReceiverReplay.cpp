#include "receiver/NetReceiverGlobal.h"

#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/ReplayFile.h"
#include "rules/board/MatchServices.h"
#include "battle/SingleReplay.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "net/FlashResponseBase.h"
#include "player/profile/ManagerMatch.h"
#include "scenes/SceneServices.h"

#include <algorithm>
#include <span>
#include <vector>

namespace game {

namespace {

// The least bytes of an item of message 510 (an index or an empty id).
constexpr int MasterItemBytes = 2;

ReplayPlayer ReadMasterPlayer(FlashResponseBase& reader)
{
    ReplayPlayer player;
    player.PlayerName = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    player.Rank = reader.ReadC_BYTE();
    player.HeroID[0] = static_cast<int>(reader.ReadC_DWORD());
    player.SkinIndex[0] = reader.ReadC_BYTE();
    player.Ranking = reader.ReadC_Int();
    player.GuildName = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    player.MasterCount = reader.ReadC_Int();
    return player;
}

// A hero challenge's stored battle comes in the battle-log layout, any other
// as a replay file.
bool IsPlayableReplay(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return false;
    ReplayFile file;
    std::string error;
    const MatchServices* match = MatchServices::Instance();
    const bool read = match && match->isHeroChallengeMode()
                          ? ReplayFile::ReadBattleLog(bytes, ReplayBattleLauncher::HeroChallengeLogTeam, file, error)
                          : ReplayFile::Read(bytes, file, error);
    if (!read) Log::Warn("OnBattleDownloadLog: {0}", error);
    return read;
}

} // namespace

std::int64_t NetReceiverGlobal::MasterFightOrder(const std::string& replayID)
{
    // The ids begin with a 14-digit time stamp. An id that does not counts
    // its leading digits only (none: 0, last).
    std::int64_t value = 0;
    for (std::size_t i = 0; i < replayID.size() && i < 14; ++i) {
        const char c = replayID[i];
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

void NetReceiverGlobal::OnMasterFight(FlashResponseBase& reader)
{
    const int count = reader.CapCount(reader.ReadC_Int(), MasterItemBytes);
    std::vector<SingleReplay> list;
    int masterIndex = -1;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            masterIndex = reader.ReadC_Int();
            continue;
        }
        std::string id = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
        if (id == "END") break;
        SingleReplay replay;
        replay.MasterIndex = masterIndex;
        replay.ReplayID = std::move(id);
        replay.AddPlayer(ReadMasterPlayer(reader));
        replay.AddPlayer(ReadMasterPlayer(reader));
        replay.Round = reader.ReadC_BYTE();
        list.push_back(std::move(replay));
    }
    // Ties keep the server's order.
    std::stable_sort(list.begin(), list.end(), [](const SingleReplay& a, const SingleReplay& b) {
        return MasterFightOrder(a.ReplayID) > MasterFightOrder(b.ReplayID);
    });
    ManagerReplay::Instance().MasterFight = std::move(list);
}

void NetReceiverGlobal::OnMFightViews(FlashResponseBase& reader)
{
    const int count = reader.CapCount(reader.ReadC_Int(), 4);
    auto& list = ManagerReplay::Instance().MasterFight;
    int masterIndex = -1;
    for (int i = 0; i < count; ++i) {
        const std::int32_t value = reader.ReadC_Int();
        if (i % 2 == 0) {
            masterIndex = value;
            continue;
        }
        auto entry = std::find_if(list.begin(), list.end(),
                                  [masterIndex](const SingleReplay& r) { return r.MasterIndex == masterIndex; });
        if (entry != list.end()) entry->Views = value;
    }
}

void NetReceiverGlobal::OnReplay(FlashResponseBase& reader) { ManagerReplay::Instance().ProcessReplayList(reader); }

void NetReceiverGlobal::OnBattleDownloadLog(FlashResponseBase& reader)
{
    // A replay is asked for only outside a battle. One that comes while a
    // battle is being entered or fought is not played: the switch would end
    // that battle, and the battle's own recording, still to be uploaded, is
    // the replay data it would replace.
    if (const ManagerMatch* match = ManagerMatch::Instance(); match && match->isBattleState()) {
        Log::Warn("OnBattleDownloadLog: a replay came during a battle (match state {0}); not played, the battle goes on",
                  match->MapState());
        return;
    }
    // The replay data is also what request 61 uploads: only a file whose
    // header reads replaces it.
    const auto& bytes = reader.GetBuffer();
    const auto start = static_cast<std::size_t>(std::min<int>(reader.Position(), static_cast<int>(bytes.size())));
    const std::span<const std::uint8_t> file(bytes.data() + start, bytes.size() - start);
    if (!IsPlayableReplay(file)) {
        Log::Warn("OnBattleDownloadLog: the downloaded replay of {0} bytes cannot be read; not played", file.size());
        SceneServices::Global().RequestMsgbox_Warning(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_REPLAY, 5),
                                                      -1);
        return;
    }
    ManagerReplay::Instance().ProcessBattleDownloadLog(reader);
    ReplayBattleLauncher::Instance().SwitchReplay();
}

} // namespace game
