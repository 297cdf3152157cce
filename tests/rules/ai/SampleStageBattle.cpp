/*
 * Runs whole battles without a display by acting as the request service of the computer players.
 * Think calls back into the Request methods here, which check the request, queue a real action on
 * the unit and log a line; RunFrames then steps the processor until that action is over, before
 * the next question is asked. Play drives the turns, and TeamTurn raises the turn events around
 * the questions. Because the hooks are shared, only one battle should exist at a time.
 */
#include "SampleStageBattle.h"

#include "rules/ai/AIUnit.h"
#include "rules/ai/ComAIFactory.h"
#include "rules/board/BattleTime.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillFixture.h"
#include "rules/skills/SkillSlot.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace game::testing {

namespace {

std::string Cell(MapVector cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

} // namespace

void SampleStageBattle::LoadSampleData() { SkillFixture::LoadSampleData(); }

SampleStageBattle::SampleStageBattle(int seed, int stageID, int subTurnLimit) : BoardFixture(seed)
{
    // The hooks have to be in place before any unit is created, since units get their player and
    // slots from them.
    ComAIFactory::Install();
    MoveAction::Install();
    UnitSkills::Install();
    AIRequestServices::SetInstance(this);
    // Without a row for this id the fixture's own stage stays in use. Either way the turn limit is
    // overwritten before EnterBattle receives the stage.
    if (const StageGameData* row = GameData::Instance().GetStageData(stageID)) stage = *row;
    stage.turn = subTurnLimit;
    BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
    engine::Time::Reset();
    BattleTime::Reset();
}

SampleStageBattle::~SampleStageBattle()
{
    // The service pointer refers to this object and must not outlive it; the creator and slot
    // maker are cleared so that later tests start without them.
    AIRequestServices::SetInstance(nullptr);
    ChessFactory::SetAiCreator(nullptr);
    CharSkillSlots::SetMaker(nullptr);
}

void SampleStageBattle::GiveSlots()
{
    for (CharObject* unit : factory.CharList()) {
        // Every unit plays for the computer, the local player's heroes too.
        if (unit->AIPlayer() != nullptr) unit->isAIControl = true;
        // Units get their slots from the maker the harness installs; one made
        // before it gets them here.
        if (UnitSkills::Of(*unit) != nullptr) continue;
        unit->SetSkillSlots(std::make_unique<UnitSkills>(unit));
        UnitSkills* skills = UnitSkills::Of(*unit);
        if (const MonsterGameData* row = GameData::Instance().GetMonsterData(unit->OwnDataID())) {
            skills->SetOwnSkill(0, row->AttackSkill);
            // Slot 0 holds the normal attack, slots 1 to 3 the row's skills and slots 4 and 5 the
            // equipped ones. A row with two skills leaves slot 3 unset, and equipment entries
            // without a positive id are skipped.
            for (int k = 0; k < 3 && k < static_cast<int>(row->Skill.size()); ++k) skills->SetOwnSkill(k + 1, row->Skill[k]);
            for (int k = 0; k < 2; ++k) {
                const int id = unit->equipSkill[static_cast<std::size_t>(k)];
                if (id > 0) skills->SetOwnSkill(k + 4, id);
            }
        }
    }
}

void SampleStageBattle::PlaceLocalHero()
{
    // The hero the local player would bring, where the stage leaves room for
    // it, when the stage's own script placed none.
    for (const CharObject* unit : factory.CharList()) {
        if (unit->isHero() && unit->ownTeamID() == 1) return;
    }
    for (int y = 0; y < 2; ++y) {
        for (int x = 2; x < MapVector::MAP_WIDTH; ++x) {
            // Takes the first free cell of rows 0 and 1, starting at x = 2. If both rows are full,
            // no hero is placed.
            if (!factory.GetCharObjsByPos(MapVector(x, y)).empty()) continue;
            factory.PreloadPlayerObject(LocalHero, MapVector(x, y), BattleGlobal::Instance().MyPlayer());
            // Without this update the new hero would not yet be in the list that GiveSlots walks
            // next.
            factory.Update();
            return;
        }
    }
}

void SampleStageBattle::RunFrames(int limit)
{
    for (int frame = 0; frame < limit; ++frame) {
        testing_support::stepFrames(1, 1.0 / 30.0);
        factory.Update();
        // Engine frames come at 30 a second, while the processor advances only on frames where
        // battle time moves on.
        if (BattleTime::Update()) factory.processor().Update();
        // Checked after the step, so at least one frame runs even when nothing is queued.
        if (factory.processor().isIdle()) return;
    }
}

bool SampleStageBattle::RequestMove(CharObject& unit, const std::vector<MapVector>& path)
{
    auto move = MoveAction::GetMoveAction(MoveType::Normal, &unit);
    if (move == nullptr) return false;
    // The path begins with the unit's own cell, which is not walked: 2,5 2,4 2,3 gives the action
    // two cells, though the log keeps all three. The path must not be empty, or begin() + 1 would
    // be out of range.
    move->SetPath(std::vector<MapVector>(path.begin() + 1, path.end()));
    unit.SetIsActionMoved(true);
    unit.AddExclusiveAction(move);
    std::string line = "move " + std::to_string(unit.objID);
    for (const MapVector& cell : path) line += " " + Cell(cell);
    decisions_.push_back(line);
    return true;
}

bool SampleStageBattle::RequestAttack(CharObject& unit, MapVector cell)
{
    SkillSlot* slot = AIUnit::AttackSlot(unit);
    const SkillAction* attack = AIUnit::AttackAction(unit);
    // A refusal changes nothing and logs nothing: cost, counter and line come only after these
    // checks.
    if (slot == nullptr || attack == nullptr || !unit.CanActionAttack(false) || !attack->IsInCastRange(cell)) {
        return false;
    }
    auto action = slot->GetAction(AttackType::Attack);
    action->SetActor(&unit);
    action->SetPos(cell);
    slot->DeductSkillCost();
    unit.AddExclusiveAction(action);
    ++attacks_;
    decisions_.push_back("attack " + std::to_string(unit.objID) + " " + Cell(cell));
    return true;
}

bool SampleStageBattle::RequestSkill(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& cells)
{
    UnitSkills* skills = UnitSkills::Of(unit);
    SkillSlot* slot = skills != nullptr ? skills->GetOwnSkillState(skillID) : nullptr;
    // Both the step list and its first step need a cell, because front().front() is read below.
    if (slot == nullptr || !slot->CanUseSkill() || cells.empty() || cells.front().empty()) return false;
    auto action = slot->GetAction();
    if (action == nullptr) return false;
    action->SetActor(&unit);
    // Only the first cell of the first step is carried out and logged; cells of later steps are
    // not used.
    action->SetPos(cells.front().front());
    slot->DeductSkillCost();
    unit.AddExclusiveAction(action);
    // Skills count as attacks too, so Attacks() is the sum of both.
    ++attacks_;
    decisions_.push_back("skill " + std::to_string(unit.objID) + " " + std::to_string(skillID) + " " +
                         Cell(cells.front().front()));
    return true;
}

bool SampleStageBattle::ReceiveChat(std::uint32_t send, int stringId, int objID)
{
    decisions_.push_back("chat " + std::to_string(send) + " " + std::to_string(stringId) + " " + std::to_string(objID));
    return true;
}

void SampleStageBattle::AskUntilDone(CharObject& unit, int limit)
{
    for (int asked = 0; asked < limit; ++asked) {
        // The request is logged inside Think, so its line stands before the "think" line that
        // reports it.
        const bool acted = unit.Think();
        decisions_.push_back("think " + std::to_string(unit.objID) + (acted ? " acted" : " done"));
        // Lets the action finish before the next question, so the unit decides from the new board.
        RunFrames(400);
        if (!acted) return;
    }
}

void SampleStageBattle::HeroPhase()
{
    for (int command = 0; command < 8; ++command) {
        // Collected again for each command, since the last action may have killed a hero.
        std::vector<CharObject*> heroes;
        for (CharObject* unit : factory.CharList()) {
            if (unit->isHero() && unit->isAIControl && !unit->isDead()) heroes.push_back(unit);
        }
        bool acted = false;
        while (!heroes.empty() && !acted) {
            // The last hero left is taken without a draw. With three heroes that all decline, the
            // draws are Next(3), Next(2) and none; an extra draw would shift every later random
            // result.
            const std::size_t pick =
                heroes.size() > 1 ? static_cast<std::size_t>(scene.random.Next(static_cast<int>(heroes.size()))) : 0;
            CharObject* hero = heroes[pick];
            heroes.erase(heroes.begin() + static_cast<std::ptrdiff_t>(pick));
            acted = hero->Think();
            decisions_.push_back("think " + std::to_string(hero->objID) + (acted ? " acted" : " done"));
            RunFrames(400);
        }
        if (!acted) return;
    }
}

void SampleStageBattle::TeamTurn()
{
    BattleGlobal& global = BattleGlobal::Instance();
    const int team = global.CurTeamID();
    global.OnEventStartTurn();
    RunFrames(10);
    // Units that appeared during the start event need their slots before they are told that the
    // turn starts.
    GiveSlots();
    // Walks a copy, because the callbacks may add or remove objects and change the factory's list.
    for (BaseObject* object : std::vector<BaseObject*>(factory.ObjList())) {
        if (!object->IsRemoved()) object->OnTeamStartTurn(team);
    }
    RunFrames(10);
    for (CharObject* unit : std::vector<CharObject*>(factory.CharList())) {
        // Tested when the unit's turn to be asked comes, so one killed earlier in this turn is
        // passed over. Heroes wait for the hero phase.
        if (unit->ownTeamID() == team && !unit->isHero() && unit->isAIControl && !unit->isDead()) AskUntilDone(*unit, 6);
    }
    HeroPhase();
    for (BaseObject* object : std::vector<BaseObject*>(factory.ObjList())) {
        if (!object->IsRemoved()) object->OnTeamEndTurn(team);
    }
    global.OnEventEndTurn();
    RunFrames(200);
    global.SwitchToNextTeam();
}

void SampleStageBattle::Play(int subTurns)
{
    BattleGlobal& global = BattleGlobal::Instance();
    global.OnEventNextTurn();
    global.OnEventStartTurn();
    global.OnEventEndTurn();
    // Brings units created by the opening turn's events into the lists that PlaceLocalHero
    // searches.
    factory.Update();
    PlaceLocalHero();
    GiveSlots();
    global.OnEventNextTurn();
    for (int i = 0; i < subTurns && !global.IsEventResulted(); ++i) TeamTurn();
}

std::uint32_t SampleStageBattle::CheckValue() const
{
    std::uint32_t value = 2166136261u;
    // Each step mixes in the low 32 bits of a value and multiplies, with unsigned wraparound, so
    // the order of the units matters as well as their values.
    const auto fold = [&value](std::int64_t n) { value = (value ^ static_cast<std::uint32_t>(n)) * 16777619u; };
    for (const CharObject* unit : factory.CharList()) {
        fold(unit->objID);
        // Packs the cell into one number, distinct while y stays below 16: (2,5) becomes 37.
        fold(unit->chessPosition.x * 16 + unit->chessPosition.y);
        fold(unit->hpBase());
    }
    fold(scene.random.State());
    return value;
}

} // namespace game::testing
