// The replay side of the battle queue: writing the replay file from what was
// recorded, and entering replay mode from a file or a built-in battle log.

#include "battle/ManagerReplay.h"
#include "battle/NetBattleQueue.h"
#include "battle/ReplayFile.h"
#include "battle/ReplaySyncCheck.h"
#include "core/Log.h"
#include "engine/core/ResourceStore.h"

namespace game {

namespace {

bool EnterReplay(ReplayFile&& file, ReplayBattleSetup& setup)
{
    ManagerReplay& replay = ManagerReplay::Instance();
    replay.ReplayMode = true;
    replay.ReplayLog = std::move(file.Frames);
    setup = std::move(file.Setup);
    return true;
}

// A battle this client recorded is watched again as the player it was fought
// as. The recording holds that client's view: the passes it waited for, in
// the order it took them, without the late ones of a player it no longer
// waited for (one who lost its last hero, say). Seen from another player the
// watcher would wait for syncs of that player that were never recorded. The
// file names no recorder: a replay from elsewhere follows its first player.
void FollowRecorder(ReplayBattleSetup& setup, std::uint32_t recorder)
{
    if (recorder == 0)
        return;
    for (std::size_t index = 0; index < setup.PlayerList.size(); ++index) {
        if (setup.PlayerList[index].PlayerID == recorder) {
            setup.SelfIndex = static_cast<int>(index);
            return;
        }
    }
}

} // namespace

bool NetBattleQueue::SaveReplayLog(const ReplayBattleSetup& setup)
{
    ManagerReplay& replay = ManagerReplay::Instance();
    if (replay.ReplayLog.empty())
        return false;
    replay.ReplayData = ReplayFile::Write(setup, replay.ReplayLog);
    const bool self = setup.SelfIndex >= 0 && setup.SelfIndex < static_cast<int>(setup.PlayerList.size());
    replay.SetOwnRecording(self ? setup.PlayerList[static_cast<std::size_t>(setup.SelfIndex)].PlayerID : 0);
    return true;
}

bool NetBattleQueue::LoadReplayLog(ReplayBattleSetup& setup, std::string* error)
{
    ManagerReplay& replay = ManagerReplay::Instance();
    if (replay.ReplayData.empty())
        return false;
    ReplayFile file;
    std::string fault;
    if (!ReplayFile::Read(replay.ReplayData, file, fault) || !ReplaySyncCheck::Check(file.Frames, fault)) {
        Log::Error("{0}; the replay is not played", fault);
        if (error)
            *error = fault;
        return false;
    }
    FollowRecorder(file.Setup, replay.RecordedBy());
    return EnterReplay(std::move(file), setup);
}

bool NetBattleQueue::LoadBattleLog(std::span<const std::uint8_t> bytes, int team, ReplayBattleSetup& setup,
                                   std::string* error)
{
    ReplayFile file;
    std::string fault;
    if (!ReplayFile::ReadBattleLog(bytes, team, file, fault) || !ReplaySyncCheck::Check(file.Frames, fault)) {
        Log::Error("{0}; the battle log is not played", fault);
        if (error)
            *error = fault;
        return false;
    }
    return EnterReplay(std::move(file), setup);
}

bool NetBattleQueue::LoadBattleLog(std::string_view name, int team, ReplayBattleSetup& setup, std::string* error)
{
    const std::string path = ManagerReplay::BattleLogPath(name);
    if (path.empty())
        return false;
    engine::ResourceData data = engine::ResourceStore::Shared().Load(path);
    if (!data) {
        Log::Error("no battle log \"{0}\": {1}", name, data.Error());
        return false;
    }
    if (!LoadBattleLog(data.Bytes(), team, setup, error))
        return false;
    ManagerReplay::Instance().ReplayData = data.Bytes();
    return true;
}

#ifdef TACTICS_DEVELOPMENT
bool NetBattleQueue::LoadTypedBattleLog(std::string_view typedName, int team, ReplayBattleSetup& setup)
{
    return LoadBattleLog(typedName, team, setup);
}
#endif

void NetBattleQueue::SaveBattleLog(std::string_view /*name*/)
{
    ManagerReplay::Instance().ReplayLog.clear();
}

} // namespace game
