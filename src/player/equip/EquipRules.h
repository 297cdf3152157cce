#pragma once

#include <cstdint>
#include <span>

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

// The rarity bit of both search flag sets: rarity 2, 3, 4 give 2, 4, 8,
// any other 1.
inline constexpr std::uint32_t RarityBit(std::int32_t rarity)
{
    return rarity == 2 ? 2u : rarity == 3 ? 4u : rarity == 4 ? 8u : 1u;
}

// The score of the flags against a case's priority list of parameters: the
// mean 1-based position of the listed stats the flags have; `NO_FIT` when a
// flag lies outside `allowed` and the list's bits, or none is listed.
inline constexpr float NO_FIT_SCORE = 2147483648.0f;
float ParameterScore(std::span<const std::int32_t> parameters, std::uint32_t flags, std::uint32_t allowed);

} // namespace game
