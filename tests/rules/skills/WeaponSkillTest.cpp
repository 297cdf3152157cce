// Weapons that put another skill of the unit's row in place of a hero skill.
#include <gtest/gtest.h>

#include <array>

#include "SampleWeapons.h"
#include "SkillFixture.h"
#include "rules/skills/SkillSlot.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

enum { Isolde = 603, Wren = 602 };
enum { StarfireCodex = 9014, Whisperwind = 8010, IronSword = 5001 };

// The sample tables are loaded once for the whole suite, while the weapons are a member and so are
// built anew for each test, together with any record a test adds.
class WeaponSkills : public ::testing::Test, protected testing::SkillFixture {
protected:
    static void SetUpTestSuite() { LoadSampleData(); }
    static void TearDownTestSuite() { UnloadSampleData(); }

    // A weapon that names a slot index and an entry of the unit row's list.
    int AddReplacing(int id, int insteadSkill, int insteadSpot)
    {
        // The second argument is the distance from the sword's id, such as 5901 - 5001 = 900. The
        // prefix fields are then overwritten so that the record stands as a weapon of its own
        // under the new id.
        WeaponRecord& record = weapons.AddPrefixed(IronSword, id - IronSword);
        record.PrefixID = 0;
        record.OriginalID = id;
        record.InsteadSkill = insteadSkill;
        record.InsteadSpot = insteadSpot;
        return id;
    }

    testing::SampleWeapons weapons;
};

TEST_F(WeaponSkills, AWeaponPutsAnotherEntryOfTheUnitsSkillListInPlaceOfOneHeroSkill)
{
    // Slot 1 is the first hero skill and slot 0 the normal attack. Entry 10 lies beyond the unit's
    // list of nine.
    const int pastTheList = AddReplacing(5901, 1, 10);
    const int emptyEntry = AddReplacing(5902, 1, 4); // Wren's fourth skill entry is empty
    const int forTheAttack = AddReplacing(5903, 0, 1);
    struct Case {
        const char* what;
        int unit;
        std::array<int, 6> equipped;
        int index;
        int skill; // the skill in force
    };
    const std::vector<Case> cases{
        {"the codex turns Isolde's second skill into her first", Isolde, {StarfireCodex}, 2, 2302},
        {"the codex leaves her third skill alone", Isolde, {StarfireCodex}, 3, 2304},
        {"Whisperwind in a later slot replaces Wren's third skill", Wren, {IronSword, 0, Whisperwind}, 3, 2203},
        {"without the weapon the slot keeps its own skill", Wren, {IronSword}, 3, 2204},
        {"an entry past the list is no replacement", Wren, {pastTheList}, 1, 2207},
        {"an empty entry is skipped for the next weapon", Wren, {emptyEntry, Whisperwind}, 1, 2207},
        {"the next weapon naming the slot is tried", Wren, {emptyEntry, AddReplacing(5904, 1, 2)}, 1, 2203},
        {"the normal attack is never replaced", Wren, {forTheAttack}, 0, 2206},
    };
    int x = 0;
    for (const Case& c : cases) {
        // Six units fill a row before the next one starts, so no two cases share a cell: the
        // seventh stands at (0, 1).
        CharObject& hero = Unit({x % 6, x / 6}, 1, 1, c.unit);
        hero.equipWeapon = c.equipped;
        const MonsterGameData* row = GameData::Instance().GetMonsterData(c.unit);
        ASSERT_NE(row, nullptr);
        // Slot 0 comes from the row's separate attack field, so hero slot 3 is entry 2 of the
        // zero-based list.
        const int own = c.index == 0 ? row->AttackSkill : row->Skill[static_cast<std::size_t>(c.index - 1)];
        SkillSlot* slot = Skills(hero).SetOwnSkill(c.index, own);
        ASSERT_NE(slot, nullptr) << c.what;
        EXPECT_EQ(slot->skillID(), c.skill) << c.what;
        // The slot remembers the skill it was given beside the one in force, which is what lets a
        // later reload bring it back.
        EXPECT_EQ(slot->orgSkillID(), own) << c.what;
        ++x;
    }
}

TEST_F(WeaponSkills, EquippingOrDroppingTheWeaponChangesTheSkillAtTheNextReload)
{
    CharObject& hero = Unit({2, 2}, 1, 1, Isolde);
    UnitSkills& skills = Skills(hero);
    // The reference is used across both reloads: reloading changes the skill inside the slot and
    // does not replace the slot.
    SkillSlot& slot = *skills.SetOwnSkill(2, 2303);
    ASSERT_EQ(slot.skillID(), 2303);

    hero.SetEquipWeapon(StarfireCodex, -1);
    skills.ReloadAll();
    EXPECT_EQ(slot.skillID(), 2302);

    hero.RemoveEquipWeapon(0);
    skills.ReloadAll();
    EXPECT_EQ(slot.skillID(), 2303);
}

TEST_F(WeaponSkills, ASlotKeptBySkillIdIsNeverReplaced)
{
    CharObject& hero = Unit({2, 2}, 1, 1, Wren);
    // A slot kept by id has index -1, so the first weapon names just that index and would match a
    // plain comparison. Whisperwind replaces 2204 in Wren's third slot, yet the slot asked for by
    // that id must keep it.
    hero.equipWeapon = {AddReplacing(5905, -1, 2), Whisperwind};
    SkillSlot* slot = Skills(hero).GetSkillState(2204);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->skillID(), 2204);
}

} // namespace
} // namespace game
