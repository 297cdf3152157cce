/*
 * Scores candidate actions in a node tree and asks the battle for the best one. The constructor
 * picks an AI group from the monster's row and builds the tree; each decision then clears the
 * tree's table, refills it with candidates for the current board and reads back the highest.
 * MoveTo and CarryOut turn the chosen node into a request. The emote mask is the only state that
 * this class itself keeps between decisions, and Reset clears it.
 */
#include "rules/ai/ComAI_0009.h"

#include <climits>
#include <cmath>

#include "rules/ai/AITable.h"
#include "rules/ai/AIUnit.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillSlot.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/NodeaiDataPacket.h"

namespace game {

namespace {

constexpr int MaxAIIndex = 4;

// A cell's share of the path score; out of range it becomes INT_MIN, as the
// processors convert, so every client weighs the path alike.
int PathScore(double score)
{
    const double scaled = std::trunc(score * 1000.0);
    // Written as a negated range test so that NaN, which fails both comparisons, also becomes
    // INT_MIN. A score of 1.2345 gives 1234, while 3000000 would give 3000000000, which does not
    // fit, and so ranks lowest.
    if (!(scaled >= static_cast<double>(INT_MIN) && scaled <= static_cast<double>(INT_MAX))) return INT_MIN;
    return static_cast<int>(scaled);
}

// The title list may be shorter than the group list; a group without a title gets an empty one.
std::string TitleOf(const MonsterGameData& row, std::size_t index)
{
    return index < row.SimAI_Title.size() ? row.SimAI_Title[index] : std::string();
}

} // namespace

// Sets no tree, so this class's Think would do nothing; a derived class passes its own trees to
// ThinkWith.
ComAI_0009::ComAI_0009(CharObject* obj) : BaseAI(obj, -1) {}

ComAI_0009::ComAI_0009(CharObject* obj, int aiIndex) : BaseAI(obj, aiIndex)
{
    const MonsterGameData* row = obj != nullptr ? GameData::Instance().GetMonsterData(obj->dataID()) : nullptr;
    if (row == nullptr || row->SimAI.empty()) return;
    const std::vector<std::int32_t>& sim = row->SimAI;
    // An index outside the list asks for a draw. With entries 5, 7 and 9, n is 2, so r is 0 or 1
    // and the group is 5 or 7.
    if (aiIndex < 0 || aiIndex >= static_cast<int>(sim.size())) {
        // The draw counts the positive entries after the first and is used
        // as an index from 0, so the last of several positive entries is never
        // chosen. Stored replays and the built-in battle logs re-run this
        // draw from their seed: counting differently would change which group
        // every such unit gets and so how those battles play back. Authors
        // who want the last group drawn list it once more.
        int n = 0;
        for (std::size_t i = 1; i < sim.size(); ++i) n += sim[i] > 0 ? 1 : 0;
        SetAIID(sim[0]);
        SetTitle(TitleOf(*row, 0));
        const int r = RandNext(n);
        // The first entry is already set, so a draw of 0, or one that lands on an entry that is
        // not positive, keeps it.
        if (r >= 1 && sim[static_cast<std::size_t>(r)] > 0) {
            SetAIID(sim[static_cast<std::size_t>(r)]);
            SetTitle(TitleOf(*row, static_cast<std::size_t>(r)));
        }
    } else {
        SetAIID(sim[static_cast<std::size_t>(aiIndex)]);
        SetTitle(TitleOf(*row, static_cast<std::size_t>(aiIndex)));
    }
    // Without a group there is no tree, and the unit keeps the skills it had.
    if (AIID() == 0) return;
    SetAI(std::make_unique<AINode>(AIID()));
    // The row's skills replace the equipped ones slot by slot; slots beyond the row's list are
    // emptied with 0.
    for (std::size_t k = 0; k < obj->equipSkill.size(); ++k) {
        obj->equipSkill[k] = k < row->SSkill.size() ? row->SSkill[k] : 0;
    }
    obj->MarkUpdateCharAbility();
}

// With entries 3, 0 and 8, index 1 gives group 3 and index 2 gives group 8. If no entry in range
// is positive, the current group stays and its tree is built anew. Equipped skills are not touched
// here, unlike in the constructor.
void ComAI_0009::ResetAIIndex(int index)
{
    const MonsterGameData* row = GameData::Instance().GetMonsterData(Char()->dataID());
    if (row == nullptr) return;
    for (int i = 0; i <= index && i <= MaxAIIndex && i < static_cast<int>(row->SimAI.size()); ++i) {
        if (row->SimAI[static_cast<std::size_t>(i)] > 0) SetAIID(row->SimAI[static_cast<std::size_t>(i)]);
    }
    if (AIID() > 0) SetAI(std::make_unique<AINode>(AIID()));
}

bool ComAI_0009::Think() { return AI() != nullptr && ThinkWith(*AI()); }

bool ComAI_0009::ThinkWith(AINode& tree)
{
    CharObject& unit = *Char();
    const int turn = BattleGlobal::Instance().CurSubTurnNumber();
    const bool canMove = unit.CanActionMove(0);
    // Candidates of the previous decision must go first, or they would compete with those of the
    // current board.
    tree.ClearTable();
    const int phase =
        BattleGlobal::Instance().CurTeamID() == unit.ownTeamID() ? AITable::MyPhase : AITable::OtherPhase;
    int s = phase | AITable::AfterMove;
    if (canMove) {
        AITable::AddMove(&tree, turn, &unit, 0);
        s = phase | AITable::BeforeMove;
    } else {
        AITable::AddAttack(&tree, turn, &unit, unit.chessPosition, s);
    }
    // The best move or attack is read before purchases and emotes join the tree, because their
    // state flags must say whether an attack is still to come. A move counts as leading to an
    // attack when at least one of its attack children scores above 0.
    bool planned = false;
    if (const AINode* best = tree.GetMaxSubNode(turn, -1); best != nullptr && best->GetNormalValue(turn) > 0.0) {
        if (best->NodeRule == static_cast<int>(AIRule::AttackSkill)) {
            planned = true;
        } else if (best->NodeRule == static_cast<int>(AIRule::Move) && best->AISubNode() != nullptr) {
            for (const auto& child : *best->AISubNode()) {
                if (child->NodeRule == static_cast<int>(AIRule::AttackSkill) && child->GetNormalValue(turn) > 0.0) {
                    planned = true;
                    break;
                }
            }
        }
    }
    s |= planned ? AITable::BeforeAttack : AITable::AfterAttack;
    AITable::AddBuyWeapon(&tree, turn, &unit, s);
    AITable::AddUseEmote(&tree, turn, &unit, static_cast<int>(emoteUse_), s);

    // Read a second time, now that purchases and emotes compete as well.
    const AINode* choice = tree.GetMaxSubNode(turn, -1);
    if (choice == nullptr) return false;
    const double v = choice->GetNormalValue(turn);
    switch (static_cast<AIRule>(choice->NodeRule)) {
    case AIRule::Move:
        // Moving to the own cell means acting from there, so the best attack under that node is
        // carried out instead of a move.
        if (MapVector(choice->Parm1, choice->Parm2) == unit.chessPosition) {
            const AINode* act = choice->GetMaxSubNode(turn, static_cast<int>(AIRule::AttackSkill));
            if (act == nullptr || act->GetNormalValue(turn) <= 0.0) return false;
            return CarryOut(*act, act->GetMaxSubNode(turn, -1), turn);
        }
        // The best move is made whatever its score.
        return MoveTo(tree, *choice, turn);
    case AIRule::BuyWeapon:
        return RequestBuyWeapon(choice->DataParm, choice->Parm1 - 1);
    case AIRule::AttackSkill: {
        const AINode* relay = choice->GetMaxSubNode(turn, -1);
        if (relay == nullptr || v <= 0.0) return false;
        return CarryOut(*choice, relay, turn);
    }
    case AIRule::UseEmote:
        // One bit stands for each emote: number 3 sets the value 8. The mask with 31 keeps the
        // shift inside the 32 bits, so numbers 32 apart share a bit. It is set before the request,
        // so a refused emote counts as shown.
        emoteUse_ |= 1u << (choice->DataParm & 31);
        return RequestEmote(choice->DataParm);
    default:
        return false;
    }
}

// Finds the reachable cells again and copies each move candidate's score onto its cell, so that
// the route is chosen by the scores as well as the destination. Parm3 is a candidate's index in
// that list, and it holds only while the list matches the one the candidates were made from.
bool ComAI_0009::MoveTo(const AINode& root, const AINode& choice, int turn)
{
    CharObject& unit = *Char();
    if (unit.chessFactory() == nullptr) return false;
    std::vector<MapNode> cells = unit.chessFactory()->FindMovePosition(unit, unit.moveSpeed());
    const auto listed = [&cells](const AINode& node) {
        return node.Parm3 >= 0 && node.Parm3 < static_cast<int>(cells.size()) &&
               cells[static_cast<std::size_t>(node.Parm3)].position == MapVector(node.Parm1, node.Parm2);
    };
    // The board changed since the candidates were made: nothing happens.
    if (!listed(choice)) return false;
    for (const auto& child : *root.AISubNode()) {
        if (child->NodeRule != static_cast<int>(AIRule::Move)) continue;
        if (!listed(*child)) return false;
        cells[static_cast<std::size_t>(child->Parm3)].Attackvalue = PathScore(child->GetNormalValue(turn));
    }
    const std::optional<std::vector<MapVector>> path = BaseObject::GetFinalScorePath(cells, choice.Parm3, true);
    return path.has_value() && RequestMove(*path);
}

// The attack node says what to use and the relay says where. Kind 4 is the normal attack, 1 to 3
// are hero skills 0 to 2, and 5 and 6 are summoner skills 0 and 1; kind 2, for example, asks for
// hero skill 1. Other kinds and empty slots do nothing.
bool ComAI_0009::CarryOut(const AINode& attack, const AINode* relay, int turn)
{
    if (relay == nullptr) return false;
    const CharObject& unit = *Char();
    const MapVector cell(relay->Parm1, relay->Parm2);
    const int kind = attack.DataParm;
    if (kind == 4) return RequestAttack(cell);
    if (kind >= 1 && kind <= 3) {
        const SkillSlot* slot = AIUnit::HeroSkill(unit, kind - 1);
        if (slot == nullptr) return false;
        // Each inner list is one step of the skill. The first relay child that has a target of its
        // own adds a second step, and the search ends there, so at most two steps are sent.
        std::vector<std::vector<MapVector>> cells{{cell}};
        if (const auto* children = relay->AISubNode()) {
            for (const auto& child : *children) {
                const AINode* next = child->isRelay ? child->GetMaxSubNode(turn, -1) : nullptr;
                if (next != nullptr) {
                    cells.push_back({MapVector(next->Parm1, next->Parm2)});
                    break;
                }
            }
        }
        return RequestSkill(slot->skillID(), cells);
    }
    if (kind == 5 || kind == 6) {
        const SkillSlot* slot = AIUnit::SummonerSkill(unit, kind - 5);
        return slot != nullptr && RequestSkill(slot->skillID(), cell);
    }
    return false;
}

} // namespace game
