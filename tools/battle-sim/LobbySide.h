#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/board/MatchServices.h"

namespace game {
class ChessFactory;
class BattlePlayer;
class StageGameData;
} // namespace game

namespace game::sim {

// The player's side as the lobby of a fresh client sets it up against the
// development server: the hero the lobby shows first, with that hero's
// weapon page and the summon skills of the sample player
// (<resources>/devserver/sample-player.json).
struct LobbySide {
    struct Hero {
        int heroID = 0;
        int skinIndex = 0;
        std::vector<int> skills;
        std::vector<int> weapons;
    };

    // The summon skills and each hero's weapon page, in page order.
    std::vector<int> skills;
    std::map<int, std::vector<int>> weaponPages;

    // The sample player's side, or the reason it cannot be read.
    static std::optional<LobbySide> Load(const std::filesystem::path& resources, std::string& error);
    // The hero the lobby shows first, with its pages.
    Hero Chosen() const;
};

// The units the game itself places, outside a stage's events, on the stages
// whose events place none of the player's: a lesson's fixed board, or on
// any other such stage the player's first hero on the cell (3, 0), as the
// training stage's set-up places it. The recording battle and every replay
// of it place them the same way, before the opening events run.
class SideOutsideEvents {
public:
    // Whether the stage's events place the heroes of a team (a spawn-heroes
    // row); a stage without them leaves the player with no units.
    static bool EventsPlaceHeroes(const StageGameData& stage);
    // A lesson's player is on its lesson's team: 1 in the first lesson, 2 in
    // the others, whose boards put its hero among team 2's towers. The
    // lesson's enemy hero belongs to no player here, as a hero a stage's
    // events spawn for the computer does.
    static bool IsLesson(const StageGameData& stage);
    static int LessonPlayerTeam(const StageGameData& stage);
    // Places them; nothing on a stage whose events place the player's heroes.
    static void Place(const StageGameData& stage, const MatchPlayerView& player, BattlePlayer* owner,
                      ChessFactory& board);
};

} // namespace game::sim
