// Skill classes that choose their own cells or targets, each seen acting on
// a board from a sample skill row.
#include <algorithm>

#include "SkillClassFixture.h"
#include "rules/board/BoardPrinters.h"
#include "rules/board/LogCapture.h"
#include "rules/skills/UnitSkills.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;

using TargetingSkills = testing::SkillClassFixture;
using testing::Holds;
using testing::Usable;

// Cells are grouped by the signs of their offset from the caster, and only the nearest one of each
// group stays usable. The offsets (+1, 0) and (+2, 0) share the signs (1, 0), so the farther cell
// loses, while (+2, +1) competes with neither.
TEST_F(TargetingSkills, OneCellPerDirectionKeepsTheNearestUsableCellOfEachSignPair)
{
    for (int rowID : {3002, 2202}) {
        SkillGameData row = EnemyRow(rowID);
        row.UseRange = GRID_TYPE::SQUARE;
        row.Distance = 2;
        row.MiniDistance = 1;
        CharObject& near = Unit({3, 2}, 2);    // (+1, 0)
        CharObject& behind = Unit({4, 2}, 2);  // (+2, 0): the same signs, farther
        CharObject& aslant = Unit({4, 3}, 2);  // (+2, +1): signs (1, 1), a class of its own
        CharObject& opposite = Unit({1, 1}, 2); // (-1, -1)
        auto use = Prepare(row, near.chessPosition);
        const std::vector<MapNode> range = use->V_CalcSkillUseRange(caster.chessPosition, true);
        Cells usable = Usable(range);
        // The order by text has no meaning of its own; it only matches the order of the expected
        // list.
        std::sort(usable.begin(), usable.end(), [](MapVector a, MapVector b) { return a.ToString() < b.ToString(); });
        EXPECT_EQ(usable, (Cells{{1, 1}, {3, 2}, {4, 3}})) << rowID;
        EXPECT_TRUE(Holds(range, behind.chessPosition)) << "the unusable cell stays in the list: " << rowID;
        for (CharObject* unit : {&near, &behind, &aslant, &opposite}) {
            unit->Destroy();
        }
    }
}

TEST_F(TargetingSkills, ABeamWithoutHitCellsEndsAfterTwoFramesAndOneWithATargetWaitsForIt)
{
    SkillGameData row = EnemyRow(2202);
    row.FireRange = GRID_TYPE::SINGLE;
    row.VAttackDamage = 10;
    row.PAttackDamage = 0;
    Cast(row, {2, 4});
    // The target cell is still empty here, so this run measures the course without a hit. The unit
    // is added afterwards.
    EXPECT_EQ(RunToIdle(), 3) << "two frames, then the animation; no hit, no beam wait";

    CharObject& target = Unit({2, 4}, 2);
    Cast(row, target.chessPosition);
    // 0.4 s is 6.4 frames, rounded up to 7; after the two frames the hit falls in the step that
    // follows, step 10.
    EXPECT_EQ(StepOfFirstHit(target), 1 + 2 + 7) << "two frames, then the 0.4 s beam";
}

TEST_F(TargetingSkills, ALinkedSkillAimsAtAndAffectsItsOwnTargetsAndThoseOfTheLinkedSkill)
{
    // Called only to set up the skills of the caster; the result isn't needed, as the uses below
    // are made by Prepare.
    Skills(caster);
    CharObject& tower = Unit({2, 3}, 2);
    tower.SetCharType(TARGET_TYPE::TOWER);
    CharObject& minion = Unit({3, 2}, 2);
    CharObject& ally = Unit({1, 2}, 1);
    struct Case {
        const char* what;
        int link;
        bool towerTaken;
    };
    const std::vector<Case> cases{
        {"the linked normal attack also takes towers", 2701, true},
        {"without a link: the row's own targets only", 0, false},
        {"a link without a row answers no", 99999, false},
    };
    // The tower is the telling unit: the row alone refuses it, so it is taken only through the
    // link. The minion is accepted by the row itself in each case, and no link makes the ally a
    // target.
    for (const Case& c : cases) {
        SkillGameData row = SampleRow(2702);
        row.SkillParam1 = c.link;
        auto use = Prepare(row, tower.chessPosition);
        EXPECT_EQ(use->IsCastTarget(tower, false), c.towerTaken) << c.what;
        EXPECT_EQ(use->IsAffectTarget(tower), c.towerTaken) << c.what;
        EXPECT_TRUE(use->IsCastTarget(minion, false)) << c.what;
        EXPECT_FALSE(use->IsCastTarget(ally, false)) << c.what;
    }
}

class LinkedSkillLoop : public ::testing::Test, protected testing::SkillFixture {};

// Rows 990 and 991 name each other. Neither takes a tower by itself, so the question is passed
// along the link and comes back to its start, where it must end in a plain no and a logged error.
TEST_F(LinkedSkillLoop, ARowThatLinksBackToItselfAnswersNoInsteadOfRecursing)
{
    SkillGameData loop = Row(990);
    loop.SkillLogic = 521;
    loop.SkillParam1 = 991;
    SkillGameData back = Row(991);
    back.SkillLogic = 521;
    back.SkillParam1 = 990;
    // Keeps the tower out of this row's own targets; a row that took towers would answer yes
    // before the loop closes.
    back.Target = TARGET_TYPE::HERO;
    LoadRows({loop, back});
    CharObject& caster = Unit({2, 2}, 1);
    CharObject& tower = Unit({2, 3}, 2);
    tower.SetCharType(TARGET_TYPE::TOWER);
    UnitSkills& skills = Skills(caster);
    SkillSlot* slot = skills.SetOwnSkill(1, 990);
    ASSERT_NE(slot, nullptr);
    // In place before the question is asked, so that the error is caught.
    testing::LogCapture log;
    EXPECT_FALSE(slot->actionData()->IsCastTarget(tower, false));
    EXPECT_TRUE(log.HasErrorEndingWith("the link is ignored"));
}

class TargetCellFirst : public testing::SkillClassFixture {
protected:
    // A row that reaches two cells around the caster but not its own cell and deals a fixed 30.
    // maxAffect limits the units hit, with 0 meaning no limit.
    SkillGameData FrenzyRow(int maxAffect)
    {
        SkillGameData row = EnemyRow(2703);
        row.UseRange = GRID_TYPE::SQUARE;
        row.Distance = 2;
        row.MiniDistance = 1;
        row.MaxAffectNum = maxAffect;
        row.PAttackDamage = 0;
        row.VAttackDamage = 30;
        return row;
    }
    std::vector<int> Ids(const std::vector<CharObject*>& units)
    {
        std::vector<int> ids;
        for (const CharObject* unit : units) {
            ids.push_back(unit->objID);
        }
        return ids;
    }
};

// The unit at (4,4) is the farthest of the four from the caster, so its first place is due to
// being picked and not to its distance. The second place may go to any of the others.
TEST_F(TargetCellFirst, TheUnitOnThePickedCellComesFirstAndOthersFillUpToTheLimit)
{
    CharObject& picked = Unit({4, 4}, 2);
    const std::vector<int> others{Unit({2, 3}, 2).objID, Unit({3, 3}, 2).objID, Unit({1, 1}, 2).objID};
    auto use = Cast(FrenzyRow(2), picked.chessPosition);
    Tick();
    // Read after one step, while the use is still running; its list is not relied on once it has
    // ended.
    const std::vector<int> affected = Ids(use->HurtList());
    ASSERT_EQ(affected.size(), 2u);
    EXPECT_EQ(affected[0], picked.objID);
    EXPECT_NE(std::find(others.begin(), others.end(), affected[1]), others.end());
    RunToIdle();
}

TEST_F(TargetCellFirst, APickedCellOutsideTheRangeOrNoLimitSearchesTheWholeRange)
{
    struct Case {
        const char* what;
        MapVector pickedCell;
        int limit;
        std::size_t affected;
    };
    // All four units stand within two cells of the caster. The pick at (5,7) names no unit in
    // range, so the limit alone decides and gives 2; a limit of 0 lets all 4 through.
    const std::vector<Case> cases{
        {"outside the range around the caster", {5, 7}, 2, 2},
        {"no limit", {4, 4}, 0, 4},
    };
    for (const Case& c : cases) {
        std::vector<CharObject*> units{&Unit({4, 4}, 2), &Unit({2, 3}, 2), &Unit({3, 3}, 2), &Unit({1, 1}, 2)};
        auto use = Cast(FrenzyRow(c.limit), c.pickedCell);
        Tick();
        EXPECT_EQ(use->HurtList().size(), c.affected) << c.what;
        RunToIdle();
        for (CharObject* unit : units) {
            unit->Destroy();
        }
    }
}

TEST_F(TargetCellFirst, TheCasterStepsIntoTheCellOfTheFirstTargetThatFalls)
{
    struct Case {
        const char* what;
        int firstHp;
        int secondHp;
        MapVector landing;
    };
    // The hit of 30 kills units with 20 or 10 hp and leaves the one with 100 standing. When both
    // fall the order of the hits decides, so the caster goes to the picked cell (2,3).
    const std::vector<Case> cases{
        {"the second falls", 100, 20, {3, 3}},
        {"nobody falls: no walk", 100, 100, {2, 2}},
        {"both fall: the first one's cell", 10, 10, {2, 3}},
    };
    for (const Case& c : cases) {
        caster.SetChessPos({2, 2});
        CharObject& first = Unit({2, 3}, 2);
        CharObject& second = Unit({3, 3}, 2);
        first.Stats().hp = c.firstHp;
        second.Stats().hp = c.secondHp;
        auto use = Cast(FrenzyRow(2), first.chessPosition);
        Tick();
        // The expected landing cells rest on this order, so a wrong one stops the test before they
        // are compared.
        ASSERT_EQ(Ids(use->HurtList()), (std::vector<int>{first.objID, second.objID})) << c.what;
        RunToIdle();
        EXPECT_EQ(caster.chessPosition, c.landing) << c.what;
        first.Destroy();
        second.Destroy();
    }
}

class UnbrokenLines : public testing::SkillClassFixture {
protected:
    // Makes a unit with an id chosen by the test, as the lines are told apart by ids. The factory
    // takes ownership of the unit, and the reference stays usable until the unit is destroyed.
    CharObject& UnitWithID(int id, MapVector pos, int volume = 1)
    {
        auto unit = std::make_unique<CharObject>(&factory, id, 0, pos);
        unit->volume = volume;
        unit->SetCharType(TARGET_TYPE::MINION);
        unit->SetOwnTeamID(2);
        CharObject& added = *factory.AddCharObject(std::move(unit));
        added.Stats().hp = 100;
        added.Stats().maxHp = 100;
        return added;
    }

    // The ids of the units the use affects, aimed at the cell.
    std::vector<int> Affected(MapVector at, int n)
    {
        // SkillParam1 is the number of distinct units a line needs. The fire range is cut down to
        // the aimed cell, so a line counts only if it passes through that cell.
        SkillGameData row = EnemyRow(3018);
        row.SkillParam1 = n;
        row.FireRange = GRID_TYPE::SINGLE;
        auto use = Cast(row, at);
        Tick();
        std::vector<int> ids;
        for (const CharObject* unit : use->AffectObj()) {
            ids.push_back(unit->objID);
        }
        // The ids are copied before the use runs out, and sorted because the order of the hits is
        // not part of what is checked.
        std::sort(ids.begin(), ids.end());
        RunToIdle();
        return ids;
    }
};

TEST_F(UnbrokenLines, ARowOfEnoughDistinctTargetsThroughTheFireRangeIsHitWhole)
{
    // Inside this test the name hides the fixture's Unit function, so the units are placed through
    // UnitWithID.
    struct Unit {
        int id;
        MapVector cell;
        int volume;
    };
    struct Case {
        const char* what;
        std::vector<Unit> units;
        MapVector at;
        int n;
        std::vector<int> affected;
    };
    // The unit of footprint 2 at (1,4) covers (1,4) to (2,5). With its neighbours it fills the row
    // y = 5 from x = 0 to 3: four cells, but three units, enough for 3 and too few for 4. In the
    // stack case 900 * 512 + 901 is 461701, and all four units are hit, since units sharing a cell
    // belong to the line together.
    const std::vector<Case> cases{
        {"three side by side, the middle one aimed at", {{901, {1, 5}, 1}, {902, {2, 5}, 1}, {903, {3, 5}, 1}},
         {2, 5}, 3, {901, 902, 903}},
        {"a gap between the first and the other two", {{901, {0, 5}, 1}, {902, {2, 5}, 1}, {903, {3, 5}, 1}},
         {2, 5}, 3, {}},
        {"a column counts as well", {{901, {4, 1}, 1}, {902, {4, 2}, 1}, {903, {4, 3}, 1}}, {4, 1}, 3,
         {901, 902, 903}},
        {"a unit of footprint 2 counts once", {{901, {0, 5}, 1}, {902, {1, 4}, 2}, {903, {3, 5}, 1}}, {3, 5}, 3,
         {901, 902, 903}},
        {"so four are not reached", {{901, {0, 5}, 1}, {902, {1, 4}, 2}, {903, {3, 5}, 1}}, {3, 5}, 4, {}},
        {"nobody in the fire range", {{901, {1, 5}, 1}, {902, {2, 5}, 1}, {903, {3, 5}, 1}}, {5, 0}, 3, {}},
        // A stack of 900 and 901 next to the unit 900 x 512 + 901: the ids
        // tell them apart at any size.
        {"a stack beside a unit whose id folds to the same number",
         {{900, {1, 6}, 1}, {901, {1, 6}, 1}, {900 * 512 + 901, {2, 6}, 1}, {905, {3, 6}, 1}}, {3, 6}, 3,
         {900, 901, 905, 900 * 512 + 901}},
    };
    for (const Case& c : cases) {
        std::vector<CharObject*> made;
        for (const Unit& u : c.units) {
            made.push_back(&UnitWithID(u.id, u.cell, u.volume));
        }
        std::vector<int> wanted = c.affected;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(Affected(c.at, c.n), wanted) << c.what;
        // The cases reuse both ids and cells, so the units of one must be gone before the next is
        // set up.
        for (CharObject* unit : made) {
            unit->Destroy();
        }
    }
}

TEST_F(UnbrokenLines, TheLinesAreHitOnTheirMarkedCellsThroughTheDamageLogic)
{
    std::vector<CharObject*> line{&UnitWithID(901, {1, 5}), &UnitWithID(902, {2, 5}), &UnitWithID(903, {3, 5})};
    // It stands in the same row, but the empty cell (4,5) ends the line before it.
    CharObject& apart = UnitWithID(904, {5, 5});
    SkillGameData row = EnemyRow(3018);
    row.SkillParam1 = 3;
    row.FireRange = GRID_TYPE::SINGLE;
    row.PAttackDamage = 0;
    row.VAttackDamage = 25;
    // Aimed at the middle unit only: the other two lose their 25 hp because they belong to its
    // line.
    Cast(row, {2, 5});
    RunToIdle();
    for (CharObject* unit : line) {
        EXPECT_EQ(unit->hpBase(), 75) << unit->objID;
    }
    EXPECT_EQ(apart.hpBase(), 100) << "beyond the gap";
}

} // namespace
} // namespace game
