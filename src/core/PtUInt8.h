/*
 * Holds a byte in masked form and hands it out as the plain number. Writes go through Encrypt and
 * reads through Decrypt, both using the mask byte current at that moment, so a mask renewal that
 * changes this byte makes older objects decode to other numbers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ProtectUtils.h"

namespace game {

// A byte kept XORed with the lowest byte of the process mask; wraps in 8 bits.
// A default-made value holds 0.
class PtUInt8 {
public:
    PtUInt8() : PtUInt8(0) {}
    PtUInt8(std::uint8_t value) : value_(Encrypt(value)) {}

    operator std::uint8_t() const { return Decrypt(); }
    std::uint8_t Plain() const { return Decrypt(); }

    PtUInt8& operator++()
    {
        value_ = Encrypt(static_cast<std::uint8_t>(Decrypt() + 1));
        return *this;
    }
    PtUInt8 operator++(int)
    {
        PtUInt8 before = *this;
        ++*this;
        return before;
    }
    PtUInt8& operator--()
    {
        value_ = Encrypt(static_cast<std::uint8_t>(Decrypt() - 1));
        return *this;
    }
    PtUInt8 operator--(int)
    {
        PtUInt8 before = *this;
        --*this;
        return before;
    }

    bool Equals(const PtUInt8& other) const { return value_ == other.value_; }
    bool Equals(std::uint8_t plain) const { return Decrypt() == plain; }
    // A plain int matches this overload exactly, so Equals(5) is false even when the value is 5;
    // pass a std::uint8_t to compare numbers.
    template <class T>
    bool Equals(const T&) const
    {
        return false;
    }

    std::string ToString() const { return std::to_string(Decrypt()); }

private:
    // With the initial mask byte 0x3D, 5 is stored as 0x38, and Decrypt turns 0x38 back into 5.
    static std::uint8_t Encrypt(std::uint8_t value) { return value ^ ProtectUtils::SharedKeyLowByte(); }
    std::uint8_t Decrypt() const { return value_ ^ ProtectUtils::SharedKeyLowByte(); }

    std::uint8_t value_;
};

} // namespace game

template <>
struct std::hash<game::PtUInt8> {
    std::size_t operator()(const game::PtUInt8& value) const noexcept { return std::hash<std::uint8_t>()(value.Plain()); }
};
