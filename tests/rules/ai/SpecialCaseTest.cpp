/*
 * Checks how the surroundings of a unit are matched against patterns. CheckPosition judges a
 * single cell by team, type, flag and data id, and CheckSpecialCase applies the entries of a
 * group's rows as offsets from a given cell. The fixture supplies the actor and two neighbours for
 * both, and the group test loads its own rows before asking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/ai/SpecialCase.h"
#include "rules/board/BoardFixture.h"
#include "rules/board/DesignRows.h"
#include "design/GameDefTypes.h"
#include "design/MonsterDataPacket.h"
#include "design/SpecialCaseDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

using testing::BoardFixture;
using testing::DesignRows;

// x and y are offsets from the cell asked about, with negative y pointing up. The other four are
// the conditions in the order CheckPosition takes them; a zero type, flag or value sets no
// condition.
struct Entry {
    int x, y, team, chartype, flag, value;
};

// Writes each entry to the same index of six parallel columns. Columns past the end of the list
// keep their defaults.
SpecialCaseGameData Pattern(int id, int group, std::vector<Entry> entries)
{
    SpecialCaseGameData row;
    row.id = id;
    row.group = group;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        testing_support::Writable(row.posx)[i] = entries[i].x;
        testing_support::Writable(row.posy)[i] = entries[i].y;
        testing_support::Writable(row.team)[i] = entries[i].team;
        testing_support::Writable(row.chartype)[i] = entries[i].chartype;
        testing_support::Writable(row.flag)[i] = entries[i].flag;
        testing_support::Writable(row.value)[i] = entries[i].value;
    }
    return row;
}

class SpecialCaseTest : public ::testing::Test {
protected:
    // Has to stay the first member: the references below are initialised in order of declaration,
    // and each one creates its unit on this board.
    BoardFixture board;
    CharObject& actor = board.Unit(MapVector(2, 3), 1);
    // An enemy hero to the right, an allied elite minion of data id 55 above.
    CharObject& enemy = [this]() -> CharObject& {
        CharObject& unit = board.Unit(MapVector(3, 3), 2);
        unit.SetCharType(TARGET_TYPE::HERO);
        return unit;
    }();
    CharObject& ally = [this]() -> CharObject& {
        CharObject& unit = board.Unit(MapVector(2, 2), 1, 1, 55);
        unit.Stats().charFlag = MonsterGameData::FLAG_ELITE;
        return unit;
    }();
};

TEST_F(SpecialCaseTest, ACellMatchesByTeamTypeFlagAndDataID)
{
    struct Case {
        MapVector cell;
        // The team is relative to the actor: 3 matches an enemy, 2 an ally, and 0 a unit of either
        // side, but not an empty cell. Types are bits, so minion | hero accepts either.
        int team, chartype, flag, value;
        bool expected;
    };
    const int hero = TARGET_TYPE::HERO;
    const int minion = TARGET_TYPE::MINION;
    const int elite = MonsterGameData::FLAG_ELITE;
    const int boss = MonsterGameData::FLAG_BOSS;
    const Case cases[] = {
        {MapVector(3, 3), 3, hero, 0, 0, true},
        {MapVector(3, 3), 2, 0, 0, 0, false},
        {MapVector(3, 3), 0, minion, 0, 0, false},
        {MapVector(3, 3), 0, minion | hero, 0, 0, true},
        {MapVector(2, 2), 2, minion, elite, 55, true},
        {MapVector(2, 2), 2, 0, boss, 0, false},
        {MapVector(2, 2), 0, 0, 0, 56, false},
        {MapVector(4, 4), 0, 0, 0, 0, false},
        // Team 1 asks only for a cell on the board.
        {MapVector(4, 4), 1, hero, boss, 9, true},
        {MapVector(6, 4), 1, 0, 0, 0, false},
        {MapVector(-1, 0), 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialCase::CheckPosition(actor, c.cell, c.team, static_cast<std::uint32_t>(c.chartype),
                                             static_cast<std::uint32_t>(c.flag), c.value),
                  c.expected)
            << c.cell.x << "," << c.cell.y << " team " << c.team;
    }
}

TEST_F(SpecialCaseTest, ADeadUnitFillsNoPattern)
{
    // Alive, this enemy would satisfy the check below, which asks for team 3 and nothing else. Its
    // death is the only reason for the refusal.
    enemy.SetIsDead(true);
    EXPECT_FALSE(SpecialCase::CheckPosition(actor, MapVector(3, 3), 3, 0, 0, 0));
}

TEST_F(SpecialCaseTest, AGroupMatchesWhenOneOfItsRowsHasEveryEntrySatisfied)
{
    // The actor is at (2, 3). Row 1 fails on its third entry, since (2, 4) is empty, but row 2
    // finds the enemy at (3, 3) and the ally at (2, 2), which is enough for group 4. Group 5 wants
    // an ally at (3, 3) and finds the enemy.
    DesignRows<SpecialCaseDataPacket> rows({
        // Enemy right and ally above, but also something below: fails.
        Pattern(1, 4, {{1, 0, 3, 0, 0, 0}, {0, -1, 2, 0, 0, 0}, {0, 1, 0, 0, 0, 0}}),
        // Enemy right and ally above; the unused (0, 0) entry is skipped.
        Pattern(2, 4, {{1, 0, 3, 0, 0, 0}, {0, 0, 3, 0, 0, 0}, {0, -1, 2, 0, 0, 0}}),
        Pattern(3, 5, {{1, 0, 2, 0, 0, 0}}),
    });
    // If the rows had not loaded, the checks that expect false would pass for the wrong reason.
    ASSERT_TRUE(rows.Loaded());
    EXPECT_TRUE(SpecialCase::CheckSpecialCase(actor, actor.chessPosition, 4));
    EXPECT_FALSE(SpecialCase::CheckSpecialCase(actor, actor.chessPosition, 5));
    EXPECT_FALSE(SpecialCase::CheckSpecialCase(actor, MapVector(0, 0), 4)) << "the pattern moves with the cell";
    EXPECT_FALSE(SpecialCase::CheckSpecialCase(actor, actor.chessPosition, 6)) << "a group without rows";
}

} // namespace
} // namespace game
