/*
 * Fills a lesson's board from a fixed table and hands back pointers to the units its scripts
 * address. Rows are placed from top to bottom, and that order fixes the unit ids, so the two
 * heroes stand first in each table. The second lesson adds its minions later through
 * TutorialResetLogic_2, which writes into the TutorialUnits it is given and so has to run after
 * loadTutorialHero.
 */
#include "battle/TutorialSetup.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"

#include <array>
#include <span>

namespace game {

namespace {

enum class Owner { Player, Computer, Team1, Team2 };
enum class Role { None, PlayerHero, EnemyHero, TowerL, TowerR };

// The role only decides which pointer in TutorialUnits receives the unit; None places it without
// keeping it. A weapon of 0 is an empty entry.
struct UnitRow {
    int dataID;
    MapVector cell;
    Owner owner;
    Role role = Role::None;
    std::array<int, 2> weapons{};
};

constexpr int Tower = 2101;
constexpr int BoardEnd = 2116;

// Cells (2, -1) and (3, 8) lie off the board's rows; the units stand there
// all the same.
const std::array<UnitRow, 8> Lesson1{{
    {TutorialSetup::TutorialHeroID, {3, 0}, Owner::Player, Role::PlayerHero},
    {607, {2, 4}, Owner::Computer, Role::EnemyHero},
    {Tower, {4, 0}, Owner::Team1, Role::TowerL},
    {Tower, {1, 0}, Owner::Team1, Role::TowerR},
    {Tower, {4, 7}, Owner::Team2},
    {Tower, {1, 7}, Owner::Team2},
    {BoardEnd, {2, 7}, Owner::Team2},
    {BoardEnd, {2, -1}, Owner::Team1},
}};

// These eight units come before the minions, which therefore get the ids 9 to 12 that the scripted
// minion turns use. Another row here would shift them.
const std::array<UnitRow, 8> Lesson2{{
    {TutorialSetup::TutorialHeroID, {3, 7}, Owner::Player, Role::PlayerHero},
    {607, {2, 0}, Owner::Computer, Role::EnemyHero, {5013, 5055}},
    {Tower, {4, 0}, Owner::Team1, Role::TowerL},
    {Tower, {1, 0}, Owner::Team1, Role::TowerR},
    {Tower, {4, 7}, Owner::Team2},
    {Tower, {1, 7}, Owner::Team2},
    {BoardEnd, {2, 7}, Owner::Team2},
    {BoardEnd, {2, -1}, Owner::Team1},
}};

const std::array<UnitRow, 9> Lesson3{{
    {TutorialSetup::TutorialHeroID, {4, 3}, Owner::Player, Role::PlayerHero, {9013, 5013}},
    {607, {3, 3}, Owner::Computer, Role::EnemyHero},
    {1212, {4, 4}, Owner::Team2},
    {Tower, {4, 0}, Owner::Team1, Role::TowerL},
    {Tower, {1, 0}, Owner::Team1, Role::TowerR},
    {Tower, {4, 7}, Owner::Team2},
    {Tower, {1, 7}, Owner::Team2},
    {BoardEnd, {2, 7}, Owner::Team2},
    {BoardEnd, {2, -1}, Owner::Team1},
}};

const std::array<UnitRow, 8> Lesson5{{
    {TutorialSetup::TutorialHeroID, {2, 7}, Owner::Player, Role::PlayerHero},
    {607, {3, 0}, Owner::Computer, Role::EnemyHero},
    {Tower, {4, 0}, Owner::Team1, Role::TowerL},
    {Tower, {1, 0}, Owner::Team1, Role::TowerR},
    {Tower, {4, 7}, Owner::Team2},
    {Tower, {1, 7}, Owner::Team2},
    {BoardEnd, {3, 8}, Owner::Team2},
    {BoardEnd, {3, 0}, Owner::Team1},
}};

// Stage 64 has no table and gets the empty span, like any unlisted stage.
std::span<const UnitRow> LessonRows(int stageID)
{
    switch (stageID) {
    case 61: return Lesson1;
    case 62: return Lesson2;
    case 63: return Lesson3;
    case 65: return Lesson5;
    default: return {};
    }
}

// Heroes go through the player call with an owner id, the rest through the computer call with team
// 1 or 2.
CharObject* Place(const UnitRow& row, ChessFactory& board)
{
    switch (row.owner) {
    case Owner::Player: return board.PreloadPlayerObject(row.dataID, row.cell, TutorialSetup::LocalPlayerID);
    case Owner::Computer: return board.PreloadPlayerObject(row.dataID, row.cell, TutorialSetup::ComputerPlayerID);
    case Owner::Team1: return board.PreloadComObject(row.dataID, row.cell, 1);
    case Owner::Team2: return board.PreloadComObject(row.dataID, row.cell, 2);
    }
    return nullptr;
}

} // namespace

bool TutorialSetup::HasLessonBoard(int stageID)
{
    return !LessonRows(stageID).empty();
}

TutorialUnits TutorialSetup::loadTutorialHero(int stageID, ChessFactory& board)
{
    TutorialUnits units;
    for (const UnitRow& row : LessonRows(stageID)) {
        CharObject* unit = Place(row, board);
        // The pointer for this row's role then stays null in the result.
        if (!unit) {
            continue;
        }
        bool equipped = false;
        for (int weapon : row.weapons) {
            if (weapon != 0) {
                unit->SetEquipWeapon(weapon, -1);
                equipped = true;
            }
        }
        // Marked once after the last weapon: the second lesson's enemy hero gets 5013 and 5055 but
        // a single update.
        if (equipped) {
            unit->MarkUpdateCharAbility();
        }
        switch (row.role) {
        case Role::PlayerHero: units.tutPlayerHero = unit; break;
        case Role::EnemyHero: units.tutEnemyHero = unit; break;
        case Role::TowerL: units.tutEnemyTowerL = unit; break;
        case Role::TowerR: units.tutEnemyTowerR = unit; break;
        case Role::None: break;
        }
    }
    return units;
}

// Meant to run once per sub-turn, since a second run with 1 would place four more units and
// overwrite the pointers. The cells and the order match the scripted minion turns: the first unit,
// at (1, 1), is their unit 9.
void TutorialSetup::TutorialResetLogic_2(int subTurn, ChessFactory& board, TutorialUnits& units)
{
    constexpr int Spearman = 1113;
    constexpr int Slinger = 1212;
    constexpr int Monster = 2120;
    if (subTurn == 1) {
        units.enemyA = board.PreloadComObject(Spearman, {1, 1}, 1);
        units.enemyB = board.PreloadComObject(Slinger, {3, 1}, 1);
        units.MinionA = board.PreloadComObject(Spearman, {1, 6}, 2);
        units.MinionB = board.PreloadComObject(Slinger, {4, 6}, 2);
    } else if (subTurn == 4) {
        // No pointer to it is kept; TutorialUnits has no field for it.
        board.PreloadComObject(Monster, {0, 4}, 2);
    }
}

} // namespace game
