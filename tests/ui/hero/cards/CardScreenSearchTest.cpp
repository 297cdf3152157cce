// The card screens' search: switches as masks, the record test with the
// search words, the magnifier's look and the last page index.

#include "ui/hero/cards/CardScreenSearch.h"

#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "support/DesignSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using Search = CardScreenSearch;
using W = EnumSearchWeaponFlags;
using R = EnumSearchRuneFlags;

// Switch numbers are bit positions in a selection, so Bit(1) | Bit(4) is 18. The one is widened to
// 64 bits before the shift, as a plain int could not hold the higher positions.
constexpr std::uint64_t Bit(int i) { return std::uint64_t{1} << i; }

class CardScreenSearchTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. That is enough because the tests only read the managers'
    // records and never change them.
    static void SetUpTestSuite()
    {
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
    }

    // The weapons (base ids only) the weapon screens list for a selection and a text.
    static std::vector<int> Weapons(std::uint64_t flags, const std::string& text)
    {
        // The text is split once, outside the loop, and the same words are tested against each
        // weapon.
        const std::vector<std::string> words = Search::Words(text);
        std::vector<int> ids;
        for (const SingleWeapon& weapon : ManagerWeapon::Instance().GetItems())
            if (weapon.PrefixIDGiven() == 0 && Search::WeaponListed(weapon, Search::WeaponMask(flags), words))
                ids.push_back(weapon.ID());
        return ids;
    }
    // Only runes with ids up to 9 are collected, so the expected lists stay the same whatever
    // runes the design data has above that.
    static std::vector<int> Runes(std::uint64_t flags, const std::string& text = "")
    {
        const std::vector<std::string> words = Search::Words(text);
        std::vector<int> ids;
        for (const SingleRune& rune : ManagerRune::Instance().GetItems())
            if (rune.ID() <= 9 && Search::RuneListed(rune, Search::RuneMask(flags), words))
                ids.push_back(rune.ID());
        return ids;
    }
};

TEST_F(CardScreenSearchTest, ARaritySwitchReplacesTheOtherRarityAndAClickOnTheSelectedOneLeavesNone)
{
    // Rarity 1 selected with an attack switch, then rarity 2 clicked.
    const std::uint64_t clicked = Bit(1) | Bit(2) | Bit(4);
    EXPECT_EQ(Search::AfterSwitchClick(2, clicked), Bit(2) | Bit(4));
    // The click has already switched bit 2 off here, and the function must not put it back.
    EXPECT_EQ(Search::AfterSwitchClick(2, Bit(4)), Bit(4)) << "the selected rarity clicked again";
    EXPECT_EQ(Search::AfterSwitchClick(8, Bit(1) | Bit(4) | Bit(8)), Bit(1) | Bit(4) | Bit(8))
        << "bonus switches combine";
}

TEST_F(CardScreenSearchTest, WeaponSwitchesAskForEveryBonusTheyNameAndTheWordsForAMatchEach)
{
    // Two switches give one mask with both flags in it, and a weapon passes only if it has both.
    // The weapon with attack damage alone therefore fails two lines below.
    EXPECT_EQ(Search::WeaponMask(Bit(4) | Bit(8)), W::vAttackDamage | W::vMagicDamage);
    EXPECT_TRUE(Search::WeaponPasses(W::zRare | W::vAttackDamage | W::vMagicDamage, W::vAttackDamage | W::vMagicDamage));
    EXPECT_FALSE(Search::WeaponPasses(W::zRare | W::vAttackDamage, W::vAttackDamage | W::vMagicDamage));
    EXPECT_EQ(Search::WeaponMask(Bit(14) | Bit(16)), W::vMoveSpeed | W::vMp);

    // The ids here and below are those of the built design data, so a change to the weapon tables
    // can change these lists without any change to the search.
    EXPECT_EQ(Weapons(Bit(1) | Bit(4), ""), (std::vector<int>{5013, 5022})) << "rare with attack damage";
    EXPECT_EQ(Weapons(Bit(4) | Bit(8), ""), std::vector<int>{}) << "no weapon has both";
    // Leading and repeated spaces yield no empty words: this text gives just the two words Knight
    // and Blade.
    EXPECT_EQ(Weapons(0, "  Knight   Blade "), std::vector<int>{5013});
    EXPECT_EQ(Weapons(0, "Knight Wand"), std::vector<int>{}) << "every word must match";
    // A word that starts with a comparison sign is tested against the price instead of the name.
    EXPECT_EQ(Weapons(Bit(0), "<310"), (std::vector<int>{5001, 5051, 7001, 7002, 7014})) << "a price test";
}

TEST_F(CardScreenSearchTest, ARuneSwitchFindsTheFlatOrThePercentFormAndABonusWithoutPercentOnlyTheFlat)
{
    // 1: flat attack damage; 6: percent attack damage; 8: flat life steal and recovery.
    EXPECT_EQ(Runes(Bit(4)), (std::vector<int>{1, 6}));
    EXPECT_EQ(Runes(Bit(7)), std::vector<int>{8});
    // A rune switch yields a pair of masks, flat first and percent second. Life steal has no
    // percent form, so the second is eAll instead of a bonus flag.
    EXPECT_EQ(Search::RuneMask(Bit(7)), (Search::RuneMasks{R::vLifeSteal, R::eAll}));
    // Switch 4 alone finds runes 1 and 6 and switch 7 alone finds rune 8; the two results share no
    // rune, so the combination is empty.
    EXPECT_EQ(Runes(Bit(4) | Bit(7)), std::vector<int>{}) << "flat attack damage and flat life steal together";
    EXPECT_EQ(Runes(Bit(1) | Bit(4)), std::vector<int>{6}) << "rare, in either form";
    EXPECT_EQ(Runes(0, "Rune Might"), (std::vector<int>{1, 6}));
    // The nine comes from the id limit in Runes, not from the size of the whole catalogue.
    EXPECT_EQ(Runes(0).size(), 9u) << "nothing selected lists every rune";
}

TEST_F(CardScreenSearchTest, TheMagnifierTellsOfFiltersTheCompactRowDoesNotShow)
{
    EXPECT_FALSE(Search::IsFilteredSwitchHidden(Bit(0) | Bit(3), Search::WeaponSwitches, ""));
    // The same bit 16 counts as hidden or shown depending on the switch list passed in, so each
    // screen must pass its own.
    EXPECT_TRUE(Search::IsFilteredSwitchHidden(Bit(16), Search::WeaponSwitches, ""));
    EXPECT_FALSE(Search::IsFilteredSwitchHidden(Bit(16), Search::RuneSwitches, "")) << "the rune screens have 16";
    EXPECT_TRUE(Search::IsFilteredSwitchHidden(0, Search::RuneSwitches, "might")) << "a search text alone";

    // Of the three combinations checked, only the first, false then true, sets the look's last
    // member. Each combination has its own pair of sprites.
    EXPECT_EQ(Search::Magnifier(false, true), (Search::MagnifierLook{"magnifier -5", "magnifier -6", true}));
    EXPECT_EQ(Search::Magnifier(true, true), (Search::MagnifierLook{"magnifier -3", "magnifier -4", false}));
    EXPECT_EQ(Search::Magnifier(false, false), (Search::MagnifierLook{"magnifier -1", "magnifier -2", false}));
}

TEST_F(CardScreenSearchTest, TheLastPageIndexOfTheWeaponAndTheRuneScreens)
{
    struct Case {
        int count;
        int weaponLast;
        int runeLast;
    };
    // The rune screens' count of n / P (1 when empty) leaves an empty last
    // page at every multiple of P; kept as the screens have it.
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{15, 0, 0}, Case{16, 0, 1}, Case{17, 1, 1}, Case{32, 1, 2}}) {
        // All cases share the same two expectations, so the trace is what tells which count
        // failed.
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Search::WeaponLastPage(c.count, 16), c.weaponLast);
        EXPECT_EQ(Search::RuneLastPage(c.count, 16), c.runeLast);
    }
}

} // namespace
} // namespace game::testing
