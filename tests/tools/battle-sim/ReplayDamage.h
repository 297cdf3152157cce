#pragma once

#include "battle/ReplayFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

// Damaged copies of a recorded replay, made the way a file is damaged in
// storage or put together from other battles: syncs doubled, dropped,
// swapped or changed in kind, a log cut short. Each names the turn it
// touched, so that tests can look for it in the refusal.
class ReplayDamage {
public:
    using Frame = std::vector<std::uint8_t>;

    explicit ReplayDamage(std::span<const std::uint8_t> replay)
    {
        std::string error;
        EXPECT_TRUE(game::ReplayFile::Read(replay, file_, error)) << error;
    }

    // The turn sync fields of a recorded frame (docs/replay-format.md).
    static bool IsSync(const Frame& frame) { return frame.size() >= 16 && Read16(frame, 10) == 2; }
    static bool IsFullSync(const Frame& frame) { return IsSync(frame) && Read16(frame, 14) != 0 && frame.size() >= 20; }
    static int SyncTurn(const Frame& frame) { return Read16(frame, 12); }
    static std::int32_t CheckValue(const Frame& frame)
    {
        return static_cast<std::int32_t>(frame[16] | frame[17] << 8 | frame[18] << 16 | std::uint32_t(frame[19]) << 24);
    }

    // The index of the n-th (from 0) full or short sync.
    std::size_t NthSync(int n, bool full) const
    {
        for (std::size_t i = 0; i < file_.Frames.size(); ++i) {
            const Frame& frame = file_.Frames[i];
            if (IsSync(frame) && IsFullSync(frame) == full && n-- == 0)
                return i;
        }
        ADD_FAILURE() << "the replay has too few syncs";
        return 0;
    }
    const Frame& At(std::size_t index) const { return file_.Frames[index]; }

    // A second copy of the n-th full sync right after it, its check value changed.
    int DuplicateFullSync(int n)
    {
        const std::size_t at = NthSync(n, true);
        Frame copy = file_.Frames[at];
        copy[16] ^= 0x40;
        file_.Frames.insert(file_.Frames.begin() + static_cast<std::ptrdiff_t>(at) + 1, copy);
        return SyncTurn(copy);
    }
    // Another battle's full sync of the same turn, put in after this one's.
    int SpliceFullSync(int n, const ReplayDamage& other)
    {
        const std::size_t at = NthSync(n, true);
        const Frame& foreign = other.At(other.NthSync(n, true));
        file_.Frames.insert(file_.Frames.begin() + static_cast<std::ptrdiff_t>(at) + 1, foreign);
        return SyncTurn(foreign);
    }
    // The n-th full sync and the short sync before it change places.
    int SwapWithShortBefore(int n)
    {
        const std::size_t full = NthSync(n, true);
        std::size_t shortSync = full;
        while (shortSync > 0 && !(IsSync(file_.Frames[--shortSync]) && !IsFullSync(file_.Frames[shortSync]))) {
        }
        std::swap(file_.Frames[full], file_.Frames[shortSync]);
        return SyncTurn(file_.Frames[full]);
    }
    int DropSync(int n, bool full)
    {
        const std::size_t at = NthSync(n, full);
        const int turn = SyncTurn(file_.Frames[at]);
        file_.Frames.erase(file_.Frames.begin() + static_cast<std::ptrdiff_t>(at));
        return turn;
    }
    // The n-th full sync becomes a short one: flags 0, nothing after them.
    int MakeShort(int n)
    {
        Frame& frame = file_.Frames[NthSync(n, true)];
        frame.resize(16);
        frame[14] = frame[15] = 0;
        return SyncTurn(frame);
    }
    // The n-th short sync becomes a full one with a check value and no units.
    int MakeFull(int n, std::int32_t value)
    {
        Frame& frame = file_.Frames[NthSync(n, false)];
        frame.resize(16);
        frame[14] = 1;
        for (int shift = 0; shift < 32; shift += 8)
            frame.push_back(static_cast<std::uint8_t>(value >> shift));
        frame.insert(frame.end(), {0, 0});
        return SyncTurn(frame);
    }
    // Keeps the frames before the n-th full sync; the turn of that sync.
    int CutBeforeFullSync(int n)
    {
        const std::size_t at = NthSync(n, true);
        const int turn = SyncTurn(file_.Frames[at]);
        file_.Frames.resize(at);
        return turn;
    }

    std::vector<std::uint8_t> Bytes() const { return game::ReplayFile::Write(file_.Setup, file_.Frames); }

private:
    static int Read16(const Frame& frame, std::size_t at) { return frame[at] | frame[at + 1] << 8; }

    game::ReplayFile file_;
};

} // namespace testing_support
