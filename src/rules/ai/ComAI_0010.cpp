/*
 * Scores moves and attacks in a node tree and requests the best, one action per decision. The
 * constructor chooses the group and builds the tree, and Think refills it on each call. The move
 * cooldown decides which candidates are made: moves while it is 0 or less and the unit may move,
 * otherwise attacks from the current cell. Reset lowers it, and acting from the spot sets it back
 * to 1.
 */
#include "rules/ai/ComAI_0010.h"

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

} // namespace

ComAI_0010::ComAI_0010(CharObject* obj, int aiIndex) : BaseAI(obj, aiIndex)
{
    const MonsterGameData* row = obj != nullptr ? GameData::Instance().GetMonsterData(obj->dataID()) : nullptr;
    if (row == nullptr) return;
    const std::vector<std::int32_t>& sim = row->SimAI;
    if (aiIndex < 0 || aiIndex >= static_cast<int>(sim.size())) {
        // Every entry up to the drawn one may be chosen; the last positive
        // one at or before it wins.
        const int r = RandNext(static_cast<int>(sim.size()));
        for (std::size_t i = 0; i < sim.size(); ++i) {
            if (r >= static_cast<int>(i) && sim[i] > 0) {
                SetAIID(sim[i]);
                SetTitle(i < row->SimAI_Title.size() ? row->SimAI_Title[i] : std::string());
            }
        }
    } else {
        SetAIID(sim[static_cast<std::size_t>(aiIndex)]);
    }
    // Without a group no tree is built, and Think returns false at once.
    if (AIID() != 0) SetAI(std::make_unique<AINode>(AIID()));
}

void ComAI_0010::ResetAIIndex(int index)
{
    const MonsterGameData* row = GameData::Instance().GetMonsterData(Char()->dataID());
    if (row == nullptr) return;
    for (int i = 0; i <= index && i <= MaxAIIndex && i < static_cast<int>(row->SimAI.size()); ++i) {
        if (row->SimAI[static_cast<std::size_t>(i)] > 0) SetAIID(row->SimAI[static_cast<std::size_t>(i)]);
    }
    if (AIID() > 0) SetAI(std::make_unique<AINode>(AIID()));
}

bool ComAI_0010::Think()
{
    AINode* tree = AI();
    if (tree == nullptr) return false;
    CharObject& unit = *Char();
    const int turn = BattleGlobal::Instance().CurSubTurnNumber();
    // The cooldown starts at 2, so the first move needs two calls of Reset.
    const bool canMove = moveCooldown_ <= 0 && unit.CanActionMove(0);
    tree->ClearTable();
    if (canMove) {
        AITable::AddMove(tree, turn, &unit, 0);
    } else {
        AITable::AddAttack(tree, turn, &unit, unit.chessPosition, AITable::AfterMove);
    }
    const AINode* choice = tree->GetMaxSubNode(turn, -1);
    if (choice == nullptr) return false;
    const double v = choice->GetNormalValue(turn);
    if (choice->NodeRule == static_cast<int>(AIRule::AttackSkill)) {
        const AINode* relay = choice->GetMaxSubNode(turn, -1);
        if (relay == nullptr) return false;
        // Set before the score is tested, so an attack that scores 0 or less, though not carried
        // out, also closes moving until the next Reset.
        moveCooldown_ = 1;
        return v > 0.0 && CarryOut(choice->DataParm, *relay);
    }
    if (choice->NodeRule != static_cast<int>(AIRule::Move)) return false;
    if (MapVector(choice->Parm1, choice->Parm2) == unit.chessPosition) {
        const AINode* act = choice->GetMaxSubNode(turn, static_cast<int>(AIRule::AttackSkill));
        // Staying put with nothing worth doing leaves the cooldown alone, so the unit may still
        // move when asked again.
        const AINode* relay = act != nullptr && act->GetNormalValue(turn) > 0.0 ? act->GetMaxSubNode(turn, -1) : nullptr;
        if (relay == nullptr) return false;
        moveCooldown_ = 1;
        return CarryOut(act->DataParm, *relay);
    }
    if (unit.chessFactory() == nullptr) return false;
    const std::vector<MapNode> cells = unit.chessFactory()->FindMovePosition(unit, unit.moveSpeed());
    const int i = choice->Parm3;
    // Parm3 is an index into the cells found when the candidates were scored. If the new list has
    // another cell there, the choice is dropped, since the index would lead to a wrong
    // destination.
    if (i < 0 || i >= static_cast<int>(cells.size()) ||
        cells[static_cast<std::size_t>(i)].position != MapVector(choice->Parm1, choice->Parm2)) {
        return false;
    }
    // Only the destination comes from the scoring; the cells' scores are not handed to the path
    // search, unlike in ComAI_0009.
    const std::optional<std::vector<MapNode>> path = BaseObject::GetFinalPath(cells, i, true);
    if (!path) return false;
    std::vector<MapVector> walk;
    for (const MapNode& node : *path) walk.push_back(node.position);
    return RequestMove(walk);
}

// Uses the same kind numbers as ComAI_0009, but a skill here gets a single target cell and no
// second step.
bool ComAI_0010::CarryOut(int kind, const AINode& relay)
{
    const MapVector cell(relay.Parm1, relay.Parm2);
    if (kind == 4) return RequestAttack(cell);
    const SkillSlot* slot = kind >= 1 && kind <= 3   ? AIUnit::HeroSkill(*Char(), kind - 1)
                            : kind == 5 || kind == 6 ? AIUnit::SummonerSkill(*Char(), kind - 5)
                                                     : nullptr;
    return slot != nullptr && RequestSkill(slot->skillID(), cell);
}

} // namespace game
