// The damage tables of a full board of sample units: every unit's tables are
// rebuilt whenever it changes cell, one simulated skill use per reachable
// cell and skill, and its team's tables after it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-sim/BattleSim.h"
#include "battle-sim/SimMatch.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "battle/OfflineFightPassSender.h"
#include "battle/SceneBattle.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"

namespace {

using game::CharObject;
using game::MapVector;

constexpr int Stage = 105;

bool Loaded()
{
    std::string error;
    static const bool loaded = game::sim::BattleSim::LoadDesignData(TACTICS_DEFAULT_RESOURCE_DIR, error);
    return loaded;
}

// A sample stage set up by its script; when `fill`, every free cell is then
// taken by one of the stage's monsters, alternately for either team.
class SampleBoard {
public:
    explicit SampleBoard(bool fill)
    {
        const game::StageGameData* stage = game::GameData::Instance().GetStageData(Stage);
        game::MatchPlayerView player;
        player.PlayerID = 1;
        player.TeamID = 1;
        player.HeroID = {1, 2};
        player.SkinIndex = {0, 0};
        match.players = {player};
        match.stageID = Stage;
        game::BattleGlobal::Instance().EnterBattle(match.players, 0, stage);
        game::SceneBattle::Options options;
        options.randSeed = 5;
        scene = std::make_unique<game::SceneBattle>(server, nullptr, options);
        scene->StartBattle();
        game::ChessFactory& board = scene->chessFactory();
        board.Update();
        const std::vector<int> monsters = game::BattleGlobal::Instance().EventManager()->GetAllMonsterData();
        int next = 0;
        for (int x = 0; x < MapVector::MAP_WIDTH && fill && !monsters.empty(); ++x) {
            for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
                if (board.GetColliderChar({x, y}).empty()) {
                    board.CreateComObject(monsters[next % monsters.size()], {x, y}, 1 + next % 2, nullptr);
                    ++next;
                }
            }
        }
        board.Update();
    }
    ~SampleBoard()
    {
        scene.reset();
        game::BattleGlobal::Instance().ClearBattle();
    }

    game::sim::SimMatch match;
    game::OfflineFightPassSender server;
    std::unique_ptr<game::SceneBattle> scene;
};

// Every unit rebuilds its tables once, as after a step of each; a full board
// leaves few cells to reach, the stage's opening many.
void DamageTablesOfEveryUnit(benchmark::State& state, bool fill)
{
    if (!Loaded()) {
        state.SkipWithError("no design data; build the resources first");
        return;
    }
    SampleBoard sample(fill);
    const std::vector<CharObject*> units = sample.scene->chessFactory().CharList();
    for (auto _ : state) {
        for (CharObject* unit : units) {
            unit->CacuAttackTable();
        }
        benchmark::DoNotOptimize(units.front()->AttackTable);
    }
    state.counters["units"] = static_cast<double>(units.size());
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(units.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
void BM_DamageTablesOfAFullBoard(benchmark::State& state)
{
    DamageTablesOfEveryUnit(state, true);
}
BENCHMARK(BM_DamageTablesOfAFullBoard)->Unit(benchmark::kMillisecond);

void BM_DamageTablesOfTheStagesOpening(benchmark::State& state)
{
    DamageTablesOfEveryUnit(state, false);
}
BENCHMARK(BM_DamageTablesOfTheStagesOpening)->Unit(benchmark::kMillisecond);

} // namespace
