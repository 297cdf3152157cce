#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "rules/ai/AIUnit.h"
#include "rules/ai/ComAIFactory.h"
#include "rules/ai/FakeRequests.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BoardFixture.h"
#include "rules/board/ComputerPlayer.h"
#include "rules/skills/SkillFixture.h"
#include "rules/skills/UnitSkills.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

namespace {

using namespace game;

// A full board from the sample rows: six heroes in front of twelve
// soldiers a side, filling the three rows at each side's edge, every unit with
// the slots of its row and its computer player.
class FullBoard : public testing::BoardFixture {
public:
    FullBoard()
    {
        ComAIFactory::Install();
        // The first team turn: the set-up turn before it has no decisions.
        BattleGlobal::Instance().OnEventNextTurn();
        BattleGlobal::Instance().OnEventNextTurn();
        const int heroes[] = {601, 602, 603, 604, 605, 606};
        for (int team = 1; team <= 2; ++team) {
            for (int i = 0; i < 18; ++i) {
                const int x = i % MapVector::MAP_WIDTH;
                const int row = i / MapVector::MAP_WIDTH;
                const int y = team == 1 ? row : MapVector::MAP_HEIGHT - 1 - row;
                const int dataID = row == 2 ? heroes[x] : (i % 2 == 0 ? 1113 : 1212);
                Place(MapVector(x, y), team, dataID);
            }
        }
    }
    ~FullBoard() { ChessFactory::SetAiCreator(nullptr); }

    CharObject& Place(MapVector pos, int team, int dataID)
    {
        CharObject& unit = Unit(pos, team, 1, dataID);
        const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID);
        unit.SetCharType(static_cast<std::uint32_t>(row->chartype));
        unit.Stats().hp = row->Hp;
        unit.Stats().maxHp = row->Hp;
        unit.Stats().remainMoveSpeed = 3;
        unit.Stats().attackTime = 1;
        unit.Stats().remainAttackTime = 1;
        unit.SetSkillSlots(std::make_unique<UnitSkills>(&unit));
        UnitSkills* skills = UnitSkills::Of(unit);
        skills->SetOwnSkill(0, row->AttackSkill);
        for (int k = 0; k < 3; ++k) skills->SetOwnSkill(k + 1, row->Skill[static_cast<std::size_t>(k)]);
        return unit;
    }

    // The first unit of a data id on a team.
    CharObject& Find(int team, int dataID)
    {
        for (CharObject* unit : factory.CharList()) {
            if (unit->ownTeamID() == team && unit->OwnDataID() == dataID) return *unit;
        }
        return *factory.CharList().front();
    }

    testing::FakeRequests requests;
};

void LoadOnce()
{
    static const bool loaded = [] {
        testing::SkillFixture::LoadSampleData();
        return true;
    }();
    (void)loaded;
}

// One decision of a scoring hero in the front line of a full board: every
// reachable cell with every attack and skill from it, weapons and emotes.
void BM_ScoringHeroDecisionOnAFullBoard(benchmark::State& state)
{
    LoadOnce();
    FullBoard board;
    CharObject& hero = board.Find(1, 603);
    for (auto _ : state) {
        board.requests.calls.clear();
        benchmark::DoNotOptimize(hero.AIPlayer()->Think());
    }
}
BENCHMARK(BM_ScoringHeroDecisionOnAFullBoard)->Unit(benchmark::kMicrosecond);

// One decision of a scripted soldier: its attack targets, else its walk.
void BM_ScriptedSoldierDecisionOnAFullBoard(benchmark::State& state)
{
    LoadOnce();
    FullBoard board;
    CharObject& soldier = board.Find(1, 1113);
    for (int turn = 0; turn < 2; ++turn) soldier.AIPlayer()->Reset();
    for (auto _ : state) {
        board.requests.calls.clear();
        benchmark::DoNotOptimize(soldier.AIPlayer()->Think());
        soldier.AIPlayer()->Reset();
    }
}
BENCHMARK(BM_ScriptedSoldierDecisionOnAFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
