#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace game {

// A cipher key shared by the network manager and the streams that use it.
// Sends advance it in place, so every holder sees the same bytes.
using FlashCipherKey = std::shared_ptr<std::vector<std::uint8_t>>;

// A byte stream over one region of a buffer that ciphers (repeating-key XOR)
// on the way through. Its position runs from -1, the frame's flag byte, over
// the region: reading yields the flag and then the ciphered payload of an
// outgoing frame; writing takes the flag and then deciphers an incoming
// payload in place. The region index restarts at 0 in every frame.
class FlashCryptStream {
public:
    // An owned, zeroed buffer of `capacity` bytes, all of it the region.
    explicit FlashCryptStream(int capacity);
    // A view of `count` bytes of caller-owned memory from `buffer`; the caller
    // keeps the memory alive for the stream's life.
    FlashCryptStream(std::uint8_t* buffer, int count);
    FlashCryptStream(std::uint8_t* buffer, int index, int count);

    FlashCryptStream(const FlashCryptStream&) = delete;
    FlashCryptStream& operator=(const FlashCryptStream&) = delete;

    // Absent means no ciphering. A key of length 0 is treated as absent.
    FlashCipherKey Key;
    std::uint8_t Flag = 0;

    static constexpr bool CanRead() { return true; }
    static constexpr bool CanWrite() { return true; }
    static constexpr bool CanSeek() { return false; }
    int Length() const { return length_; }
    int Position() const { return position_ - offset_; }
    void SetPosition(int value) { position_ = value + offset_; }
    int Seek() const { return Position(); }
    void Flush() {}
    void SetLength(int) {}

    // The underlying storage itself, not a copy.
    std::span<std::uint8_t> GetBuffer() { return {buffer_, static_cast<std::size_t>(bufferSize_)}; }
    // The region's bytes from its start up to the position.
    std::vector<std::uint8_t> ToArray() const;

    // Copies out the flag byte (at the flag position) and then region bytes,
    // ciphering the copy; the region itself stays plain. Returns the region
    // bytes copied; the flag byte is not counted.
    int Read(std::uint8_t* destination, int count);
    // Takes the flag byte (at the flag position) and then region bytes,
    // deciphering them in place. Bytes past the region's end are dropped.
    void Write(const std::uint8_t* source, int count);
    // Write of a frame's flag byte followed by its `count` payload bytes,
    // from the flag position, without first joining them in one array.
    // Inline: the receive path runs it once for every frame it takes.
    void WriteFrame(std::uint8_t flag, const std::uint8_t* payload, int count)
    {
        Flag = flag;
        position_ = offset_;
        const int amount = std::min(std::max(count, 0), length_);
        if (amount <= 0)
            return;
        std::uint8_t* target = buffer_ + offset_;
        // The key was expanded by the frames before, so most frames take
        // this branch and one XOR pass over the frame.
        if (Ciphers() && amount <= expandedSpan_ && ExpandedKeyIsCurrent())
            XorFrame(target, payload, expanded_.data(), amount);
        else if (Ciphers())
            Cipher(target, payload, 0, amount);
        else
            std::memcpy(target, payload, static_cast<std::size_t>(amount));
        position_ += amount;
    }
    // -1 past the region's end.
    int ReadByte();
    // Ignored past the region's end.
    void WriteByte(std::uint8_t value);

    // After a sent frame: every key byte grows by the payload bytes the send
    // took out (mod 256), when the frame was ciphered.
    void AdvanceKey();

private:
    bool Ciphers() const { return Key && !Key->empty() && (Flag & 1) != 0; }
    // destination[i] = source[i] XOR key[i] for one received frame; the two
    // are different memory.
    static void XorFrame(std::uint8_t* destination, const std::uint8_t* source, const std::uint8_t* key, int count);
    // destination[i] = source[i] XOR key[(regionIndex + i) mod n]; the two
    // may be the same memory.
    void Cipher(std::uint8_t* destination, const std::uint8_t* source, int regionIndex, int count) const;
    const std::uint8_t* ExpandedKey(int count) const;
    bool ExpandedKeyIsCurrent() const
    {
        const auto& key = *Key;
        if (expandedKey_ != Key.get() || expandedFrom_.size() != key.size())
            return false;
        // The key changes only as a whole (a send adds one step to every byte),
        // so its first bytes show any change; comparing a fixed 16 keeps this
        // check to two word compares per frame.
        if (key.size() >= 16) {
            std::uint64_t seen[2], now[2];
            std::memcpy(seen, expandedFrom_.data(), 16);
            std::memcpy(now, key.data(), 16);
            return seen[0] == now[0] && seen[1] == now[1];
        }
        return std::equal(key.begin(), key.end(), expandedFrom_.begin());
    }

    std::vector<std::uint8_t> owned_;
    std::uint8_t* buffer_;
    int bufferSize_;
    int offset_;
    int length_;
    int position_;

    // The key repeated end to end, so that a frame XORs against one
    // contiguous run instead of wrapping every n bytes. Rebuilt whenever the
    // key's bytes differ from the snapshot it was made from (sends advance
    // the key in place).
    mutable std::vector<std::uint8_t> expanded_;
    mutable std::vector<std::uint8_t> expandedFrom_;
    mutable const std::vector<std::uint8_t>* expandedKey_ = nullptr;
    mutable int expandedSpan_ = 0;
};

} // namespace game
