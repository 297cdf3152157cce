#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SingleRuneBase;
class SingleWeaponBase;

// The search of the card screens (the weapon and rune inventories and the
// page editors): their filter switches as search masks, the record test with
// the search words, the magnifier's look and the page arithmetic. Both
// filters of a screen number their switches alike, so one selection mask
// describes either.
class CardScreenSearch {
public:
    static constexpr int RaritySwitches = 4;
    static constexpr int WeaponSwitches = 17;
    static constexpr int RuneSwitches = 16;

    // The rune screens find a bonus in its flat or in its percent form.
    struct RuneMasks {
        std::uint32_t flat = 0;
        std::uint32_t percent = 0;
        bool operator==(const RuneMasks&) const = default;
    };

    // The magnifier's sprites and whether the hidden-filter tip shows.
    struct MagnifierLook {
        std::string_view normal;
        std::string_view pressed;
        bool hiddenTip = false;
        bool operator==(const MagnifierLook&) const = default;
    };

    // A click on switch `index` left the selection `flags`: a rarity switch
    // just selected replaces any other rarity, one just cleared leaves none.
    static std::uint64_t AfterSwitchClick(int index, std::uint64_t flags);

    static std::uint32_t WeaponMask(std::uint64_t flags);
    static RuneMasks RuneMask(std::uint64_t flags);

    // A weapon holds every flag of the mask (mask 0: every weapon).
    static bool WeaponPasses(std::uint32_t abilityFlag, std::uint32_t mask);
    // A rune holds every flag of the flat mask, or of a percent mask that is
    // not 0 (flat mask 0: every rune).
    static bool RunePasses(std::uint32_t abilityFlag, const RuneMasks& masks);

    // The search text's words: split at white space, empty pieces dropped.
    static std::vector<std::string> Words(std::string_view text);

    static bool WeaponListed(const SingleWeaponBase& weapon, std::uint32_t mask, std::span<const std::string> words);
    static bool RuneListed(const SingleRuneBase& rune, const RuneMasks& masks, std::span<const std::string> words);

    // A switch beyond the rarities is selected or a search text is typed:
    // filters are in force that the compact row does not show.
    static bool IsFilteredSwitchHidden(std::uint64_t flags, int switchCount, std::string_view text);
    static MagnifierLook Magnifier(bool popupOpen, bool filteredSwitchHidden);

    // The last page index of n entries at `perPage` a page: the weapon
    // screens' (n - 1) / P, 0 when empty; the rune screens' n / P, 1 when
    // empty, which leaves a trailing empty page when n is a multiple of P.
    static int WeaponLastPage(int count, int perPage);
    static int RuneLastPage(int count, int perPage);
};

} // namespace game
