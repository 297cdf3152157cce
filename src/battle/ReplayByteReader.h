#pragma once

#include "net/NetByteReader.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Bounded reads over replay data from files, built-in logs or other
// players' headers. The first read that does not fit the bytes left fails
// the reader for good and records what was being read, so that a parser can
// read a whole head and check once.
class ReplayByteReader {
public:
    explicit ReplayByteReader(std::span<const std::uint8_t> bytes)
        : reader_(bytes.data(), 0, static_cast<int>(bytes.size()))
    {
    }

    template <typename T>
    T Read(std::string_view what)
    {
        T value{};
        if (ok_ && !reader_.Read(value))
            Fail(std::string("truncated in ") + std::string(what));
        return ok_ ? value : T{};
    }
    // A variable-length counted string; the count is at most 5 bytes long
    // and may not reach past the bytes left.
    std::string ReadString(std::string_view what);
    // A string with a u16 byte length, as the replay file holds names.
    std::string ReadShortString(std::string_view what);
    // Marks the data as damaged from the caller's own check.
    void Fail(std::string_view what);

    bool Ok() const { return ok_; }
    // What failed, as a sentence part: "truncated in the stage id".
    const std::string& Error() const { return error_; }
    int Left() const { return reader_.Left(); }
    int Position() const { return reader_.Position(); }

    // The recorded frames that fill the rest of the data: a u16 length, then
    // that many bytes. A last frame shorter than its length is taken with
    // the bytes there are, and reading stops.
    std::vector<std::vector<std::uint8_t>> ReadFrames();

private:
    NetByteReader reader_;
    bool ok_ = true;
    std::string error_;
};

} // namespace game
