#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ProtectUtils.h"

namespace game {

// A truth value kept as one of two byte codes XORed with the lowest byte of
// the process mask. Any byte but the true code reads as false. A default-made
// value holds false.
class PtBool {
public:
    PtBool() : PtBool(false) {}
    PtBool(bool value) : value_(Encrypt(value)) {}

    operator bool() const { return Decrypt(); }
    bool Plain() const { return Decrypt(); }

    bool Equals(const PtBool& other) const { return value_ == other.value_; }
    bool Equals(bool plain) const { return Decrypt() == plain; }
    template <class T>
    bool Equals(const T&) const
    {
        return false;
    }

    std::string ToString() const { return Decrypt() ? "True" : "False"; }

    static constexpr std::uint8_t TrueCode = 0xA5;
    static constexpr std::uint8_t FalseCode = 0x5A;

private:
    static std::uint8_t Encrypt(bool value)
    {
        return static_cast<std::uint8_t>((value ? TrueCode : FalseCode) ^ ProtectUtils::SharedKeyLowByte());
    }
    bool Decrypt() const { return static_cast<std::uint8_t>(value_ ^ ProtectUtils::SharedKeyLowByte()) == TrueCode; }

    std::uint8_t value_;
};

} // namespace game

template <>
struct std::hash<game::PtBool> {
    std::size_t operator()(const game::PtBool& value) const noexcept { return std::hash<bool>()(value.Plain()); }
};
