// The set-up of a developer's test battle against the computer: on the
// training stage the test hero is placed by the set-up itself, on any other
// stage the stage's own events place the units.

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"

namespace game {

namespace {

constexpr int TestStageWithoutEvents = 2;
const MapVector TestHeroCell{3, 0};

// The stored test hero, else (it names no unit) the unit of the stage's
// first imposed skin.
int TestHeroUnit(const MatchServices& match, const StageGameData* stage)
{
    const GameData& data = GameData::Instance();
    const int stored = match.TestHeroID();
    if (data.GetMonsterData(stored))
        return stored;
    const SkinGameData* skin = stage && !stage->default_hero.empty() ? data.GetSkinData(stage->default_hero.front()) : nullptr;
    const int preset = skin ? skin->MonsterID : 0;
    Log::Warn("SceneBattle: the test hero {0} names no unit; the stage's hero {1} is used", stored, preset);
    return preset;
}

} // namespace

Task SceneBattle::loadTestHero()
{
    const MatchServices* match = MatchServices::Instance();
    BattleGlobal& global = BattleGlobal::Instance();
    CharObject* hero = nullptr;
    if (match && match->StageID() == TestStageWithoutEvents) {
        const int unit = TestHeroUnit(*match, global.CurStageData());
        hero = chessFactory_.PreloadPlayerObject(unit, TestHeroCell, global.MyPlayerID());
        if (!hero)
            Log::Error("SceneBattle: the test hero {0} cannot be placed", unit);
    }
    // The script's events of turn 0; the test hero then waits for its
    // set-up with any hero the stage placed for the player.
    RunOpeningEvents();
    if (hero) {
        // The opening events select the computer heroes they place; the
        // test battle starts with its own hero shown and nothing selected.
        UpdateCurrentPlayer(hero);
        UpdateCurrentEnemy(nullptr);
    }
    co_return;
}

} // namespace game
