// Replays as the server hands them down (message 68's file, message 77's
// headers) and as the built-in battle logs hold them: the first byte picks
// the reader, the rest is the file. Nothing may crash or read past the
// bytes; a file that reads is checked and played, each of its frames through
// the fight pass decoders, and written again it still reads.
#include "FightPassChecks.h"
#include "QuietLog.h"

#include "battle/ManagerReplay.h"
#include "battle/ReplayFile.h"
#include "battle/ReplaySyncCheck.h"
#include "core/ClientPrefs.h"
#include "net/FlashResponseBase.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

// What the replay battle does with a file that reads: the sync check, and
// when it passes each frame is a received pass, decoded as the queue would.
void Play(const game::ReplayFile& file)
{
    std::string error;
    if (!game::ReplaySyncCheck::Check(file.Frames, error)) {
        if (error.empty()) __builtin_trap();
        return;
    }
    for (const std::vector<std::uint8_t>& frame : file.Frames) fuzz::DecodeReceivedFrame(frame);
}

void ExpectReadsAgain(const game::ReplayFile& file, bool battleLog)
{
    // A battle log is only read; a replay file is also what request 61
    // uploads, written by this client.
    if (battleLog) return;
    const std::vector<std::uint8_t> written = game::ReplayFile::Write(file.Setup, file.Frames);
    game::ReplayFile again;
    std::string error;
    if (!game::ReplayFile::Read(written, again, error)) __builtin_trap();
    if (again.Frames.size() != file.Frames.size()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    std::string error;
    switch (data[0] % 5) {
    case 0:
    case 1: {
        // A replay file, or a built-in log played as team 1 or 2 (a hero
        // challenge's download is read as a log of team 1).
        game::ReplayFile file;
        const bool battleLog = data[0] % 5 == 1;
        const bool read = battleLog ? game::ReplayFile::ReadBattleLog(bytes, 1 + (data[0] >> 7), file, error)
                                    : game::ReplayFile::Read(bytes, file, error);
        if (!read) {
            if (error.empty()) __builtin_trap();
            break;
        }
        Play(file);
        ExpectReadsAgain(file, battleLog);
        break;
    }
    case 2: {
        // A header of the replay list; one that reads is written again alike.
        const auto header = game::ManagerReplay::ParseReplayData(bytes);
        if (header && !game::ManagerReplay::ParseReplayData(game::ManagerReplay::WriteReplayHeader(*header)))
            __builtin_trap();
        break;
    }
    case 3: {
        // Message 77, the list of the player's replays.
        game::FlashResponseBase message(data + 1, static_cast<int>(size - 1));
        game::ManagerReplay::Instance().ProcessReplayList(message);
        if (game::ManagerReplay::Instance().PersonalReplay.size() > static_cast<std::size_t>(game::ClientPrefs::ReplaySlots)) __builtin_trap();
        break;
    }
    case 4: {
        // One frame of a replay on its own.
        fuzz::DecodeReceivedFrame(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        break;
    }
    }
    return 0;
}
