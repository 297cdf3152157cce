#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ProtectUtils.h"

namespace game {

// A 32-bit integer kept XORed with the process mask. Read and written as a
// plain int; the scrambled form never leaves this type.
//
// A default-made value holds 0, so no field can be read before it was given a
// first value (raw zero bits would read as the mask itself).
class PtInt32 {
public:
    PtInt32() : PtInt32(0) {}
    PtInt32(std::int32_t value) : value_(Encrypt(value)) {}

    operator std::int32_t() const { return Decrypt(); }
    std::int32_t Plain() const { return Decrypt(); }

    PtInt32& operator++()
    {
        value_ = Encrypt(static_cast<std::int32_t>(static_cast<std::uint32_t>(Decrypt()) + 1u));
        return *this;
    }
    PtInt32 operator++(int)
    {
        PtInt32 before = *this;
        ++*this;
        return before;
    }
    PtInt32& operator--()
    {
        value_ = Encrypt(static_cast<std::int32_t>(static_cast<std::uint32_t>(Decrypt()) - 1u));
        return *this;
    }
    PtInt32 operator--(int)
    {
        PtInt32 before = *this;
        --*this;
        return before;
    }

    // Both sides use the same mask, so the stored forms compare like the values.
    bool Equals(const PtInt32& other) const { return value_ == other.value_; }
    bool Equals(std::int32_t plain) const { return Decrypt() == plain; }
    // Any other type is never equal, as a 64-bit 5 is not a protected 5.
    template <class T>
    bool Equals(const T&) const
    {
        return false;
    }

    std::string ToString() const { return std::to_string(Decrypt()); }

private:
    static std::int32_t Encrypt(std::int32_t value) { return value ^ ProtectUtils::SharedKey(); }
    std::int32_t Decrypt() const { return value_ ^ ProtectUtils::SharedKey(); }

    std::int32_t value_;
};

} // namespace game

template <>
struct std::hash<game::PtInt32> {
    std::size_t operator()(const game::PtInt32& value) const noexcept { return std::hash<std::int32_t>()(value.Plain()); }
};
