/*
 * Keeps numbered flags in a list of 32-bit words that grows when a write needs it. Reads past the
 * end give 0, so arrays of different lengths combine without a length check. Word writes go
 * through SetRawDataValue, which extends the list and drops the cached emptiness answer that
 * isEmpty rebuilds on demand. GetData and SetData turn the words into little-endian bytes and
 * back, and copy is built from that pair.
 */
#include "core/ServerBitArray.h"

#include <algorithm>
#include <bit>

namespace game {

void ServerBitArray::SetRawDataNum(int num)
{
    if (num > 0) {
        words_.reserve(static_cast<std::size_t>(num));
    }
}

std::uint32_t ServerBitArray::GetRawDataValue(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= words_.size()) {
        return 0;
    }
    return words_[static_cast<std::size_t>(index)];
}

void ServerBitArray::SetRawDataValue(int index, std::uint32_t value)
{
    MarkChanged();
    if (index < 0) {
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    if (position >= words_.size()) {
        words_.resize(position + 1, 0);
    }
    words_[position] = value;
}

bool ServerBitArray::GetBit(int nID) const
{
    // Flag 37 is bit 5 of word 1. The guard is needed because -1 / 32 truncates to word 0 and a
    // shift by -1 is undefined.
    if (nID < 0) {
        return false;
    }
    return (GetRawDataValue(nID / 32) >> (nID % 32)) & 1u;
}

void ServerBitArray::SetBit(int nID, bool bitValue)
{
    if (nID < 0) {
        return;
    }
    const int index = nID / 32;
    const std::uint32_t mask = 1u << (nID % 32);
    const std::uint32_t word = GetRawDataValue(index);
    // Clearing a flag past the end still appends zero words, since the write happens either way.
    SetRawDataValue(index, bitValue ? (word | mask) : (word & ~mask));
}

bool ServerBitArray::isEmpty() const
{
    if (needCheckEmpty_) {
        isEmpty_ = std::all_of(words_.begin(), words_.end(), [](std::uint32_t word) { return word == 0; });
        needCheckEmpty_ = false;
    }
    return isEmpty_;
}

void ServerBitArray::Clear()
{
    words_.clear();
    MarkChanged();
}

int ServerBitArray::GetBitCount() const
{
    int count = 0;
    for (std::uint32_t word : words_) {
        count += std::popcount(word);
    }
    return count;
}

int ServerBitArray::GetFirstBitIndex() const
{
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (words_[i] != 0) {
            // Each word before this one accounts for 32 flags: word 1 with value 8 gives 32 + 3 =
            // 35.
            return static_cast<int>(i) * 32 + std::countr_zero(words_[i]);
        }
    }
    return -1;
}

ServerBitArray ServerBitArray::CompareTo(const ServerBitArray& bitArray) const
{
    ServerBitArray result;
    const int count = std::max(GetRawDataNum(), bitArray.GetRawDataNum());
    for (int i = 0; i < count; ++i) {
        result.SetRawDataValue(i, GetRawDataValue(i) & ~bitArray.GetRawDataValue(i));
    }
    return result;
}

ServerBitArray ServerBitArray::XOR(const ServerBitArray& bitArray) const
{
    ServerBitArray result;
    const int count = std::max(GetRawDataNum(), bitArray.GetRawDataNum());
    for (int i = 0; i < count; ++i) {
        result.SetRawDataValue(i, GetRawDataValue(i) ^ bitArray.GetRawDataValue(i));
    }
    return result;
}

std::vector<std::uint8_t> ServerBitArray::GetData() const
{
    if (words_.empty()) {
        return {};
    }
    // Three words need 12 bytes and get 256; 65 words need 260 and get 512.
    std::size_t size = 256;
    while (size < words_.size() * 4) {
        size *= 2;
    }
    std::vector<std::uint8_t> bytes(size, 0);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[i * 4 + b] = static_cast<std::uint8_t>(words_[i] >> (8 * b));
        }
    }
    return bytes;
}

void ServerBitArray::SetData(std::span<const std::uint8_t> value)
{
    const std::size_t count = value.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        // The casts come before the shifts because a byte promotes to signed int, where << 24
        // could reach the sign bit.
        const std::uint32_t word = static_cast<std::uint32_t>(value[i * 4]) |
                                   (static_cast<std::uint32_t>(value[i * 4 + 1]) << 8) |
                                   (static_cast<std::uint32_t>(value[i * 4 + 2]) << 16) |
                                   (static_cast<std::uint32_t>(value[i * 4 + 3]) << 24);
        SetRawDataValue(static_cast<int>(i), word);
    }
    MarkChanged();
}

// The padding travels along: a one-word source writes 64 words here, 63 of them zero.
void ServerBitArray::copy(const ServerBitArray& bitArray) { SetData(bitArray.GetData()); }

} // namespace game
