/*
 * Fills AINode trees with the candidates of a computer player and the facts that score them: cells
 * to move to, attacks and skills with their target cells, weapons and emotes. For moves, AddMove
 * opens a node per cell, AddStep adds the attacks possible from it and then the cell's own facts,
 * and AddSkillList simulates a skill on its target cells down to the damage on the units hit.
 * Danger is read from damage tables that must be filled beforehand. Random facts share one draw
 * sequence, so the number and order of draws are part of the behaviour.
 */
#include "rules/ai/AITable.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rules/ai/AINode.h"
#include "rules/ai/AIUnit.h"
#include "rules/ai/BaseAI.h"
#include "rules/ai/SkillSimulation.h"
#include "rules/ai/SpecialCase.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTeam.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillLogicRegistry.h"
#include "rules/skills/SkillSlot.h"
#include "design/NodeaiDataPacket.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

// Move facts (type 0 + member).
enum MoveFact { MinionDis = 1, TowerDis = 2, HeroDis = 3, MoveDamger = 4, MoveDie = 5, MoveRandom = 6, MoveTrap = 7,
                Space = 8, SPA = 9, MoveTowerDmg = 10, MoveDamgerNoMove = 11, DieNoMove = 12, MoveSPC = 13 };
// Attack and skill facts (type 200 + member).
enum AttackFact {
    AttackSkill = 200, CostMana = 201, MinionDmg = 202, TowerDmg = 203, HeroDmg = 204, MinionKill = 205,
    TowerKill = 206, HeroKill = 207, AtkMinionDis = 208, AtkHeroDis = 209, AtkTowerDis = 210, TeamMinionDmg = 211,
    TeamTowerDmg = 212, TeamHeroDmg = 213, TeamMinionKill = 214, TeamTowerKill = 215, TeamHeroKill = 216,
    Damger = 217, Die = 218, SelectNum = 219, HitNum = 220, AtkRandom = 221, SelfMinionDmg = 222,
    SelfTowerDmg = 223, SelfHeroDmg = 224, SelfMinionKill = 225, SelfTowerKill = 226, SelfHeroKill = 227,
    EtcMinionDmg = 228, EtcTowerDmg = 229, EtcHeroDmg = 230, EtcMinionKill = 231, EtcTowerKill = 232,
    EtcHeroKill = 233, FactAfterMove = 234, AtkTrap = 235, FactBeforeMove = 236, AtkHurt = 237, TowerHurt = 238,
    AttackUsed = 239, SelfMana = 240, MyMinionDmg = 241, MyTowerDmg = 242, MyHeroDmg = 243, AtkHurtDoMove = 244,
    DamgerNoMove = 245, DisNoMove = 246, SelfBuff = 247, NeutralDmg = 248, NeutralKill = 249, AtkSPC = 250
};
// Weapon and emote facts.
enum BuyFact { BuyWeapon = 100, BuyDamger = 101, BuyDie = 102, BuyRandom = 103, EnemyHeroHP = 104 };
// Types 303 to 309 belong to the seven stats that AddStatComparisons counts up from
// EmoteEnemyHeroHP, so the next member starts at 310. In the same way 104 to 110 are taken up from
// EnemyHeroHP.
enum EmoteFact { UseEmote = 300, KillHero = 301, EmoteDie = 302, EmoteEnemyHeroHP = 303, EmoteRandom = 310,
                 KillHeroNoMove = 311, DieByNoMove = 312, EmoteSelfBuff = 313 };

// Candidate kinds, used as if_value: 1 to 3 are the hero skills, 4 the normal attack, 5 and 6 the
// summoner skills.
constexpr int AttackSlotKind = 4;
// Both the distance assumed when no unit is found and the scale of closeness; a unit at 14 or more
// counts as absent.
constexpr int FarAway = 14;
constexpr int WeaponRowsConsidered = 12;
// Next steps are checked when the tables load; the cap keeps a damaged
// table from recursing without end.
constexpr int MaxSkillSteps = 8;
constexpr int UseOnOwnCell = -3;

// An invalid cell reads as 0, so the table is not indexed outside its bounds.
int At(const CellTable& table, MapVector cell)
{
    return cell.isValid() ? table[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] : 0;
}

// A yes-fact: added only when its condition holds.
void AddWhen(bool holds, AINode* node, int turn, int type, int v, int p, int flag, int parm1 = 0)
{
    // Value and Max are both 1, so a fact added twice under one identity becomes 2 out of 2 and
    // its ratio stays 1.
    if (holds) node->AddSubNode(turn, type, v, p, flag, 1.0f, 1.0f, parm1, 0, 0);
}

void AddFact(AINode* node, int turn, int type, int v, int p, int flag, float value, float max, int parm1 = 0)
{
    node->AddSubNode(turn, type, v, p, flag, value, max, parm1, 0, 0);
}

// The nearest living enemies of each kind: normal units, heroes, towers.
struct Nearest {
    int minion = FarAway;
    int hero = FarAway;
    int tower = FarAway;
    bool trapOnCell = false;

    // The distance and the trap test may refer to different cells: the skill facts measure from
    // the target cell but look for a trap under the caster.
    void Note(const CharObject& unit, int distance, MapVector trapCell)
    {
        if (unit.isTrap() && unit.IsOnPosition(trapCell)) trapOnCell = true;
        if (unit.isNomalUnit()) minion = std::min(minion, distance);
        if (unit.isHero()) hero = std::min(hero, distance);
        if (unit.isTower()) tower = std::min(tower, distance);
    }
};

void AddDistance(AINode* node, int turn, int type, int v, int p, int flag, int distance)
{
    // Nearer scores higher: a distance of 3 gives 11 of 14, 13 gives 1 of 14, and 14 or more adds
    // no fact at all.
    if (distance <= FarAway - 1) AddFact(node, turn, type, v, p, flag, static_cast<float>(FarAway - distance), FarAway);
}

bool IsEnemy(const CharObject& unit, const CharObject& actor) { return unit.ownTeamID() != actor.ownTeamID(); }

const CellTable* TeamTable(const BattleTeam* team, const CellTable BattleTeam::*table)
{
    // A missing team yields no table, which the pointer version of At reads as 0 damage.
    return team != nullptr ? &(team->*table) : nullptr;
}

int At(const CellTable* table, MapVector cell) { return table != nullptr ? At(*table, cell) : 0; }

// The rows of a rule in force in this situation whose buff (if_parm) the
// unit holds, walked from the last to the first as the facts are added.
std::vector<const NodeaiGameData*> HeldBuffRows(const AINode& node, int turn, int rule, int flag,
                                                const CharObject& unit)
{
    // Kept in table order; callers step through it backwards, which fixes the order of the nodes
    // they add.
    std::vector<const NodeaiGameData*> held;
    if (const std::optional<AINode::Rows> rows = node.GetRule(turn, rule, flag)) {
        for (const NodeaiGameData* row : *rows) {
            if (unit.ContainBuff(row->if_parm, 0)) held.push_back(row);
        }
    }
    return held;
}

CharObject* LivingEnemyHero(const CharObject& actor, bool last)
{
    const ChessFactory* board = actor.chessFactory();
    if (board == nullptr) return nullptr;
    CharObject* found = nullptr;
    for (CharObject* unit : board->CharList()) {
        if (!unit->isHero() || unit->isDead() || !IsEnemy(*unit, actor)) continue;
        found = unit;
        if (!last) break;
    }
    return found;
}

std::array<int, 7> ComparedStats(const CharObject& unit)
{
    // A stat's position here is its offset from the base fact type and, plus 1, its if_parm in
    // comparisons, so reordering the list changes which rows match.
    const UnitStats& s = unit.Stats();
    return {unit.hpBase(),       s.physicalDamage.Plain(), s.physicalResist.Plain(), s.physicalPenetration.Plain(),
            s.magicDamage.Plain(), s.magicResist.Plain(),  s.magicPenetration.Plain()};
}

// A hero's seven stats against none (0) and against each of the unit's own,
// as facts of type `baseType` + stat with if_parm the comparison.
void AddStatComparisons(AINode* node, int turn, const CharObject& hero, const CharObject& actor, int v, int flag,
                        int baseType)
{
    const std::array<int, 7> theirs = ComparedStats(hero);
    const std::array<int, 7> mine = ComparedStats(actor);
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        for (int p = 0; p <= 7; ++p) {
            // Comparison 0 takes the hero's plain stat, and p from 1 to 7 subtracts the unit's
            // stat p - 1: a hero of 200 hp against a unit with 50 physical damage gives 150 of 200
            // at p = 2. The difference is formed in long long so that it can't overflow.
            const long long b = p == 0 ? 0 : mine[static_cast<std::size_t>(p - 1)];
            AddFact(node, turn, baseType + static_cast<int>(i), v, p, flag,
                    static_cast<float>(static_cast<long long>(theirs[i]) - b), static_cast<float>(theirs[i]));
        }
    }
}

} // namespace

void AITable::AddMove(AINode* MoveNode, int turn, CharObject* actor, int flag)
{
    if (MoveNode == nullptr || actor == nullptr || actor->chessFactory() == nullptr) return;
    const std::vector<MapNode> cells = actor->chessFactory()->FindMovePosition(*actor, actor->moveSpeed());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const MapNode& cell = cells[i];
        // Pass-only cells are no place to end a move, so they get no node.
        if (cell.isPassOnly || !cell.position.isValid()) continue;
        // Parm1 and Parm2 carry the cell, so a chosen node tells where to go, and the index makes
        // the identity unique.
        AINode* step = MoveNode->AddSubNode(turn, static_cast<int>(AIRule::Move), 0, 0, 0, 1.0f, 1.0f, cell.position.x,
                                            cell.position.y, static_cast<int>(i));
        // The rows reject moving in this sub-turn: no cell is a candidate.
        if (step == nullptr) break;
        AddStep(step, turn, actor, cell.position, flag);
    }
}

void AITable::AddStep(AINode* StepNode, int turn, CharObject* actor, MapVector pos, int flag)
{
    if (StepNode == nullptr || actor == nullptr || !pos.isValid()) return;
    int s = flag;
    // A flag of 0 asks for the situation to be worked out here; any other value is taken as given
    // for the attacks and the facts alike.
    if (flag != 0) {
        AddAttack(StepNode, turn, actor, pos, flag);
    } else {
        const int moved = pos == actor->chessPosition ? BeforeMove : AfterMove;
        AddAttack(StepNode, turn, actor, pos, moved);
        // The attacks must be in place first and the other facts not yet: coming from AddMove, the
        // node's best child is then its best attack. If that scores above 0, the cell's facts are
        // judged as before an attack, otherwise as after one. A worthwhile attack from another
        // cell gives AfterMove with BeforeAttack.
        const AINode* best = StepNode->GetMaxSubNode(turn, -1);
        s = moved | (best != nullptr && best->GetNormalValue(turn) > 0.0 ? BeforeAttack : AfterAttack);
    }

    Nearest nearest;
    if (const ChessFactory* board = actor->chessFactory()) {
        for (const CharObject* unit : board->CharList()) {
            if (IsEnemy(*unit, *actor)) {
                if (unit->isDead()) continue;
                nearest.Note(*unit, unit->GetFinalDistance(pos), pos);
            }
            // A space counts for its own side, a scape for either side; the dataID as if_value
            // lets rows single out one kind.
            if (unit->isSpace() && !IsEnemy(*unit, *actor) && unit->IsOnPosition(pos)) {
                AddWhen(true, StepNode, turn, Space, unit->dataID(), 0, s);
            }
            if (unit->isScape() && unit->IsOnPosition(pos)) AddWhen(true, StepNode, turn, SPA, unit->dataID(), 0, s);
        }
    }
    AddDistance(StepNode, turn, MinionDis, 0, 0, s, nearest.minion);
    AddDistance(StepNode, turn, HeroDis, 0, 0, s, nearest.hero);
    AddDistance(StepNode, turn, TowerDis, 0, 0, s, nearest.tower);

    const BattleTeam* enemy = AIUnit::EnemyTeam(*actor);
    const int hp = actor->hpBase();
    // The enemy team's damage on this cell is set against the unit's hp without a cap: 600 damage
    // against 500 hp gives a ratio of 1.2. The fact of dying already holds at exactly 500.
    const int dA = At(TeamTable(enemy, &BattleTeam::AttackTable), pos);
    const int dN = At(TeamTable(enemy, &BattleTeam::AttackTableNoMove), pos);
    AddFact(StepNode, turn, MoveDamger, 0, 0, s, static_cast<float>(dA), static_cast<float>(hp));
    AddWhen(dA >= hp, StepNode, turn, MoveDie, 0, 0, s);
    AddFact(StepNode, turn, MoveDamgerNoMove, 0, 0, s, static_cast<float>(dN), static_cast<float>(hp));
    AddWhen(dN >= hp, StepNode, turn, DieNoMove, 0, 0, s);
    AddFact(StepNode, turn, MoveTowerDmg, 0, 0, s, static_cast<float>(At(TeamTable(enemy, &BattleTeam::AttackTower), pos)),
            static_cast<float>(hp));
    AddWhen(nearest.trapOnCell, StepNode, turn, MoveTrap, 0, 0, s);
    // Drawn whether or not a row takes the fact: every client draws alike.
    const int draw = BaseAI::RandNext(100);
    AddFact(StepNode, turn, MoveRandom, 0, 0, s, static_cast<float>(draw), 100.0f);
    // Here the rows drive the test: if_parm names the special case, so a case that no row in force
    // asks for is not checked.
    if (const std::optional<AINode::Rows> rows = StepNode->GetRule(turn, MoveSPC, s)) {
        for (const NodeaiGameData* row : *rows) {
            if (row->if_parm > 0 && SpecialCase::CheckSpecialCase(*actor, pos, row->if_parm)) {
                AddWhen(true, StepNode, turn, MoveSPC, 0, row->if_parm, s);
            }
        }
    }
}

void AITable::AddAttack(AINode* AttackNode, int turn, CharObject* attacker, MapVector pos, int flag)
{
    if (AttackNode == nullptr || attacker == nullptr) return;
    // Opens a candidate's node if a row takes it and then expands the skill; a refused candidate
    // costs no simulation and draws no random numbers.
    const auto candidate = [&](SkillSlot* slot, int kind, float value) {
        if (slot == nullptr || slot->skillData() == nullptr) return;
        AINode* node = AttackNode->AddSubNode(turn, AttackSkill, kind, 0, flag, value, 1.0f, 0, 0, 0);
        if (node != nullptr) AddSkillList(node, turn, *slot->skillData(), attacker, pos, kind, 0, flag, slot);
    };
    if (attacker->CanActionAttack(false)) {
        // The attack time becomes the node's ratio, Max being 1, so a value of 2 doubles the score
        // of the same targets.
        candidate(AIUnit::AttackSlot(*attacker), AttackSlotKind, static_cast<float>(attacker->GetAttackTime()));
    }
    // A missing slot is passed over. The slot index plus 1 gives kinds 1 to 3, as plus 5 gives 5
    // and 6 in the next loop.
    for (int k = 0; k < 3; ++k) {
        SkillSlot* slot = AIUnit::HeroSkill(*attacker, k);
        if (slot != nullptr && slot->CanUseSkill()) candidate(slot, k + 1, 1.0f);
    }
    for (int k = 0; k < 2; ++k) {
        SkillSlot* slot = AIUnit::SummonerSkill(*attacker, k);
        if (slot != nullptr && slot->CanUseSkill()) candidate(slot, k + 5, 1.0f);
    }
}

void AITable::AddSkillList(AINode* SkillNode, int turn, const SkillGameData& skillData, CharObject* attacker,
                           MapVector pos, int if_value, int if_parm, int flag, SkillSlot* slot)
{
    AddSkillListAt(SkillNode, turn, skillData, attacker, pos, if_value, if_parm, flag, slot, 0);
}

void AITable::AddSkillListAt(AINode* SkillNode, int turn, const SkillGameData& skillData, CharObject* attacker,
                             MapVector pos, int if_value, int if_parm, int flag, SkillSlot* slot, int depth)
{
    if (SkillNode == nullptr || attacker == nullptr) return;
    const SkillDataPacket* skills = SkillDataPacket::Instance();
    // No next step is looked up at depth 8, so a chain is followed through nine skills at most,
    // the first included.
    const SkillGameData* next = skills != nullptr && depth < MaxSkillSteps ? skills->GetNextStepSkill(skillData.id) : nullptr;
    // A fresh action of the skill's class: a copy of the slot's own when the
    // skill is the slot's, so a class not built yet is reported once by the
    // slot rather than at every simulated use.
    std::shared_ptr<SkillAction> fresh = slot != nullptr && slot->skillData() == &skillData
                                             ? slot->GetAction()
                                             : SkillLogicRegistry::Create(skillData.SkillLogic, attacker);
    std::shared_ptr<SkillAction> action = SkillSimulation::FillActionData(
        std::move(fresh), attacker, glm::vec2(pos.x, pos.y), nullptr, nullptr, glm::vec2(0.0f, 0.0f));
    // Without an action the skill can't be simulated, so no target cells are added below its node.
    if (action == nullptr) return;
    action->SetHurtType(if_value == AttackSlotKind ? AttackType::Attack : AttackType::Skill);
    if (slot != nullptr) {
        // Ranges that refer to the unit's other slots find them through it.
        action->slot = slot;
        action->indexInChar = slot->indexInChar;
    }
    const BattleTeam* enemy = AIUnit::EnemyTeam(*attacker);
    // Without an enemy team there are no damage tables to read, and the skill is left without
    // target cells.
    if (!pos.isValid() || enemy == nullptr) return;
    const int hp = attacker->hpBase();
    // Both values describe the cell the caster stands on. They hold for all target cells, so they
    // are read once.
    const int dA = At(enemy->AttackTable, pos);
    const int dN = At(enemy->AttackTableNoMove, pos);

    // The range query runs on the action, so the skill's data goes in first. A UseRange of -3
    // skips the query and leaves the caster's cell as the one target.
    action->SetSkillData(&skillData);
    const std::vector<MapNode> cells =
        skillData.UseRange == UseOnOwnCell ? std::vector<MapNode>{MapNode(pos, 0)} : action->GetCastRange(pos, true);
    const std::vector<const NodeaiGameData*> buffs = HeldBuffRows(*SkillNode, turn, SelfBuff, flag, *attacker);

    // Dead enemies count too. The total is the scale for both the number of selectable cells and
    // the number of units hit, so the first ratio can exceed 1.
    int enemies = 0;
    if (const ChessFactory* board = attacker->chessFactory()) {
        for (const CharObject* unit : board->CharList()) enemies += IsEnemy(*unit, *attacker) ? 1 : 0;
    }

    for (const MapNode& node : cells) {
        const MapVector c = node.position;
        // One relay per target cell carries the cell in its parameters and passes the sum of its
        // facts on unchanged. Whether the skill node adds up its cells or takes the best one
        // depends on its isHighest.
        AINode* relay = SkillNode->AddRelayNode(1.0f, c.x, c.y, 0);
        AINode* target = relay;
        if (next != nullptr) {
            // The unit holds just this cell as the simulated choice when the next step is
            // evaluated; a deeper step with a successor replaces it again.
            attacker->simulateSkillPosList.clear();
            if (c.isValid()) attacker->simulateSkillPosList.push_back({c});
            AINode* step = relay->AddSubNode(turn, AttackSkill, if_value, if_parm, flag | MultiStep, 1.0f, 1.0f, 0, 0, 0);
            // The cell's relay sums two parts: the node of this step with its own facts, and this
            // second relay, which counts just the best cell of the following step.
            AINode* nextRelay = relay->AddRelayNode(1.0f, 0, 0, 0);
            nextRelay->isHighest = true;
            // A skill that needs a move continues from its target cell; any other continues from
            // where the caster stood.
            const MapVector from = skillData.IsSkillType(SkillGameData::FLAG_NEED_MOVE) ? c : pos;
            AddSkillListAt(nextRelay, turn, *next, attacker, from, if_value, if_parm, flag | MultiStep, nullptr, depth + 1);
            // The rows judge the same values for each cell, so a refusal holds for the remaining
            // cells too and ends the skill. By then the next step has been expanded below this
            // cell and its random numbers are drawn.
            if (step == nullptr) return;
            target = step;
        }

        // A cost of 30 out of 90 mana gives a ratio of one third; the dearer skill has the larger
        // fact, and the row's imp decides what that is worth.
        AddFact(target, turn, CostMana, if_value, if_parm, flag, static_cast<float>(skillData.NeedMp),
                static_cast<float>(attacker->Mana()));
        AddFact(target, turn, Damger, if_value, if_parm, flag, static_cast<float>(dA), static_cast<float>(hp));
        AddWhen(dA >= hp, target, turn, Die, if_value, if_parm, flag);
        AddFact(target, turn, DamgerNoMove, if_value, if_parm, flag, static_cast<float>(dN), static_cast<float>(hp));
        AddWhen(dN >= hp, target, turn, DisNoMove, if_value, if_parm, flag);
        // This fact, TowerHurt and AtkHurtDoMove read the tables at the target cell, where the
        // four before them use the cell the caster stands on. AtkHurtDoMove takes its value from
        // AttackTableNoMove.
        AddFact(target, turn, AtkHurt, if_value, if_parm, flag, static_cast<float>(At(enemy->AttackTable, c)),
                static_cast<float>(hp));
        AddFact(target, turn, TowerHurt, if_value, if_parm, flag, static_cast<float>(At(enemy->AttackTower, c)),
                static_cast<float>(hp));
        AddFact(target, turn, AtkHurtDoMove, if_value, if_parm, flag, static_cast<float>(At(enemy->AttackTableNoMove, c)),
                static_cast<float>(hp));

        Nearest nearest;
        if (const ChessFactory* board = attacker->chessFactory()) {
            for (const CharObject* unit : board->CharList()) {
                if (IsEnemy(*unit, *attacker) && !unit->isDead()) nearest.Note(*unit, unit->GetFinalDistance(c), pos);
            }
        }
        AddDistance(target, turn, AtkMinionDis, if_value, if_parm, flag, nearest.minion);
        AddDistance(target, turn, AtkHeroDis, if_value, if_parm, flag, nearest.hero);
        AddDistance(target, turn, AtkTowerDis, if_value, if_parm, flag, nearest.tower);

        const std::vector<CharObject*> targets = action->GetCastTarget(pos, c, false);
        for (CharObject* t : targets) {
            // The hurt facts carry the target's objID, so each unit hit has its own nodes. The
            // special cases below are shared: two targets meeting the same case give 2 of 2.
            AddHurtList(turn, target, skillData, attacker, t, if_value, if_parm, flag);
            if (const std::optional<AINode::Rows> rows = target->GetRule(turn, AtkSPC, flag)) {
                for (const NodeaiGameData* row : *rows) {
                    if (row->if_parm > 0 && SpecialCase::CheckSpecialCase(*t, t->chessPosition, row->if_parm)) {
                        AddWhen(true, target, turn, AtkSPC, 0, row->if_parm, flag);
                    }
                }
            }
        }
        AddWhen(nearest.trapOnCell, target, turn, AtkTrap, if_value, if_parm, flag);
        AddFact(target, turn, SelectNum, if_value, if_parm, flag, static_cast<float>(cells.size()),
                static_cast<float>(enemies));
        AddFact(target, turn, HitNum, if_value, if_parm, flag, static_cast<float>(targets.size()),
                static_cast<float>(enemies));
        // Drawn whether or not a row takes the fact: every client draws alike.
        const int draw = BaseAI::RandNext(100);
        AddFact(target, turn, AtkRandom, if_value, if_parm, flag, static_cast<float>(draw), 100.0f);
        // AfterMove wins if both bits are set, and a situation with neither bit gets neither fact.
        if ((flag & AfterMove) != 0) {
            AddWhen(true, target, turn, FactAfterMove, if_value, if_parm, flag);
        } else if ((flag & BeforeMove) != 0) {
            AddWhen(true, target, turn, FactBeforeMove, if_value, if_parm, flag);
        }
        AddSkillStatusList(target, turn, attacker, if_value, flag);
        AddFact(target, turn, SelfMana, if_value, if_parm, flag, static_cast<float>(attacker->Mana()),
                static_cast<float>(attacker->maxMana()));
        for (auto row = buffs.rbegin(); row != buffs.rend(); ++row) {
            AddWhen(true, target, turn, SelfBuff, if_value, (*row)->if_parm, flag);
        }
    }
}

void AITable::AddHurtList(int turn, AINode* SkillPosNode, const SkillGameData& skillData, CharObject* attacker,
                          CharObject* target, int dParm, int dParm2, int flag)
{
    // A target without a valid cell gives no facts, since the shares below are looked up by its
    // cell.
    if (SkillPosNode == nullptr || attacker == nullptr || target == nullptr || !target->chessPosition.isValid()) return;
    const MapVector cell = target->chessPosition;
    const int h = target->hpBase();
    const int sim = SkillSimulation::CalcSkillTotalDamage(&skillData, *attacker, *target);
    // Damage beyond the target's hp earns nothing extra: 130 simulated against 100 hp counts as
    // 100 of 100, and the kill fact is added as well.
    const int dmg = std::min(sim, h);
    // The attacker's table holds its own share and the team's table the whole, so the others'
    // share is the difference: 90 for the team and 40 for the unit leave 50. Against 100 hp none
    // of these three is a kill.
    const int self = At(attacker->AttackTable, cell);
    const BattleTeam* own = BattleGlobal::Instance().GetBattleTeam(attacker->ownTeamID());
    const int team = own != nullptr ? At(own->AttackTable, cell) : 0;
    const int etc = team - self;
    const int id = target->objID;
    const auto part = [&](int type, int amount) {
        AddFact(SkillPosNode, turn, type, dParm, dParm2, flag, static_cast<float>(std::min(amount, h)),
                static_cast<float>(h), id);
    };
    const auto kill = [&](int type, int amount) { AddWhen(amount >= h, SkillPosNode, turn, type, dParm, dParm2, flag, id); };

    // Neutral facts come in addition: a neutral unit of a listed kind goes on to receive the facts
    // of that kind as well.
    if (target->IsStatusNoTeam()) {
        part(NeutralDmg, dmg);
        kill(NeutralKill, sim);
    }
    // Column 0 normal units, 1 heroes, 2 towers; other kinds give no facts.
    const int kind = target->isNomalUnit() ? 0 : target->isHero() ? 1 : target->isTower() ? 2 : -1;
    if (kind < 0) return;
    // Hitting one's own side yields a single damage fact; the return keeps such a target out of
    // the enemy, kill and share facts.
    if (target->IsInTeam(*attacker)) {
        part(std::array<int, 3>{MyMinionDmg, MyHeroDmg, MyTowerDmg}[static_cast<std::size_t>(kind)], dmg);
        return;
    }
    // Picks the fact type in the order unit, hero, tower. The enum lists towers before heroes, so
    // adding kind to the first type would pick the wrong fact.
    const auto of = [kind](std::array<int, 3> types) { return types[static_cast<std::size_t>(kind)]; };
    part(of({MinionDmg, HeroDmg, TowerDmg}), dmg);
    kill(of({MinionKill, HeroKill, TowerKill}), sim);
    part(of({SelfMinionDmg, SelfHeroDmg, SelfTowerDmg}), self);
    kill(of({SelfMinionKill, SelfHeroKill, SelfTowerKill}), self);
    part(of({TeamMinionDmg, TeamHeroDmg, TeamTowerDmg}), team);
    kill(of({TeamMinionKill, TeamHeroKill, TeamTowerKill}), team);
    part(of({EtcMinionDmg, EtcHeroDmg, EtcTowerDmg}), etc);
    kill(of({EtcMinionKill, EtcHeroKill, EtcTowerKill}), etc);
}

void AITable::AddSkillStatusList(AINode* SkillPosNode, int turn, CharObject* attacker, int dParm, int flag)
{
    if (SkillPosNode == nullptr || attacker == nullptr) return;
    // A slot the unit doesn't have is not counted as spent, so an absent skill gives no fact.
    const auto spent = [](const SkillSlot* slot) { return slot != nullptr && !slot->CanUseSkill(); };
    // The kind that is used up goes into if_parm while dParm stays the kind being weighed, so a
    // row can value one skill by whether another is gone.
    for (int k = 1; k <= 6; ++k) {
        bool used = false;
        if (k <= 3) used = spent(AIUnit::HeroSkill(*attacker, k - 1));
        if (k == AttackSlotKind) used = !attacker->CanActionAttack(false);
        if (k >= 5) used = spent(AIUnit::SummonerSkill(*attacker, k - 5));
        AddWhen(used, SkillPosNode, turn, AttackUsed, dParm, k, flag);
    }
}

AITable::WantedWeapon AITable::GetMostWantWeapon(const AINode& root, int turn, CharObject* actor, int flag)
{
    WantedWeapon result;
    if (actor == nullptr || !actor->chessPosition.isValid()) return result;
    const BattleTeam* enemy = AIUnit::EnemyTeam(*actor);
    const int dA = At(TeamTable(enemy, &BattleTeam::AttackTable), actor->chessPosition);
    const int hp = actor->hpBase();
    // Weapons compete in a separate tree of the same group. The result owns it, and best points
    // into it, so best is valid as long as the result keeps the tree.
    result.want = std::make_unique<AINode>(root.AI_ID);
    AINode& want = *result.want;
    const AINode::Rows rows = root.GetDataRule(turn, BuyWeapon, 0);
    for (std::size_t i = 0; i < rows.size() && i < WeaponRowsConsidered; ++i) {
        const int w = rows[i]->if_value;
        const int rule = rows[i]->if_parm;
        // Weapons held or already bought are passed over before the draw, so they use up no random
        // number.
        if (actor->GetEquipWeapon(w) != -1 || actor->CheckAlreadyBuy(w)) continue;
        AINode* cand = want.AddSubNode(turn, BuyWeapon, w, rule, flag, 1.0f, 1.0f, 0, 0, 0);
        if (cand == nullptr) continue;
        AddFact(cand, turn, BuyDamger, w, rule, flag, static_cast<float>(dA), static_cast<float>(hp));
        AddWhen(dA >= hp, cand, turn, BuyDie, w, rule, flag);
        const int draw = BaseAI::RandNext(100);
        AddFact(cand, turn, BuyRandom, w, rule, flag, static_cast<float>(draw), 100.0f);
        AddEnemyStatusList(cand, turn, actor, w, flag);
    }
    const auto* children = want.AISubNode();
    if (children == nullptr || children->empty()) return result;
    // A tie on the top score goes to the first weapon that can be bought now. If none of the tied
    // ones can, the first is kept; a lower score is not considered even if it could be bought.
    const double best = want.GetMaxSubNode(turn, -1)->GetNormalValue(turn);
    const int cheapSlot = actor->GetCheapWeapon() == -1 ? -1 : actor->GetEquipWeapon(actor->GetCheapWeapon());
    for (const auto& child : *children) {
        if (child->GetNormalValue(turn) != best) continue;
        if (result.best == nullptr) result.best = child.get();
        const int w = child->DataParm;
        const int rule = child->DataParm2;
        // The rule says which slot may be given up: 1 to 6 mean slots 0 to 5, and 7 means the slot
        // of the cheap weapon. Buying without naming a slot, passed as -1, is tried first.
        const bool possible = (actor->CanBuyEquipWeapon() >= 0 && actor->CheckBuyWeapon(w, -1)) ||
                              (rule >= 1 && rule <= 6 && actor->CheckBuyWeapon(w, rule - 1)) ||
                              (rule == 7 && cheapSlot >= 0 && actor->CheckBuyWeapon(w, cheapSlot));
        if (possible) {
            result.best = child.get();
            break;
        }
    }
    return result;
}

void AITable::AddBuyWeapon(AINode* BuyNode, int turn, CharObject* actor, int flag)
{
    if (BuyNode == nullptr || actor == nullptr) return;
    // Kept for the whole method, because best points into the tree it owns.
    const WantedWeapon wanted = GetMostWantWeapon(*BuyNode, turn, actor, flag);
    if (wanted.best == nullptr) return;
    const int w = wanted.best->DataParm;
    const int rule = wanted.best->DataParm2;
    // Parm1 of the final node codes the purchase: 0 when no slot is named, otherwise the slot plus
    // 1, so a cheap weapon in slot 4 gives 5. A rule from 1 to 6 already is such a code.
    int slotCode = -1;
    if (actor->CanBuyEquipWeapon() >= 0 && actor->CheckBuyWeapon(w, -1)) {
        slotCode = 0;
    } else if (rule >= 1 && rule <= 6 && actor->CheckBuyWeapon(w, rule - 1)) {
        slotCode = rule;
    } else if (const int cheap = actor->GetCheapWeapon(); cheap != -1 && rule == 7) {
        const int slot = actor->GetEquipWeapon(cheap);
        if (slot >= 0 && actor->CheckBuyWeapon(w, slot)) slotCode = slot + 1;
    }
    // The most wanted weapon may be out of reach; then no purchase is added, rather than one of a
    // lesser weapon.
    if (slotCode < 0) return;
    // The score before weighing is carried over, since the new node applies its row's weight
    // itself: 0.6 with imp 50 becomes 0.3, and passing 0.3 would halve it again. Marked as a leaf,
    // the node counts without children.
    AINode* node = BuyNode->AddSubNode(turn, BuyWeapon, w, rule, flag,
                                       static_cast<float>(wanted.best->GetPercentValue(turn)), 1.0f, slotCode, 0, 0);
    if (node != nullptr) node->isLeaf = true;
}

void AITable::AddEnemyStatusList(AINode* WeaponNode, int turn, CharObject* actor, int weapon, int flag)
{
    if (WeaponNode == nullptr || actor == nullptr) return;
    // The last living enemy hero on the board list is compared here, while the emotes take the
    // first; the two differ if several are alive.
    if (const CharObject* hero = LivingEnemyHero(*actor, true)) {
        AddStatComparisons(WeaponNode, turn, *hero, *actor, weapon, flag, EnemyHeroHP);
    }
}

void AITable::AddUseEmote(AINode* emoteNode, int turn, CharObject* actor, int usedEmote, int flag)
{
    if (emoteNode == nullptr || actor == nullptr || !actor->chessPosition.isValid()) return;
    const CharObject* hero = LivingEnemyHero(*actor, false);
    const BattleTeam* enemy = AIUnit::EnemyTeam(*actor);
    const MapVector cell = actor->chessPosition;
    const int dA = At(TeamTable(enemy, &BattleTeam::AttackTable), cell);
    const int dN = At(TeamTable(enemy, &BattleTeam::AttackTableNoMove), cell);
    const int hp = actor->hpBase();
    // Without a living enemy hero both values keep these defaults, so neither kill fact is added.
    bool heroSurvives = true;
    bool heroKillStill = false;
    if (hero != nullptr) {
        // Damage equal to the hero's hp counts as a kill in both tests, so survival needs the
        // damage to stay below it.
        heroSurvives = At(actor->AttackTable, hero->chessPosition) < hero->hpBase();
        heroKillStill = At(actor->AttackTableNoMove, hero->chessPosition) >= hero->hpBase();
    }
    const std::vector<const NodeaiGameData*> buffs = HeldBuffRows(*emoteNode, turn, EmoteSelfBuff, flag, *actor);

    // Emotes compete in a local tree that ends with this method, so the winner is copied to the
    // caller's node below.
    AINode pick(emoteNode->AI_ID);
    const AINode::Rows rows = emoteNode->GetDataRule(turn, UseEmote, 0);
    // Going backwards puts later rows first among the children, and as the first of equal scores
    // wins, a tie goes to the later row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const int e = (*row)->if_value;
        const int p = (*row)->if_parm;
        // Emote ids share bits modulo 32, as the mask always had them.
        if ((usedEmote & (1 << (e & 31))) != 0) continue;
        AINode* cand = pick.AddSubNode(turn, UseEmote, e, p, flag, 1.0f, 1.0f, 0, 0, 0);
        if (cand == nullptr) continue;
        AddWhen(dA >= hp, cand, turn, EmoteDie, e, p, flag);
        AddWhen(dN >= hp, cand, turn, DieByNoMove, e, p, flag);
        AddWhen(!heroSurvives, cand, turn, KillHero, e, p, flag);
        AddWhen(heroKillStill, cand, turn, KillHeroNoMove, e, p, flag);
        // One draw for each row that is accepted; emotes already used draw none, so the mask has
        // to agree between clients for later draws to match.
        const int draw = BaseAI::RandNext(100);
        AddFact(cand, turn, EmoteRandom, e, p, flag, static_cast<float>(draw), 100.0f);
        for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff) {
            AddWhen(true, cand, turn, EmoteSelfBuff, e, (*buff)->if_parm, flag);
        }
        if (hero != nullptr) AddStatComparisons(cand, turn, *hero, *actor, e, flag, EmoteEnemyHeroHP);
    }
    const AINode* best = pick.GetMaxSubNode(turn, -1);
    // A best score of 0 or less adds no emote.
    if (best == nullptr || best->GetNormalValue(turn) <= 0.0) return;
    // As with weapons, the unweighed score is passed on because the new node is weighed by its own
    // row.
    AINode* node = emoteNode->AddSubNode(turn, UseEmote, best->DataParm, best->DataParm2, flag,
                                         static_cast<float>(best->GetPercentValue(turn)), 1.0f, 0, 0, 0);
    if (node != nullptr) node->isLeaf = true;
}

} // namespace game
