/*
 * Pins the default values of the records that open the item screens and the numbers behind their
 * enumerations. No world or panel is built, so a changed default or a moved enumerator fails here
 * directly.
 */
#include "ui/items/HeroEquipPram.h"
#include "ui/items/HeroStatusPram.h"
#include "ui/items/RuneEquipParm.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponEquipParm.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ScreenRecordsTest, ANewRecordStartsAtItsDefaults)
{
    // A const object without an initialiser compiles only while the record sets up its own
    // members.
    const HeroEquipPram hero;
    EXPECT_EQ(hero.heroEqMode, eheroEqMode::None);
    EXPECT_EQ(hero.entranceMode, eEntranceMode::Equipment);
    EXPECT_EQ(hero.skinIndex, -1) << "negative: the hero's used skin";
    EXPECT_EQ(hero.skinMode, eSkinShowMode::normal);
    EXPECT_EQ(hero.HeroID, 0);

    const ShowWeaponPram show;
    EXPECT_EQ(show.ItemId, 0);
    EXPECT_EQ(show.ShowType, eShowType::INFO);
    EXPECT_EQ(show.ItemType, eShowItemType::WEAPON);
    EXPECT_EQ(show.count, 0) << "0 asks for the owned count";
    EXPECT_EQ(show.HeroID, 0);
    EXPECT_EQ(show.EquipID, 0);
    EXPECT_FALSE(show.useAnim);
    EXPECT_EQ(show.oPos, glm::vec3(0.0f));
    EXPECT_EQ(show.oScale, glm::vec3(0.0f));

    EXPECT_EQ(WeaponEquipParm{}.WeaponPageID, 0);
    EXPECT_EQ(RuneEquipParm{}.RunePageID, 0);
    EXPECT_EQ(HeroStatusPram{}.HeroID, 0);
}

TEST(ScreenRecordsTest, TheEnumerationsKeepTheNumbersOpenersSend)
{
    // Openers may send plain numbers, so putting a new enumerator ahead of one of these would
    // silently shift its meaning.
    EXPECT_EQ(int(eheroEqMode::Skill), 1);
    EXPECT_EQ(int(eheroEqMode::Rune), 3);
    EXPECT_EQ(int(eEntranceMode::Story), 1);
    EXPECT_EQ(int(eSkinShowMode::ForceHide), 2);
    EXPECT_EQ(int(eShowType::DESTORY_RECOVER), 3);
    EXPECT_EQ(int(eShowItemType::RUNE), 1);
}

} // namespace
} // namespace game
