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

bool FlashCryptStream::Ciphers() const
{
    return Key && !Key->empty() && (Flag & 1) != 0;
}

void FlashCryptStream::Cipher(std::uint8_t* bytes, int regionIndex, int count) const
{
    const std::uint8_t* key = Key->data();
    const int keyLength = static_cast<int>(Key->size());
    int keyIndex = regionIndex % keyLength;
    // Whole runs of the key at a time keep the inner loop free of the wrap,
    // so the compiler can vectorise it.
    while (count > 0) {
        const int run = std::min(count, keyLength - keyIndex);
        for (int i = 0; i < run; ++i)
            bytes[i] ^= key[keyIndex + i];
        bytes += run;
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
    std::memcpy(destination, buffer_ + position_, static_cast<std::size_t>(amount));
    if (Ciphers())
        Cipher(destination, position_ - offset_, amount);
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
    std::memcpy(target, source, static_cast<std::size_t>(amount));
    if (Ciphers())
        Cipher(target, position_ - offset_, amount);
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
        Cipher(&value, position_ - offset_, 1);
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
        Cipher(&value, position_ - offset_, 1);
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
