#pragma once

namespace engine {

// Bit flags kept in plain ints (status bits, template switches).
struct BitwiseFlagHelper {
    BitwiseFlagHelper() = delete;

    // Every bit of `flag` is set in `value`; a flag of 0 is always set.
    static constexpr bool HasFlag(int value, int flag) { return (value & flag) == flag; }
    static constexpr int SetFlag(int value, int flag) { return value | flag; }
    static constexpr int UnsetFlag(int value, int flag) { return value & ~flag; }
};

} // namespace engine
