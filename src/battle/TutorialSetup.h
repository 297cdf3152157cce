#pragma once

namespace game {

class CharObject;
class ChessFactory;

// The units a lesson addresses by name.
struct TutorialUnits {
    CharObject* tutPlayerHero = nullptr;
    CharObject* tutEnemyHero = nullptr;
    // The towers of team 1 at (4, 0) and (1, 0).
    CharObject* tutEnemyTowerL = nullptr;
    CharObject* tutEnemyTowerR = nullptr;
    // The second lesson's minions, placed by its reset script: the enemy's
    // two and the player's two.
    CharObject* enemyA = nullptr;
    CharObject* enemyB = nullptr;
    CharObject* MinionA = nullptr;
    CharObject* MinionB = nullptr;
};

// The fixed board of a lesson. The order of placing fixes the unit ids the
// scripted turns address: 1 is the player's hero, 2 the enemy hero.
class TutorialSetup {
public:
    // The hero the player plays in every lesson (also the test hero id).
    static constexpr int TutorialHeroID = 602;
    // The player's owner id and the computer's in a lesson.
    static constexpr unsigned LocalPlayerID = 1;
    static constexpr unsigned ComputerPlayerID = 0;

    // Places the lesson's units of stages 61, 62, 63 and 65; any other stage
    // places nothing. A unit whose row is missing is logged by the factory
    // and left out.
    static TutorialUnits loadTutorialHero(int stageID, ChessFactory& board);
    static bool HasLessonBoard(int stageID);

    // The second lesson's reset script, run at every team's turn start: its
    // minions come in the first sub-turn, a monster in the fourth. Units of
    // other stages and sub-turns are left as they are.
    static void TutorialResetLogic_2(int subTurn, ChessFactory& board, TutorialUnits& units);
};

} // namespace game
