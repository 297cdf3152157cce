#pragma once

#include "battle/SingleReplay.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// The replay state of the process: the replay lists, whether a replay is
// being played, the frames recorded in the running battle (or to be played)
// and the last whole replay file.
class ManagerReplay {
public:
    static constexpr std::uint16_t REPLAY_DATA_VERSION = 1;
    static constexpr int CMD_BATTLE_UPLOAD_LOG = 61;
    static constexpr int CMD_REPLAY_DATA = 77;
    static constexpr int PRT_BATTLE_DOWNLOAD_LOG = 68;
    static constexpr int PRT_REPLAY = 77;
    static constexpr std::string_view BattleLogFolder = "asset/battlereplay/";

    static ManagerReplay& Instance();

    std::vector<SingleReplay> MasterFight;
    std::vector<SingleReplay> PersonalReplay;
    // A replay is played: the client is a watcher.
    bool ReplayMode = false;
    SingleReplay ReplayHeader;
    std::vector<std::vector<std::uint8_t>> ReplayLog;
    std::vector<std::uint8_t> ReplayData;
    bool returnToMasterFight = false;
    bool returnToPersonalReplay = false;
    int returnToHeroStatus = -1;

    // Leaves replay mode; drops the replay data, the log and the header.
    void ClearReplayData();

    // The replay data just written is this client's recording of its battle,
    // fought as `playerID`.
    void SetOwnRecording(std::uint32_t playerID);
    // The player whose client recorded the replay data, while the data is
    // the file this client wrote; 0 for a replay from elsewhere (downloaded,
    // built in), which the file alone describes.
    std::uint32_t RecordedBy() const;

    // The replay header of the battle just played, as request 77 carries it
    // (u16 header length, then the header).
    static std::shared_ptr<FlashBaseRequest> MakeReplayDataRequest(const SingleReplay& header);
    static std::vector<std::uint8_t> WriteReplayHeader(const SingleReplay& header);
    // A header of another version gives none quietly; a damaged one gives
    // none with a warning.
    static std::optional<SingleReplay> ParseReplayData(std::span<const std::uint8_t> buffer);
    // A parsed header replaces the personal entry of its slot, or is added.
    void SetReplayData(int index, std::span<const std::uint8_t> buffer);
    void DelReplayData(int index);
    // Battles of the tutorial (7), the daily stages (9) and the hero
    // challenges (12) cannot be watched and keep no replay header.
    static bool CheckViewMode(int fightType);

    // Message 77: changes of the player's replay list, one per slot (a
    // deletion or a header); the list is then ordered newest first. A count
    // larger than the message can hold is cut to what it holds.
    void ProcessReplayList(FlashResponseBase& message);
    // Message 68: the rest of the message is a stored replay file, kept as
    // the replay data to be played.
    void ProcessBattleDownloadLog(FlashResponseBase& message);
    // Request 61: the replay data as it stands, without a length field.
    std::shared_ptr<FlashBaseRequest> MakeBattleUploadRequest() const;

    // The resource path of a built-in battle log, or empty (with an error)
    // for a name that is not made of letters, digits, '_' and '-' alone: the
    // name may be typed or come from data, and it must not leave the folder.
    static std::string BattleLogPath(std::string_view name);

private:
    ManagerReplay() = default;

    std::vector<std::uint8_t> ownRecording_;
    std::uint32_t ownRecorder_ = 0;
};

} // namespace game
