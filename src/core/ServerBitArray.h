#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game {

// The growable set of numbered flags that the server and the client exchange
// (unlocked functions, finished tutorials, stage stars, dirty synchronised
// values, usable board cells). Bit n is bit n % 32 of 32-bit word n / 32.
//
// Byte form: the words in order, 4 little-endian bytes each. Wire form (read by
// the connection): a signed 32-bit word count, then the words, little-endian.
class ServerBitArray {
public:
    ServerBitArray() = default;

    int GetRawDataNum() const { return static_cast<int>(words_.size()); }
    // Reserves room for `num` words; the words stay as they are.
    void SetRawDataNum(int num);
    // 0 for an index before 0 or past the words.
    std::uint32_t GetRawDataValue(int index) const;
    // Appends zero words until the word exists; a negative index changes nothing.
    void SetRawDataValue(int index, std::uint32_t value);

    bool GetBit(int nID) const;
    // Appends zero words until word nID / 32 exists. Negative numbers are ignored.
    void SetBit(int nID, bool bitValue);

    // Whether no bit is set (also when there are no words). Cached until the
    // next change.
    bool isEmpty() const;
    void Clear();
    int GetBitCount() const;
    // The lowest set bit, or -1 when none is set.
    int GetFirstBitIndex() const;

    // Word i = this word i AND NOT other word i, up to the longer of the two.
    ServerBitArray CompareTo(const ServerBitArray& bitArray) const;
    ServerBitArray XOR(const ServerBitArray& bitArray) const;

    // The byte form as the stores hold it: once a word is stored it is padded
    // with zero bytes to at least 256 bytes, then to the next doubling, as the
    // stored forms already on phones were written.
    std::vector<std::uint8_t> GetData() const;
    // Reads whole words from the byte form; a trailing part of less than 4
    // bytes is ignored, words past the form stay as they were.
    void SetData(std::span<const std::uint8_t> value);
    void copy(const ServerBitArray& bitArray);

    bool operator==(const ServerBitArray& other) const { return words_ == other.words_; }

private:
    void MarkChanged() { needCheckEmpty_ = true; }

    std::vector<std::uint32_t> words_;
    mutable bool needCheckEmpty_ = true;
    mutable bool isEmpty_ = true;
};

} // namespace game
