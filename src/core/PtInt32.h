#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "core/ProtectUtils.h"

namespace game {

// An integer kept XORed with the process mask (cut to the integer's width, so
// a byte uses the mask's lowest byte). Read and written as the plain integer;
// the scrambled form never leaves this type. Counting wraps in the integer's
// width.
//
// A default-made value holds 0, so no field can be read before it was given a
// first value (raw zero bits would read as the mask itself).
template <class T>
    requires std::is_integral_v<T>
class ProtectedInteger {
public:
    ProtectedInteger() : ProtectedInteger(T{0}) {}
    ProtectedInteger(T value) : value_(Encrypt(value)) {}

    operator T() const { return Decrypt(); }
    T Plain() const { return Decrypt(); }

    ProtectedInteger& operator++()
    {
        value_ = Encrypt(Wrap(1));
        return *this;
    }
    ProtectedInteger operator++(int)
    {
        ProtectedInteger before = *this;
        ++*this;
        return before;
    }
    ProtectedInteger& operator--()
    {
        value_ = Encrypt(Wrap(-1));
        return *this;
    }
    ProtectedInteger operator--(int)
    {
        ProtectedInteger before = *this;
        --*this;
        return before;
    }

    // Both sides use the same mask, so the stored forms compare like the values.
    bool Equals(const ProtectedInteger& other) const { return value_ == other.value_; }
    bool Equals(T plain) const { return Decrypt() == plain; }
    // Any other type is never equal, as a 64-bit 5 is not a protected 5.
    template <class Other>
    bool Equals(const Other&) const
    {
        return false;
    }

    std::string ToString() const { return std::to_string(Decrypt()); }

private:
    using Bits = std::make_unsigned_t<T>;
    static T Key() { return static_cast<T>(static_cast<Bits>(static_cast<std::uint32_t>(ProtectUtils::SharedKey()))); }
    static T Encrypt(T value) { return static_cast<T>(value ^ Key()); }
    T Decrypt() const { return static_cast<T>(value_ ^ Key()); }
    T Wrap(int step) const { return static_cast<T>(static_cast<Bits>(static_cast<Bits>(Decrypt()) + static_cast<Bits>(step))); }

    T value_;
};

using PtInt32 = ProtectedInteger<std::int32_t>;
using PtUInt8 = ProtectedInteger<std::uint8_t>;

} // namespace game

template <class T>
struct std::hash<game::ProtectedInteger<T>> {
    std::size_t operator()(const game::ProtectedInteger<T>& value) const noexcept { return std::hash<T>()(value.Plain()); }
};
