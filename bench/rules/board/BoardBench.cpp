#include <benchmark/benchmark.h>

#include <memory>

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/WyObjectAction.h"
#include "design/StageDataPacket.h"

namespace {

using game::CharObject;
using game::ChessFactory;
using game::MapVector;

// Two teams of a battle, so that units can have owners.
void EnterTwoTeamBattle()
{
    std::vector<game::MatchPlayerView> players(2);
    players[0].PlayerID = 1;
    players[0].TeamID = 1;
    players[1].PlayerID = 2;
    players[1].TeamID = 2;
    static game::StageGameData stage;
    stage.turn = 20;
    game::BattleGlobal::Instance().EnterBattle(players, 0, &stage);
}

CharObject& AddUnit(ChessFactory& factory, MapVector pos, int team)
{
    auto unit = std::make_unique<CharObject>(&factory, factory.NextObjectID(), 0, pos);
    unit->SetCharType(game::TARGET_TYPE::MINION);
    unit->SetOwnTeamID(team);
    return *factory.AddCharObject(std::move(unit));
}

// The move search of a unit in the middle of a board whose other cells hold
// allies (passable) and enemies (blocking) in a checker pattern.
void BM_MoveSearchOnAFullBoard(benchmark::State& state)
{
    EnterTwoTeamBattle();
    ChessFactory factory;
    CharObject& mover = AddUnit(factory, {2, 3}, 1);
    for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            if (MapVector(x, y) != mover.chessPosition) {
                AddUnit(factory, {x, y}, (x + y) % 3 == 0 ? 2 : 1);
            }
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(factory.FindMovePosition(mover, 6));
    }
}
BENCHMARK(BM_MoveSearchOnAFullBoard);

// An action that stays on the processor, pausing at every step.
class IdleAction : public game::WyObjectAction {
protected:
    game::Task Action() override
    {
        while (true) {
            co_yield nullptr;
        }
    }
};

void BM_ProcessorTickWithFiftyActions(benchmark::State& state)
{
    EnterTwoTeamBattle();
    ChessFactory factory;
    CharObject& unit = AddUnit(factory, {0, 0}, 1);
    for (int i = 0; i < 50; ++i) {
        unit.AddChainAction({}, std::make_shared<IdleAction>());
    }
    for (auto _ : state) {
        factory.processor().Update();
    }
}
BENCHMARK(BM_ProcessorTickWithFiftyActions);

} // namespace

namespace {

// One overlap resolution on a full board: a unit lands on a cell that another
// unit holds and the other is pushed (the push itself is not installed here).
void BM_OverlapResolutionOnAFullBoard(benchmark::State& state)
{
    EnterTwoTeamBattle();
    ChessFactory factory;
    for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            AddUnit(factory, {x, y}, (x + y) % 2 == 0 ? 1 : 2);
        }
    }
    CharObject& lander = AddUnit(factory, {2, 3}, 1);
    for (auto _ : state) {
        lander.kineticDir = MapVector::up;
        lander.kineticPower = 1;
        factory.CheckCharOverLap(lander);
    }
}
BENCHMARK(BM_OverlapResolutionOnAFullBoard);

// The stats rebuild of a unit (no design rows are loaded here).
void BM_StatsRebuildOfAUnit(benchmark::State& state)
{
    EnterTwoTeamBattle();
    ChessFactory factory;
    CharObject& unit = AddUnit(factory, {2, 3}, 1);
    unit.Stats().maxHpPercent = 15;
    unit.Stats().physicalResist = 40;
    unit.Stats().physicalResistPercent = 10;
    for (auto _ : state) {
        unit.DoUpdateCharAbility();
        benchmark::DoNotOptimize(unit.maxHp());
    }
}
BENCHMARK(BM_StatsRebuildOfAUnit);

} // namespace
