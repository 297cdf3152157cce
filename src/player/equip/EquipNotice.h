#pragma once

#include <cstdint>

namespace game {

// The kinds of the unique-item notice (request 65: i32 kind, i32 id), which
// tells the server that the player revealed a unique weapon or rune.
enum class eUniqueNoticeKind : std::int32_t {
    HeroWeapon = 1, // a unique weapon bound to a hero
    FreeWeapon = 2, // a unique weapon for any hero
    Rune = 3,       // a unique rune
};

inline constexpr int UNIQUE_NOTICE_REQUEST = 65;

// Sends request 65 through the player data's sender.
void SendUniqueNotice(eUniqueNoticeKind kind, std::int32_t id);

// The flag of a stat bit p + 3 named by a design parameter p: bits 0 to 31
// only, so that a parameter past 28 or below -3 names none instead of
// shifting out of range.
inline constexpr std::uint32_t ParameterBit(std::int32_t p)
{
    const std::int64_t bit = static_cast<std::int64_t>(p) + 3;
    return bit >= 0 && bit < 32 ? (1u << bit) : 0u;
}

} // namespace game
