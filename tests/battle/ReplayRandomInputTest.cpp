/*
 * Feeds randomly damaged copies of valid bytes to the replay file reader, the battle log reader,
 * the replay header parser and the battle queue. Each test builds one valid sample and draws a new
 * damaged copy of it for every round. No single round has a known outcome, so the checks are
 * limits that must hold whatever the damage was: a refusal comes with an error text, and accepted
 * data is no larger than its input allows.
 */
#include "QueueFixture.h"

#include "battle/ReplayFile.h"
#include "battle/VarintString.h"
#include "net/NetByteWriter.h"

#include <random>

namespace game::testing {
namespace {

// Damaged copies of valid data: bytes flipped, cut, or inserted. The
// generator is the test's own, seeded, so a failure repeats.
class Damage {
public:
    explicit Damage(std::uint32_t seed) : random_(seed) {}

    std::vector<std::uint8_t> Of(std::vector<std::uint8_t> bytes)
    {
        // One to four edits, each working on the result of the one before, so a later edit may
        // meet bytes that an earlier cut has emptied.
        const int edits = Below(4) + 1;
        for (int edit = 0; edit < edits; ++edit) {
            switch (Below(3)) {
            case 0:
                // Below(0) would divide by zero, so empty bytes are left as they are. The new
                // value may equal the old one, in which case the edit changes nothing.
                if (!bytes.empty())
                    bytes[static_cast<std::size_t>(Below(static_cast<int>(bytes.size())))] =
                        static_cast<std::uint8_t>(Below(256));
                break;
            case 1:
                // The new length runs from 0 to the full size. The + 1 also keeps the bound at 1
                // or more when nothing is left.
                bytes.resize(static_cast<std::size_t>(Below(static_cast<int>(bytes.size()) + 1)));
                break;
            default:
                // The position may equal the size, which appends the byte, and is 0 for empty
                // bytes.
                bytes.insert(bytes.begin() + Below(static_cast<int>(bytes.size()) + 1),
                             static_cast<std::uint8_t>(Below(256)));
                break;
            }
        }
        return bytes;
    }

private:
    // Gives 0 to bound - 1, and bound must be greater than 0. The standard fixes the sequence
    // mt19937 yields for a seed, and the modulo keeps that independent of the library, which
    // std::uniform_int_distribution would not.
    int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }
    std::mt19937 random_;
};

std::vector<std::uint8_t> SampleReplayFile()
{
    ReplayBattleSetup setup;
    setup.FightType = 1;
    setup.StageID = 10000;
    setup.RandSeed = 99;
    for (std::uint32_t id : {10001u, 10002u}) {
        ReplayPlayer player;
        player.PlayerID = id;
        player.PlayerName = "player" + std::to_string(id);
        player.TeamID = static_cast<int>(id - 10000);
        player.HeroID = {601, 602};
        setup.PlayerList.push_back(player);
    }
    std::vector<std::vector<std::uint8_t>> frames;
    // Six frames that differ only in the serial at index 6.
    for (std::uint8_t serial = 1; serial <= 6; ++serial)
        frames.push_back({7, 0, 0x11, 0x27, 0, 0, serial, 0, 9, 0, 4, 0, 1, 0, 1, 2, 3});
    return ReplayFile::Write(setup, frames);
}

TEST(ReplayRandomInputTest, DamagedReplayFilesAndLogsAreReadWithinTheirBytesOrRefused)
{
    const std::vector<std::uint8_t> file = SampleReplayFile();
    NetByteWriter log;
    for (std::int32_t field : {8, 101, 5})
        log.Append(field);
    log.Append<std::uint16_t>(1);
    log.Append<std::uint8_t>(1);
    log.Append<std::uint32_t>(3);
    VarintString::Write(log, "name");
    log.Append<std::uint8_t>(1);
    for (std::int32_t field : {601, 0, 602, 1, 7})
        log.Append(field);
    // One frame closes the log: its length in 16 bits, then three bytes borrowed from the file
    // sample.
    log.Append<std::uint16_t>(3);
    log.AppendBytes(file.data(), 3);

    Damage damage(20260101);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        // Even rounds damage the file and odd ones the log, 1500 each. The reader below is picked
        // by the same parity, so the two conditions must change together.
        const auto bytes = damage.Of(round % 2 == 0 ? file : log.Bytes());
        ReplayFile read;
        std::string error;
        const bool ok = round % 2 == 0 ? ReplayFile::Read(bytes, read, error)
                                       : ReplayFile::ReadBattleLog(bytes, 1, read, error);
        if (!ok) {
            ++refused;
            EXPECT_FALSE(error.empty());
            continue;
        }
        // Each frame counts with its two-byte length, so the 3-byte frame of the log counts as 5.
        // A reader that believed a damaged length and went past the end would exceed the input's
        // size.
        std::size_t frameBytes = 0;
        for (const auto& frame : read.Frames)
            frameBytes += frame.size() + 2;
        EXPECT_LE(frameBytes, bytes.size());
        // The cast comes before the subtraction, so an empty player list gives a limit of -1
        // instead of wrapping round.
        EXPECT_LE(read.Setup.SelfIndex, static_cast<int>(read.Setup.PlayerList.size()) - 1);
    }
    EXPECT_GT(refused, 0) << "the damage reaches the heads";
}

TEST(ReplayRandomInputTest, DamagedReplayHeadersGiveAHeaderOrNone)
{
    SingleReplay header;
    header.ReplayID = "dev-10000-1";
    ReplayPlayer player;
    player.PlayerName = "a";
    player.HeroID = {1, 2};
    header.PlayerList = {player, player};
    const auto bytes = ManagerReplay::WriteReplayHeader(header);
    Damage damage(7);
    testing_support::LogCapture quiet;
    for (int round = 0; round < 2000; ++round) {
        auto parsed = ManagerReplay::ParseReplayData(damage.Of(bytes));
        if (parsed) {
            EXPECT_LE(parsed->PlayerList.size(), 255u);
        }
    }
}

TEST_F(QueueTest, DamagedFramesAreCheckedAndDispatchedWithoutHarm)
{
    host.watcher = true;
    const std::vector<std::uint8_t> frame = {7, 0, 0xD2, 0x07, 0, 0, 1, 0, 9, 0, 8, 0, 1, 0, 5, 0, 0, 0, 1, 1, 2, 3};
    Damage damage(99);
    for (int round = 0; round < 1000; ++round)
        queue.AddRecvQueue(damage.Of(frame));
    // Damaged turns hold their passes for later turns; once the battle is
    // decided nothing is held any longer.
    host.syncTurn = 0xFFFF;
    // The cap turns a queue that is stuck into a failed check below instead of an endless loop.
    for (int step = 0; step < 20000 && queue.isRunning(); ++step)
        Frame();
    EXPECT_FALSE(queue.isRunning()) << "every pass ran through, however damaged";
    for (const AppliedPass& pass : receiver.applied)
        EXPECT_LE(pass.payload.size(), frame.size());
}

} // namespace
} // namespace game::testing
