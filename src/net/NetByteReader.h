#pragma once

#include <cstdint>
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Checked little-endian reads over one message: a read that finds too few
// bytes left returns false and leaves the position where it was, so short
// input from the server reads as neutral values and never past the end.
class NetByteReader {
public:
    NetByteReader() = default;
    NetByteReader(const std::uint8_t* data, int begin, int end)
        : data_(data), begin_(begin), end_(end), position_(begin) {}

    template <typename T>
    bool Read(T& value)
    {
        if (Left() < static_cast<int>(sizeof(T)))
            return false;
        std::memcpy(&value, data_ + position_, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            value = ByteSwap(value);
        position_ += static_cast<int>(sizeof(T));
        return true;
    }

    template <typename T>
    T ReadOr(T neutral = T{})
    {
        T value{};
        return Read(value) ? value : neutral;
    }

    // The next `count` bytes, or nothing (position unchanged) when fewer are left.
    std::optional<std::vector<std::uint8_t>> ReadBytes(int count);
    // `count` bytes as text; stops at the first 0 byte but consumes them all.
    std::optional<std::string> ReadText(int count);
    void Skip(int count) { position_ += std::min(std::max(count, 0), Left()); }

    int Left() const { return end_ - position_; }
    int Position() const { return position_ - begin_; }
    void SetPosition(int offset) { position_ = begin_ + std::clamp(offset, 0, end_ - begin_); }

private:
    template <typename T>
    static T ByteSwap(T value)
    {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(raw[i], raw[sizeof(T) - 1 - i]);
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    const std::uint8_t* data_ = nullptr;
    int begin_ = 0;
    int end_ = 0;
    int position_ = 0;
};

} // namespace game
