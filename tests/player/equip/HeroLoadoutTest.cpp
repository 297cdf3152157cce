/*
 * Checks how a hero's loadout is written to bytes, kept under the hero's key and read back. Tests
 * set up pages on a hero, call Save, and then either compare the stored bytes or Clear the hero,
 * rebuild its pages and Load. Hand-made records go in through Store or straight into
 * HeroLoadoutRecord::Read, which covers cut, oversized and unfitting data. A record that cannot be
 * read whole ends in a request for an automatic loadout, and that path is followed through to the
 * stored result.
 */
#include "player/equip/HeroLoadoutRecord.h"

#include "core/SyncValueSystem.h"
#include "design/SkillDataPacket.h"
#include "player/equip/EquipApply.h"
#include "player/equip/HeroFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

class HeroLoadoutTest : public testing::HeroTest {
protected:
    // Two skins per hero make 0 and 1 the valid skin indexes. Skills 4, 9 and 15 are the ones a
    // record may name here; the case with skill 99 relies on that id having no row.
    HeroLoadoutTest()
    {
        // Two skins each, and the summon skills a record names.
        LoadHeroes({HeroRow(1, 1, 1), HeroRow(2, 1, 1)},
                   {SkinRow(11, 1, 0), SkinRow(12, 1, 1), SkinRow(21, 2, 0), SkinRow(22, 2, 1)});
        std::vector<SkillGameData> skills;
        for (int id : {4, 9, 15}) {
            SkillGameData row;
            row.id = id;
            skills.push_back(row);
        }
        Install<SkillDataPacket>(skills);
        UnlockRuneSlots();
    }

    static SingleHero& Hero(int id = 1) { return *ManagerHero::Instance().GetItem(id); }

    // Marks the hero as bought because Save writes nothing for a hero that is neither bought nor
    // free. Tests call this again after hero.Clear(), since a record is applied only to pages that
    // exist.
    static void Pages(SingleHero& hero, int weaponPages, int runePages)
    {
        hero.isBought = true;
        hero.SetWeaponPageCount(weaponPages);
        hero.RunePageCount(runePages);
    }
    // Puts raw bytes under the hero's key without going through Save, so a test can store a record
    // that Save would not write.
    static void Store(int heroID, const Bytes& bytes) { SyncValueSystem::SetHeroEquip(heroID, bytes, static_cast<int>(bytes.size())); }
    // A missing record comes back as an empty vector, which is how tests check that nothing was
    // stored.
    static Bytes Stored(int heroID) { return SyncValueSystem::GetHeroEquip(heroID).value_or(Bytes{}); }

    // The record of the worked example: skills 9 and 15, a weapon page "Ab"
    // holding weapon 101 twice, an empty unnamed rune page, all in use at 0.
    static Bytes Example()
    {
        // Byte 0 counts the skills, whose ids take four bytes each, low byte first, at 1 and 5.
        // Byte 9 counts the weapon pages, 10 is the name length, 11 and 12 the name, 13 the weapon
        // count, and 14 to 21 hold 0x65 = 101 twice. Byte 22 counts the rune pages, 23 is the
        // empty name's length and 24 the slot count, 0x0D = 13.
        Bytes bytes{0x02, 0x09, 0, 0, 0, 0x0F, 0, 0, 0, 0x01, 0x02, 0x41, 0x62, 0x02, 0x65, 0, 0, 0, 0x65, 0, 0, 0, 0x01, 0x00, 0x0D};
        // 13 rune slots of four bytes each make 52 zero bytes, which brings the record to 77.
        bytes.insert(bytes.end(), 52, 0);
        // Bytes 77, 78 and 79 are the weapon page, rune page and skin in use; the unfit cases
        // below change them by these offsets.
        bytes.insert(bytes.end(), {0, 0, 0});
        return bytes;
    }
    static void RuneRows()
    {
        RunesGameData a;
        a.id = 1;
        a.Rarity = 1;
        a.Cost = 1;
        a.vHp = 10;
        // The second row starts as a copy, so vHp has to be set back to 0 to leave it with the
        // shield stat alone.
        RunesGameData b = a;
        b.id = 2;
        b.vHp = 0;
        b.vShield = 3;
        Install<RunesDataPacket>(std::vector<RunesGameData>{a, b});
        ManagerRune::Instance().Reload();
    }
};

TEST_F(HeroLoadoutTest, TheWorkedExampleIsItsEightyBytesInBase64UnderTheHerosKey)
{
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    hero.SetSummonSkill(0, 9);
    hero.SetSummonSkill(1, 15);
    hero.GetWeaponPage(0)->PageName = "Ab";
    hero.GetWeaponPage(0)->EquipList = {101, 101};
    hero.GetRunePage(0)->PageName = "";
    hero.Save();
    const Bytes stored = Stored(1);
    EXPECT_EQ(stored.size(), 80u);
    EXPECT_EQ(stored, Example());
    const std::string text = store->GetString("VyrConf_HeroEquip_1");
    // Base64 turns each started group of 3 bytes into 4 characters: 80 bytes are 27 groups, so 108
    // characters.
    EXPECT_EQ(text.size(), 108u);
    // The upload bit of a hero's loadout is its id plus 256, here 257.
    EXPECT_TRUE(SyncValueSystem::DirtyBits().GetBit(1 + 256)) << "marked for upload";
    // Saving also counts as loading, so a later Load(false) leaves the hero as it is.
    EXPECT_TRUE(hero.isLoaded());
}

TEST_F(HeroLoadoutTest, PagesRoundTrip)
{
    LoadWeapons({Weapon(101), Weapon(102), Weapon(103)});
    RuneRows();
    SingleHero& hero = Hero();
    Pages(hero, 3, 2);
    hero.GetWeaponPage(0)->EquipList = {101, 102};
    hero.GetWeaponPage(1)->PageName = "Second";
    // The repeated 103 shows that order and duplicates survive the trip.
    hero.GetWeaponPage(2)->EquipList = {103, 101, 103};
    ASSERT_TRUE(hero.GetRunePage(0)->SetRuneID(3, 1));
    // Slot 12 is the last of the 13 slots.
    ASSERT_TRUE(hero.GetRunePage(1)->SetRuneID(12, 2));
    hero.GetRunePage(1)->PageName = "Runes";
    hero.UseWeaponPage = 2;
    hero.UseRunePage = 1;
    hero.UseSkinIndex = 1;
    hero.Save();

    SingleHero& other = Hero(2);
    Pages(other, 3, 2);
    // Hero 2 reads the bytes of hero 1, so the values compared below can only come from the
    // record.
    Store(2, Stored(1));
    other.Load(false);
    EXPECT_FALSE(other.isNeedAutoEquip());
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(other.GetWeaponPage(page)->EquipList, hero.GetWeaponPage(page)->EquipList) << page;
        EXPECT_EQ(other.GetWeaponPage(page)->PageName, hero.GetWeaponPage(page)->PageName) << page;
    }
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(other.GetRunePage(page)->equipRuneID(), hero.GetRunePage(page)->equipRuneID()) << page;
        EXPECT_EQ(other.GetRunePage(page)->PageName, hero.GetRunePage(page)->PageName) << page;
    }
    EXPECT_EQ(other.UseWeaponPage, 2);
    EXPECT_EQ(other.UseRunePage, 1);
    EXPECT_EQ(other.UseSkinIndex, 1);
}

TEST_F(HeroLoadoutTest, LoadingAppliesTheLimitsAndLocksOfNow)
{
    RuneRows();
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    hero.GetWeaponPage(0)->PageName = "";
    // Adds weapons 100 to 111; with the limit of 8 set later, 100 to 107 remain.
    for (int i = 0; i < 12; ++i)
        hero.GetWeaponPage(0)->SetWeapon(100 + i);
    ASSERT_TRUE(hero.GetRunePage(0)->SetRuneID(10, 1));
    hero.Save();
    // Clear makes the hero count as not loaded; without it Load(false) would skip the record.
    hero.Clear();
    Pages(hero, 1, 1);
    hero.GetWeaponPage(0)->SlotLimit(8);
    // 505 has bits 0 and 3 to 8 set, so slot 10, filled above, is no longer bought.
    UnlockRuneSlots(505);
    hero.Load(false);
    EXPECT_EQ(hero.GetWeaponPage(0)->EquipList.size(), 8u) << "the first 8 of 12";
    EXPECT_EQ(hero.GetWeaponPage(0)->EquipList.back(), 107);
    EXPECT_EQ(hero.GetRunePage(0)->GetRuneID(10), 0) << "slot 10 is locked now";
    EXPECT_EQ(hero.GetWeaponPage(0)->PageName, "Weapons 1") << "an empty stored name keeps the default";
}

TEST_F(HeroLoadoutTest, MoreStoredPagesThanTheHeroHasApplyOnlyTheSkills)
{
    SingleHero& hero = Hero();
    Pages(hero, 3, 1);
    hero.SetSummonSkill(0, 4);
    hero.GetWeaponPage(0)->EquipList = {101};
    hero.Save();
    hero.Clear();
    // One page fewer than the three in the record. The skills come before the pages in the bytes,
    // and skill 4 still arrives although weapon page 0 stays empty.
    Pages(hero, 2, 1);
    hero.Load(false);
    EXPECT_EQ(hero.GetSummonSkill(0), 4);
    EXPECT_TRUE(hero.GetWeaponPage(0)->EquipList.empty());
    EXPECT_FALSE(hero.isNeedAutoEquip()) << "no automatic loadout";
}

TEST_F(HeroLoadoutTest, AForcedLoadKeepsARuneTheRecordLacks)
{
    RuneRows();
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    hero.Save();
    // Set after Save, so the stored record has 0 in slot 5. Reading that 0 does not take the rune
    // away.
    ASSERT_TRUE(hero.GetRunePage(0)->SetRuneID(5, 1));
    // The setter takes 77 although it has no skill row; it is never saved, so reading does not
    // meet it.
    hero.SetSummonSkill(0, 77);
    hero.Load(false);
    EXPECT_EQ(hero.GetSummonSkill(0), 77) << "already loaded in this login";
    hero.Load(true);
    EXPECT_EQ(hero.GetSummonSkill(0), 0);
    EXPECT_EQ(hero.GetRunePage(0)->GetRuneID(5), 1) << "rune pages are not emptied before reading";
}

TEST_F(HeroLoadoutTest, ALoadedUnownedWeaponGoesAtTheNextWeaponMessage)
{
    LoadWeapons({Weapon(101), Weapon(102)});
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    hero.GetWeaponPage(0)->EquipList = {101, 102};
    hero.Save();
    hero.Clear();
    Pages(hero, 1, 1);
    hero.Load(false);
    EXPECT_EQ(hero.GetWeaponPage(0)->EquipList, (std::vector<int>{101, 102})) << "not checked on load";
    // The message names weapon 101 alone, so 102 is dropped from the page when it is applied.
    PlayerApply::Weapons(std::vector<PlayerApply::EquipCount>{{101, false, 1, false}});
    EXPECT_EQ(hero.GetWeaponPage(0)->EquipList, (std::vector<int>{101}));
}

TEST_F(HeroLoadoutTest, ABoughtHeroWithoutARecordGetsItsFirstLoadoutOnceTheDataIsIn)
{
    AutoWeapon(1, {1}, {1});
    WeaponGameData sturdy = Weapon(101);
    sturdy.vHp = 10;
    LoadWeapons({sturdy});
    // Two owned copies allow the automatic page to hold 101 twice.
    Own(101, 2);
    PlayerApply::HeroEntry entry;
    entry.id = 1;
    entry.bought = true;
    entry.runeSlotMask = 8191;
    PlayerApply::Heroes(std::vector<PlayerApply::HeroEntry>{entry});
    SingleHero& hero = Hero();
    EXPECT_TRUE(hero.isNeedAutoEquip());
    // The message brings no pages, so the single weapon page and rune page checked further down
    // are made by AutoEquip.
    EXPECT_EQ(hero.GetWeaponPageCount(), 0);
    // AutoEquip does nothing until the equipment modules have arrived, so they are marked first.
    TouchEquipModules();
    ManagerHero::Instance().AutoEquip();
    EXPECT_EQ(hero.GetSummonSkill(0), 9);
    EXPECT_EQ(hero.GetSummonSkill(1), 15);
    ASSERT_EQ(hero.GetWeaponPageCount(), 1);
    EXPECT_EQ(hero.GetWeaponPage(0)->EquipList, (std::vector<int>{101, 101}));
    EXPECT_EQ(hero.RunePageCount(), 1);
    EXPECT_FALSE(Stored(1).empty()) << "the loadout is stored at once";
    EXPECT_FALSE(hero.isNeedAutoEquip());
    EXPECT_TRUE(Stored(2).empty()) << "a hero not owned gets none";
}

TEST_F(HeroLoadoutTest, ARecordPastTheSynchronisationsSizeIsRefusedAndTheOldOneKept)
{
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    hero.Save();
    const Bytes before = Stored(1);
    hero.GetWeaponPage(0)->PageName.assign(70000, 'x');
    testing_support::LogCapture log;
    hero.Save();
    EXPECT_EQ(Stored(1), before);
    EXPECT_FALSE(log.Lines(engine::LogType::Error).empty());

    // The name is made short again so that the weapon count is the only reason for the refusal.
    hero.GetWeaponPage(0)->PageName = "ok";
    // 300 is 256 + 44, so one byte would hold 44 and the rest of the record would be read from the
    // wrong place.
    hero.GetWeaponPage(0)->EquipList.assign(300, 101);
    hero.Save();
    EXPECT_EQ(Stored(1), before) << "a count past 255 would be written as its low 8 bits";
}

TEST_F(HeroLoadoutTest, ARecordCutAtAnyLengthReadsWithinItsBytesAndAsksForANewLoadout)
{
    RuneRows();
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    const Bytes whole = Example();
    // Runs over the lengths 0 to 79. The hero is cleared and given its pages again each time, so
    // nothing read from one cut remains for the next.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        hero.Clear();
        Pages(hero, 1, 1);
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(HeroLoadoutRecord::Read(hero, cut), HeroLoadoutRecord::ReadResult::Malformed) << length;
    }
    hero.Clear();
    Pages(hero, 1, 1);
    // Twenty bytes end inside the second weapon id, at bytes 18 to 21, after both skills have been
    // read.
    Store(1, Bytes(whole.begin(), whole.begin() + 20));
    hero.Load(false);
    EXPECT_TRUE(hero.isNeedAutoEquip());
    EXPECT_EQ(hero.GetSummonSkill(1), 15) << "what was read stays";

    // A name length of more than five groups, and one past the bytes.
    Bytes badLength{0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    // Each length byte carries seven bits and a top bit that announces another one. The fifth 0xFF
    // still announces a sixth, which is more than a 32-bit length can need.
    EXPECT_EQ(HeroLoadoutRecord::Read(hero, badLength), HeroLoadoutRecord::ReadResult::Malformed);
    // 0x7F announces a name of 127 bytes, but only one follows.
    Bytes pastEnd{0x00, 0x01, 0x7F, 'a'};
    EXPECT_EQ(HeroLoadoutRecord::Read(hero, pastEnd), HeroLoadoutRecord::ReadResult::Malformed);
}

// A whole record whose values do not fit the hero: a fresh automatic
// loadout, as for a cut one.
struct UnfitCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* what;
    std::size_t at;       // the byte of Example() to change; past its end: append
    std::uint8_t value;
    std::size_t appended; // bytes added after the end
};

class HeroLoadoutUnfitTest : public HeroLoadoutTest, public ::testing::WithParamInterface<UnfitCase> {};

TEST_P(HeroLoadoutUnfitTest, IsReadAsMalformedAndTheHeroGetsANewLoadout)
{
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    Bytes record = Example();
    const std::size_t end = record.size();
    // Cases that only append use 999, which lies past the 80 bytes, so their value is ignored.
    if (GetParam().at < end)
        record[GetParam().at] = GetParam().value;
    record.insert(record.end(), GetParam().appended, 0);
    EXPECT_EQ(HeroLoadoutRecord::Read(hero, record), HeroLoadoutRecord::ReadResult::Malformed);
    Store(1, record);
    hero.Load(true);
    EXPECT_TRUE(hero.isNeedAutoEquip());
}

// The hero has one page of each kind, so page 200 is out of range, and skin 2 is the first index
// past its two skins. Byte 1 is the low byte of the first skill id, so 0x63 makes it 99. Trailing
// bytes are refused too: a record has to end where its last field ends.
INSTANTIATE_TEST_SUITE_P(
    Records, HeroLoadoutUnfitTest,
    ::testing::Values(UnfitCase{"WeaponPageInUse200", 77, 200, 0}, UnfitCase{"RunePageInUse200", 78, 200, 0},
                      UnfitCase{"SkinInUse200", 79, 200, 0}, UnfitCase{"SkinPastTheHerosSkins", 79, 2, 0},
                      UnfitCase{"UnknownSummonSkill", 1, 0x63, 0}, UnfitCase{"OneTrailingByte", 999, 0, 1},
                      UnfitCase{"AMegabyteTrailing", 999, 0, 1 << 20}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeroLoadoutTest, TheLastSkinAndPagesOfTheHeroAreInRange)
{
    SingleHero& hero = Hero();
    Pages(hero, 1, 1);
    Bytes record = Example();
    record[79] = 1;  // the second of two skins
    EXPECT_EQ(HeroLoadoutRecord::Read(hero, record), HeroLoadoutRecord::ReadResult::Done);
    EXPECT_EQ(hero.UseSkinIndex, 1);
}

TEST_F(HeroLoadoutTest, OnlyOwnedOrFreeHeroesAreSaved)
{
    SingleHero& hero = Hero();
    // A page exists but the hero is neither bought nor free, so a missing record is due to
    // ownership and not to an empty hero.
    hero.SetWeaponPageCount(1);
    hero.Save();
    EXPECT_TRUE(Stored(1).empty());
    EXPECT_FALSE(hero.isLoaded());
    hero.isFreeUse = 1;
    hero.Save();
    EXPECT_FALSE(Stored(1).empty());
}

} // namespace
} // namespace game
