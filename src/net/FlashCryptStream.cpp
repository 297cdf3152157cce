#include "net/FlashCryptStream.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace game {

FlashCryptStream::FlashCryptStream(int capacity)
    : owned_(static_cast<std::size_t>(std::max(capacity, 0)))
    , buffer_(owned_.data())
    , bufferSize_(static_cast<int>(owned_.size()))
    , offset_(0)
    , length_(bufferSize_)
    , position_(-1)
{
}

FlashCryptStream::FlashCryptStream(std::uint8_t* buffer, int count)
    : FlashCryptStream(buffer, 0, count)
{
}

FlashCryptStream::FlashCryptStream(std::uint8_t* buffer, int index, int count)
    : buffer_(buffer)
    , bufferSize_(index + count)
    , offset_(index)
    , length_(count)
    , position_(index - 1)
{
    assert(index >= 0 && count >= 0);
    assert(buffer != nullptr || count == 0);
}

std::vector<std::uint8_t> FlashCryptStream::ToArray() const
{
    const int count = std::clamp(Position(), 0, length_);
    return {buffer_ + offset_, buffer_ + offset_ + count};
}

namespace {

// Keys longer than this are XORed by the plain wrapping loop; real keys are
// a few bytes and hit the fast path.
constexpr int LongestExpandedKey = 256;
constexpr int ExpandedRun = 2048;

// Sixteen bytes at a time through the compilers' portable vector type.
using Block = std::uint8_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline void XorBlock(std::uint8_t* destination, const std::uint8_t* source, const std::uint8_t* key)
{
    Block word, mask;
    std::memcpy(&word, source, 16);
    std::memcpy(&mask, key, 16);
    word ^= mask;
    std::memcpy(destination, &word, 16);
}

[[gnu::always_inline]] inline void XorRun(std::uint8_t* destination, const std::uint8_t* source, const std::uint8_t* key, int count)
{
    if (count >= 16 && destination != source) {
        // Whole blocks, then one last block that ends at the last byte and
        // overlaps the one before it: rewriting a byte from the same source
        // gives the same result, and the frame's length no longer decides a
        // chain of tail loops (random lengths made those mispredict).
        int i = 0;
        for (; i + 16 <= count; i += 16)
            XorBlock(destination + i, source + i, key + i);
        if (i < count)
            XorBlock(destination + count - 16, source + count - 16, key + count - 16);
        return;
    }
    int i = 0;
    for (; i + 16 <= count; i += 16)
        XorBlock(destination + i, source + i, key + i);
    for (; i < count; ++i)
        destination[i] = static_cast<std::uint8_t>(source[i] ^ key[i]);
}

#if defined(__x86_64__) || defined(__i386__)
#define TACTICS_XOR_WIDE 1

// Frames of 32 to 256 bytes (most of what the server sends) go in eight
// 32-byte AVX2 blocks whatever their length: a block that would pass the end
// falls back onto the last whole block, the one that ends at the last byte.
// Rewriting a byte from the same source gives the same result, and no branch
// depends on the frame's length: with random lengths the exit of a block loop
// mispredicted about once a frame, which cost as much as the XOR itself.
constexpr int WideFrameMin = 32;
constexpr int WideFrameMax = 256;

[[gnu::target("avx2"), gnu::always_inline]] inline void XorWideBlock(std::uint8_t* destination,
                                                                    const std::uint8_t* source,
                                                                    const std::uint8_t* key, int at)
{
    using Wide = std::uint8_t __attribute__((vector_size(32)));
    Wide word, mask;
    std::memcpy(&word, source + at, 32);
    std::memcpy(&mask, key + at, 32);
    word ^= mask;
    std::memcpy(destination + at, &word, 32);
}

[[gnu::target("avx2")]] void XorFrameWide(std::uint8_t* destination, const std::uint8_t* source,
                                          const std::uint8_t* key, int count)
{
    const int last = count - 32;
    XorWideBlock(destination, source, key, 0);
    XorWideBlock(destination, source, key, std::min(32, last));
    XorWideBlock(destination, source, key, std::min(64, last));
    XorWideBlock(destination, source, key, std::min(96, last));
    XorWideBlock(destination, source, key, std::min(128, last));
    XorWideBlock(destination, source, key, std::min(160, last));
    XorWideBlock(destination, source, key, std::min(192, last));
    XorWideBlock(destination, source, key, std::min(224, last));
}

// Whether this processor has AVX2; the project's x86-64 baseline has SSE2
// only. Read once at start; a frame taken before that (from another static
// initializer) goes through the SSE2 form, which gives the same bytes.
bool DetectWide()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

const bool HasWide = DetectWide();
#endif

} // namespace

void FlashCryptStream::XorFrame(std::uint8_t* destination, const std::uint8_t* source, const std::uint8_t* key,
                                int count)
{
#ifdef TACTICS_XOR_WIDE
    if (HasWide && count >= WideFrameMin && count <= WideFrameMax) {
        XorFrameWide(destination, source, key, count);
        return;
    }
#endif
    XorRun(destination, source, key, count);
}

const std::uint8_t* FlashCryptStream::ExpandedKey(int count) const
{
    const auto& key = *Key;
    const int keyLength = static_cast<int>(key.size());
    // As long as this call needs, up to a fixed run: a one-frame send stream
    // expands no more than its own payload.
    const bool current = ExpandedKeyIsCurrent();
    if (!current || expandedSpan_ < std::min(count, ExpandedRun)) {
        const int wanted = ((std::min(count, ExpandedRun) + keyLength - 1) / keyLength) * keyLength;
        expandedSpan_ = std::max(wanted, current ? expandedSpan_ : 0);
        expanded_.resize(static_cast<std::size_t>(expandedSpan_ + keyLength));
        for (std::size_t i = 0; i < expanded_.size(); ++i)
            expanded_[i] = key[i % key.size()];
        expandedFrom_ = key;
        expandedKey_ = Key.get();
    }
    return expanded_.data();
}

void FlashCryptStream::Cipher(std::uint8_t* destination, const std::uint8_t* source, int regionIndex, int count) const
{
    const std::uint8_t* key = Key->data();
    const int keyLength = static_cast<int>(Key->size());
    int keyIndex = regionIndex < keyLength ? regionIndex : regionIndex % keyLength;
    if (keyLength <= LongestExpandedKey) {
        // Every run starts at the same key phase, since the span is a whole
        // number of keys.
        const std::uint8_t* expanded = ExpandedKey(count) + keyIndex;
        while (count > 0) {
            const int run = std::min(count, expandedSpan_);
            XorRun(destination, source, expanded, run);
            destination += run;
            source += run;
            count -= run;
        }
        return;
    }
    while (count > 0) {
        const int run = std::min(count, keyLength - keyIndex);
        XorRun(destination, source, key + keyIndex, run);
        destination += run;
        source += run;
        count -= run;
        keyIndex = 0;
    }
}

int FlashCryptStream::Read(std::uint8_t* destination, int count)
{
    if (count <= 0)
        return 0;
    if (position_ < offset_) {
        *destination++ = Flag;
        position_ = offset_;
        --count;
    }
    const int available = std::max(offset_ + length_ - position_, 0);
    const int amount = std::min(count, available);
    if (amount <= 0)
        return 0;
    if (Ciphers())
        Cipher(destination, buffer_ + position_, position_ - offset_, amount);
    else
        std::memcpy(destination, buffer_ + position_, static_cast<std::size_t>(amount));
    position_ += amount;
    return amount;
}

void FlashCryptStream::Write(const std::uint8_t* source, int count)
{
    if (count <= 0)
        return;
    if (position_ < offset_) {
        Flag = *source++;
        position_ = offset_;
        --count;
    }
    const int available = std::max(offset_ + length_ - position_, 0);
    const int amount = std::min(count, available);
    if (amount <= 0)
        return;
    std::uint8_t* target = buffer_ + position_;
    if (Ciphers())
        Cipher(target, source, position_ - offset_, amount);
    else
        std::memcpy(target, source, static_cast<std::size_t>(amount));
    position_ += amount;
}

int FlashCryptStream::ReadByte()
{
    if (position_ < offset_) {
        position_ = offset_;
        return Flag;
    }
    if (position_ >= offset_ + length_)
        return -1;
    std::uint8_t value = buffer_[position_];
    if (Ciphers())
        value = static_cast<std::uint8_t>(value ^ (*Key)[static_cast<std::size_t>(position_ - offset_) % Key->size()]);
    ++position_;
    return value;
}

void FlashCryptStream::WriteByte(std::uint8_t value)
{
    if (position_ < offset_) {
        Flag = value;
        position_ = offset_;
        return;
    }
    if (position_ >= offset_ + length_)
        return;
    if (Ciphers())
        value = static_cast<std::uint8_t>(value ^ (*Key)[static_cast<std::size_t>(position_ - offset_) % Key->size()]);
    buffer_[position_] = value;
    ++position_;
}

void FlashCryptStream::AdvanceKey()
{
    if (!Ciphers())
        return;
    const auto step = static_cast<std::uint8_t>(std::max(Position(), 0) & 0xFF);
    for (std::uint8_t& byte : *Key)
        byte = static_cast<std::uint8_t>(byte + step);
}

} // namespace game
