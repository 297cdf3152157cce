/*
 * Checks how ManagerHero builds heroes and skins from their tables and how server messages change
 * them. The first tests work on the records directly: names, skin ownership, free use, page
 * counts, list orders and the rune slot mask. The later ones send whole messages through
 * PlayerApply::Heroes and follow the result from the message to the page limits, the module stamp
 * and the automatic loadout, which is held back until the equipment modules are complete.
 */
#include "player/equip/ManagerHero.h"

#include "player/equip/EquipApply.h"
#include "player/equip/HeroFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class ManagerHeroTest : public testing::HeroTest {
protected:
    static ManagerHero& heroes() { return ManagerHero::Instance(); }

    // Keeps the order of the list, so comparisons also check sorting. The entries must not be
    // null.
    static std::vector<int> Ids(const std::vector<SingleHero*>& list)
    {
        std::vector<int> ids;
        for (const SingleHero* hero : list)
            ids.push_back(hero->ID());
        return ids;
    }

    // The entry carries one slot limit per weapon page, each 12, and the mask 505, the lowest one
    // RuneSlotLimit keeps.
    static PlayerApply::HeroEntry Owned(int id, int weaponPages = 1, int runePages = 1, int wins = 0)
    {
        PlayerApply::HeroEntry entry;
        entry.id = id;
        entry.bought = true;
        entry.weaponPages = weaponPages;
        entry.runePages = runePages;
        entry.slotLimits.assign(static_cast<std::size_t>(weaponPages), 12);
        entry.runeSlotMask = 505;
        entry.wins = wins;
        return entry;
    }
};

TEST_F(ManagerHeroTest, HeroesAndSkinsComeFromTheirTables)
{
    // Skin 90 has no hero and 91 a negative place, the two ways a skin stays outside a hero's
    // numbered places. Hero 1 has places 0 and 2 but none at 1.
    LoadHeroes({HeroRow(1), HeroRow(3), HeroRow(7)},
               {SkinRow(10, 1, 0, "Alden"), SkinRow(12, 1, 2), SkinRow(70, 7, 0), SkinRow(90, 0, 0), SkinRow(91, 3, -1)});
    EXPECT_EQ(Ids({heroes().GetItem(1), heroes().GetItem(3), heroes().GetItem(7)}), (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(heroes().GetItem(2), nullptr);
    EXPECT_EQ(heroes().GetItem(1)->Name(), "Alden") << "the first skin names the hero";
    EXPECT_EQ(heroes().GetItem(3)->Name(), "Hero 3") << "no skin: the hero row's title";
    ASSERT_EQ(heroes().GetItem(1)->SkinList().size(), 2u);
    // The position in SkinList is not the place: skin 12 has place 2 but is the second entry.
    EXPECT_EQ(heroes().GetItem(1)->SkinList()[1]->ID(), 12);

    SingleSkin* loose = heroes().GetSkin(90);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Hero(), nullptr);
    // Without a hero the place becomes minus the id as well, although the row says 0.
    EXPECT_EQ(loose->IndexInHero(), -90);
    ASSERT_NE(heroes().GetSkin(91), nullptr);
    EXPECT_EQ(heroes().GetSkin(91)->IndexInHero(), -91) << "a negative place is minus the id";
    EXPECT_EQ(heroes().GetSkin(12)->Hero(), heroes().GetItem(1));
    EXPECT_EQ(heroes().GetSkin(12)->monID(), 0);
}

TEST_F(ManagerHeroTest, APlaceZeroSkinIsOwnedWithoutItsBit)
{
    LoadHeroes({HeroRow(1)}, {SkinRow(10, 1, 0), SkinRow(12, 1, 2)});
    ServerBitArray bits;
    // No bit is set at all, so skin 10 counts as bought by its place alone, while skin 12 needs
    // bit 12.
    heroes().SetSkinBuy(bits);
    EXPECT_TRUE(heroes().GetSkin(10)->isBought());
    EXPECT_FALSE(heroes().GetSkin(12)->isBought());
    bits.SetBit(12, true);
    heroes().SetSkinBuy(bits);
    EXPECT_TRUE(heroes().GetSkin(12)->isBought());
    // Clear takes away what the server granted; ownership by place 0 stays.
    heroes().Clear();
    EXPECT_TRUE(heroes().GetSkin(10)->isBought());
    EXPECT_FALSE(heroes().GetSkin(12)->isBought());
}

TEST_F(ManagerHeroTest, FreeUseStatesEnableTheirModesOnly)
{
    LoadHeroes({HeroRow(1)});
    SingleHero& hero = *heroes().GetItem(1);
    struct Case {
        std::uint8_t freeUse;
        bool enable, pvp, pve;
    };
    // The state works as two bits, 1 for PVP and 2 for PVE, so 3 enables both, and a non-zero
    // value makes the hero enabled.
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, true, false}, Case{2, true, false, true},
                          Case{3, true, true, true}}) {
        hero.isFreeUse = c.freeUse;
        EXPECT_EQ(hero.isEnable(), c.enable) << int(c.freeUse);
        EXPECT_EQ(hero.isEnablePVP(), c.pvp) << int(c.freeUse);
        EXPECT_EQ(hero.isEnablePVE(), c.pve) << int(c.freeUse);
    }
    // Buying enables both modes even with the free use state at 0.
    hero.isFreeUse = 0;
    hero.isBought = true;
    EXPECT_TRUE(hero.isEnablePVP() && hero.isEnablePVE());
}

TEST_F(ManagerHeroTest, PageCountsAddNumberedPagesAndDropTheLastOnes)
{
    LoadHeroes({HeroRow(1)});
    SingleHero& hero = *heroes().GetItem(1);
    hero.SetWeaponPageCount(1);
    hero.GetWeaponPage(0)->PageName = "Mine";
    // Growing keeps the pages already there, so "Mine" stays. New pages take index plus one as
    // their number, and indexes outside the count give null.
    hero.SetWeaponPageCount(3);
    ASSERT_EQ(hero.GetWeaponPageCount(), 3);
    EXPECT_EQ(hero.GetWeaponPage(0)->PageName, "Mine");
    EXPECT_EQ(hero.GetWeaponPage(1)->PageName, "Weapons 2");
    EXPECT_EQ(hero.GetWeaponPage(2)->PageName, "Weapons 3");
    EXPECT_EQ(hero.GetWeaponPage(3), nullptr);
    EXPECT_EQ(hero.GetWeaponPage(-1), nullptr);
    // Pages are dropped from the end, so page 0 keeps its name.
    hero.SetWeaponPageCount(1);
    EXPECT_EQ(hero.GetWeaponPageCount(), 1);
    EXPECT_EQ(hero.GetWeaponPage(0)->PageName, "Mine");
    hero.RunePageCount(2);
    EXPECT_EQ(hero.GetRunePage(1)->PageName, "Runes 2");

    hero.SetSummonSkill(0, 9);
    // There are two summon skills, at 0 and 1. Setting index 2 is ignored, and reading it gives 0.
    hero.SetSummonSkill(2, 15);
    EXPECT_EQ(hero.GetSummonSkill(0), 9);
    EXPECT_EQ(hero.GetSummonSkill(1), 0);
    EXPECT_EQ(hero.GetSummonSkill(2), 0);
}

TEST_F(ManagerHeroTest, SortOrdersListComingHeroesOnlyWhenAsked)
{
    // Hero 2 with sort 0 is in none of the lists. Hero 3 with sort 50 appears only when the last
    // argument is true.
    LoadHeroes({HeroRow(1, 3), HeroRow(2, 0), HeroRow(3, 50), HeroRow(4, 1), HeroRow(5, 2)});
    EXPECT_EQ(Ids(heroes().GetSortHeros(0, false, false)), (std::vector<int>{1, 4, 5})) << "id order, sorts 1 to 49";
    EXPECT_EQ(Ids(heroes().GetSortHeros(0, false, true)), (std::vector<int>{4, 5, 1, 3})) << "sort order, 50 included";
    // The first argument is a hero to leave out, here 4; with 0, as above, nobody is left out.
    EXPECT_EQ(Ids(heroes().GetSortHeros(4, false, true)), (std::vector<int>{5, 1, 3}));
}

TEST_F(ManagerHeroTest, TheBuyOrderIsDealtFromTheMiddleOutwards)
{
    // Sorted by the keys as A = 1, B = 2, C = 3, D = 4, E = 5: the dealt
    // order is D, B, A, C, E.
    LoadHeroes({HeroRow(1, 5), HeroRow(2, 4), HeroRow(3, 3), HeroRow(4, 2), HeroRow(5, 1)});
    // The Sort values run against the expected keys, so the result shows that ownership and wins
    // decide.
    heroes().GetItem(3)->isBought = true;
    heroes().GetItem(4)->isBought = true;
    heroes().GetItem(5)->isBought = true;
    heroes().GetItem(4)->wins = 5;
    heroes().GetItem(5)->wins = 9;
    heroes().GetItem(1)->wins = 2; // not bought: fewer wins first among those
    heroes().GetItem(2)->wins = 7;
    // Heroes not bought come first, by wins: 1 with 2 wins, then 2 with 7. The bought ones follow:
    // 3 with 0, 4 with 5, 5 with 9. The first takes the middle and the others go in turn to the
    // front and the back: 1, then 2 1, then 2 1 3, then 4 2 1 3, then 4 2 1 3 5.
    EXPECT_EQ(Ids(heroes().GetSortHeros(0, true, false)), (std::vector<int>{4, 2, 1, 3, 5}));
}

TEST_F(ManagerHeroTest, ByWinsListsTheEnabledHeroesMostWinsFirst)
{
    LoadHeroes({HeroRow(1), HeroRow(2), HeroRow(3)});
    heroes().GetItem(1)->isBought = true;
    heroes().GetItem(1)->wins = 3;
    heroes().GetItem(2)->isFreeUse = 2;
    heroes().GetItem(2)->wins = 8;
    // Hero 3 has the most wins but is neither bought nor free, so it is left out. Hero 2 is free
    // in one mode only, and that is enough.
    heroes().GetItem(3)->wins = 20;
    EXPECT_EQ(Ids(heroes().GetSortHerosByWins()), (std::vector<int>{2, 1}));
}

TEST_F(ManagerHeroTest, TheRuneSlotMaskIsClampedAndPriced)
{
    // The mask is held between 505 and 8191 as a number, not bit by bit: 600 is 512 + 64 + 16 + 8
    // and stays as it is, although it lacks bit 0, which 505 has.
    heroes().RuneSlotLimit(0);
    EXPECT_EQ(heroes().RuneSlotLimit(), 505);
    heroes().RuneSlotLimit(9000);
    EXPECT_EQ(heroes().RuneSlotLimit(), 8191);
    heroes().RuneSlotLimit(600);
    EXPECT_EQ(heroes().RuneSlotLimit(), 600);
    heroes().RuneSlotLimit(505);
    // 505 is 256 + 128 + 64 + 32 + 16 + 8 + 1, so slots 0 and 3 to 8 are open and 1, 2 and 9 are
    // closed. Slots outside 0 to 12, such as -1 and 40, are refused whatever the mask.
    for (int slot : {0, 3, 8})
        EXPECT_TRUE(heroes().CheckSlotLimit(slot)) << slot;
    for (int slot : {-1, 1, 2, 9, 12, 13, 40})
        EXPECT_FALSE(heroes().CheckSlotLimit(slot)) << slot;
    // 8191 sets the 13 bits 0 to 12, so 12 is the highest slot that can be open.
    heroes().RuneSlotLimit(8191);
    EXPECT_TRUE(heroes().CheckSlotLimit(12));
    EXPECT_FALSE(heroes().CheckSlotLimit(13));
}

TEST_F(ManagerHeroTest, TheHeroMessageSkipsAnUnknownHeroAndStillStamps)
{
    LoadHeroes({HeroRow(1), HeroRow(2)}, {SkinRow(10, 1, 0), SkinRow(12, 1, 1)});
    PlayerApply::HeroEntry skins;
    // An entry with this id describes no hero; it carries the bits of the bought skins.
    skins.id = ManagerHero::SUB_TYPE_SKIN;
    skins.skins.SetBit(12, true);
    PlayerApply::HeroEntry third = Owned(2, 2, 1, 4);
    third.slotLimits = {20, 5};
    third.freeRank = 2;
    // The unknown hero 99 stands second, so the skin entry and hero 2 behind it show that the loop
    // goes on after the error.
    std::vector<PlayerApply::HeroEntry> entries{Owned(1, 1, 1, 9), Owned(99), skins, third};

    testing_support::LogCapture log;
    // Hero 1 has 9 wins and hero 2 has 4. The return value is the chosen hero's id, or 0 when
    // nothing is chosen.
    EXPECT_EQ(PlayerApply::Heroes(entries), 1) << "the first message chooses the hero with the most wins";
    ASSERT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Error)[0].find("Here Data is Null!!! => 99"), std::string::npos);
    EXPECT_TRUE(heroes().GetSkin(12)->isBought()) << "records after the unknown hero still apply";
    SingleHero& two = *heroes().GetItem(2);
    EXPECT_TRUE(two.isBought);
    EXPECT_EQ(two.wins, 4);
    ASSERT_EQ(two.GetWeaponPageCount(), 2);
    EXPECT_EQ(two.GetWeaponPage(0)->SlotLimit(), 12) << "20 is stored as 12";
    EXPECT_EQ(two.GetWeaponPage(1)->SlotLimit(), 5);
    EXPECT_EQ(heroes().RuneSlotLimit(), 505);
    EXPECT_EQ(heroes().HeroFreeRank, 2);
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Hero, 0));
    EXPECT_TRUE(two.isLoaded());
    EXPECT_TRUE(two.isNeedAutoEquip()) << "no stored record";

    EXPECT_EQ(PlayerApply::Heroes(std::vector<PlayerApply::HeroEntry>{Owned(1)}), 0) << "only the first chooses";
    PlayerApply::HeroEntry removed;
    removed.id = 2;
    removed.removed = true;
    PlayerApply::Heroes(std::vector<PlayerApply::HeroEntry>{removed});
    // A removal takes the ownership and the pages but leaves the hero's record in the manager.
    EXPECT_FALSE(two.isBought);
    EXPECT_EQ(two.GetWeaponPageCount(), 0);
}

TEST_F(ManagerHeroTest, AutoEquipWaitsForEveryEquipmentModule)
{
    LoadHeroes({HeroRow(1)});
    PlayerApply::Heroes(std::vector<PlayerApply::HeroEntry>{Owned(1)});
    SingleHero& hero = *heroes().GetItem(1);
    ASSERT_TRUE(hero.isNeedAutoEquip());
    // The hero message has already stamped its own module, so Rune is the one missing from the
    // set.
    TouchEquipModules(eServerModule::Weapon | eServerModule::Skill | eServerModule::SyncData);
    heroes().AutoEquip();
    EXPECT_TRUE(hero.isNeedAutoEquip()) << "the rune module has not arrived";
    EXPECT_EQ(hero.GetSummonSkill(0), 0);
    // Even an empty rune list counts as arrival: it stamps the module and starts the waiting
    // automatic loadout without another call to AutoEquip.
    PlayerApply::Runes(std::vector<PlayerApply::EquipCount>{});
    EXPECT_FALSE(hero.isNeedAutoEquip()) << "the rune message completes the set";
    EXPECT_EQ(hero.GetSummonSkill(0), 9);
    EXPECT_EQ(hero.GetSummonSkill(1), 15);
}

TEST_F(ManagerHeroTest, AWeaponIsFoundByItsHerosName)
{
    LoadHeroes({HeroRow(1)}, {SkinRow(10, 1, 0, "Alden")});
    WeaponGameData bound = Weapon(3010, 4);
    // The term "Ald" is in no weapon row; it can match only through this link to hero 1, whose
    // first skin is named Alden.
    bound.Hero = 1;
    LoadWeapons({Weapon(3001), bound});
    const std::vector<std::string> terms{"Ald"};
    // Item 3012 has no row of its own in this test; it exists beside 3010 and still answers to the
    // hero's name.
    EXPECT_TRUE(ManagerWeapon::Instance().GetItem(3012)->IsMatch(terms));
    EXPECT_FALSE(ManagerWeapon::Instance().GetItem(3001)->IsMatch(terms));
}

} // namespace
} // namespace game
