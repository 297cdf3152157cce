/*
 * Builds a decision tree and scores it from the rows of one AI group. A fact enters the tree when
 * a row applies to it, and scoring runs from the leaves up: GetNormalValue weighs GetPercentValue,
 * which in turn sums, or takes the best of, the children's GetNormalValue. All nodes of a tree
 * share one table, and its row order is a priority, since the first applying row decides.
 */
#include "rules/ai/AINode.h"

#include "design/NodeaiDataPacket.h"

namespace game {

namespace {

bool InTurn(const NodeaiGameData& row, int turn) { return row.turn_s <= turn && turn <= row.turn_e; }

// A query value v of 0 takes any first identity, while the second identity
// must always match; an exact-value filter of 0 takes any value.
bool Applies(const NodeaiGameData& row, int rule, int turn, int v, int p, float x, int situation)
{
    // The row's flag lists the situations that shut it out: one bit shared with the current
    // situation is enough to reject it.
    return row.type == rule && InTurn(row, turn) && (v == 0 || row.if_value == v) && row.if_parm == p &&
           (row.parm == 0 || static_cast<double>(row.parm) == static_cast<double>(x)) && (row.flag & situation) == 0;
}

} // namespace

// Without a packet the table stays empty, so HasRule fails for any rule and AddSubNode adds
// nothing. The rows are borrowed pointers, so their owner must outlive the tree.
AINode::AINode(int dataID) : AI_ID(dataID)
{
    auto table = std::make_shared<Table>();
    if (const NodeaiDataPacket* packet = NodeaiDataPacket::Instance()) table->rows = packet->GetAITable(dataID);
    for (const NodeaiGameData* row : table->rows) table->ruleCheck.SetBit(row->type, true);
    if (!table->rows.empty()) isLeaf = table->rows.front()->isLeaf();
    table_ = std::move(table);
}

AINode::AINode(int dataID, std::shared_ptr<const Table> table) : AI_ID(dataID), table_(std::move(table))
{
    if (!table_->rows.empty()) isLeaf = table_->rows.front()->isLeaf();
}

// Child pointers handed out earlier dangle after this. The emptied list stays in place, so the
// node's part becomes 0 rather than the 1 of a leaf without a list.
void AINode::ClearTable()
{
    Value = 0.0f;
    Max = 0.0f;
    Parm1 = 0;
    Parm2 = 0;
    Parm3 = 0;
    if (children_) children_->clear();
}

const NodeaiGameData* AINode::FirstApplying(int turn, int rule, int v, int p, float x, int situation) const
{
    for (const NodeaiGameData* row : table_->rows) {
        if (Applies(*row, rule, turn, v, p, x, situation)) return row;
    }
    return nullptr;
}

AINode* AINode::AddSubNode(int turn, int drule, int if_value, int if_parm, int flag, float value, float max,
                           int parm1, int parm2, int parm3)
{
    if (!HasRule(drule)) return nullptr;
    // The row is judged by this addition's value, not by the child's sum.
    const NodeaiGameData* row = FirstApplying(turn, drule, if_value, if_parm, value, flag);
    if (row == nullptr) return nullptr;
    AINode* child = GetNode(drule, if_value, if_parm, parm1, parm2, parm3);
    child->Value += value;
    child->Max += max;
    // The latest situation replaces the earlier one, and the weight is later looked up with it.
    child->flag = flag;
    child->isLeaf = row->isLeaf();
    child->isABS = row->isABS();
    child->isHighest = row->isHighest();
    return child;
}

AINode* AINode::AddRelayNode(float value, int parm1, int parm2, int parm3)
{
    // No row is consulted: a relay weighs 1, and with Max at 1 its value multiplies its children's
    // score directly.
    AINode* child = GetNode(static_cast<int>(AIRule::Relay), 0, 0, parm1, parm2, parm3);
    child->Value = value;
    child->Max = 1.0f;
    child->isRelay = true;
    child->isLeaf = isLeaf;
    return child;
}

AINode* AINode::GetNode(int drule, int dParm, int dParm2, int parm1, int parm2, int parm3)
{
    if (children_) {
        for (const auto& child : *children_) {
            if (child->NodeRule == drule && child->DataParm == dParm && (dParm2 == 0 || child->DataParm2 == dParm2) &&
                child->Parm1 == parm1 && child->Parm2 == parm2 && child->Parm3 == parm3) {
                return child.get();
            }
        }
    } else {
        children_.emplace();
    }
    auto child = std::unique_ptr<AINode>(new AINode(AI_ID, table_));
    child->NodeRule = drule;
    child->DataParm = dParm;
    child->DataParm2 = dParm2;
    child->Parm1 = parm1;
    child->Parm2 = parm2;
    child->Parm3 = parm3;
    // Nodes are held by pointer, so addresses returned to callers stay valid while later siblings
    // make the vector grow.
    children_->push_back(std::move(child));
    return children_->back().get();
}

AINode* AINode::GetMaxSubNode(int turn, int select) const
{
    if (!children_) return nullptr;
    AINode* best = nullptr;
    double bestScore = 0.0;
    for (const auto& child : *children_) {
        if (select != -1 && child->NodeRule != select) continue;
        const double score = child->GetNormalValue(turn);
        // The first candidate is taken whatever its score, so a child is found even if all scores
        // are negative.
        if (best == nullptr || score > bestScore) {
            best = child.get();
            bestScore = score;
        }
    }
    return best;
}

double AINode::GetPercentValue(int turn) const
{
    // A fact of 30 out of 120 on a leaf without children gives 0.25, and a row of imp 50 then
    // makes it 0.125. A Max of 0 counts as a full ratio instead of dividing by zero.
    const float ratio = Max != 0.0f ? Value / Max : 1.0f;
    double part = 0.0;
    if (!children_) {
        part = isLeaf ? 1.0 : 0.0;
    } else if (isHighest) {
        const AINode* best = GetMaxSubNode(turn, -1);
        part = best != nullptr ? best->GetNormalValue(turn) : 0.0;
    } else {
        for (const auto& child : *children_) part += child->GetNormalValue(turn);
    }
    return static_cast<double>(ratio) * part;
}

double AINode::GetNormalValue(int turn) const
{
    // The row is looked up with the summed Value: two additions of 3 leave 6, which a row with
    // parm 3 does not match.
    double score = GetPercentValue(turn) * static_cast<double>(GetDataImp(turn, NodeRule, DataParm, DataParm2, Value, flag));
    if (score < 0.0 && isABS) score = 0.0;
    if (isLeaf) return score;
    return children_ && !children_->empty() ? score : 0.0;
}

float AINode::GetDataImp(int turn, int rule, int parm, int parm2, float value, int flag) const
{
    if (rule == static_cast<int>(AIRule::Relay)) return 1.0f;
    if (!HasRule(rule)) return 0.0f;
    const NodeaiGameData* row = FirstApplying(turn, rule, parm, parm2, value, flag);
    return row != nullptr ? static_cast<float>(row->imp) / 100.0f : 0.0f;
}

std::optional<AINode::Rows> AINode::GetRule(int turn, int drule, int flag) const
{
    // No value means that the group lacks this rule altogether; an empty list means that its rows
    // are out of turn or shut out by the situation.
    if (!HasRule(drule)) return std::nullopt;
    Rows rows;
    for (const NodeaiGameData* row : table_->rows) {
        if (row->type == drule && InTurn(*row, turn) && (row->flag & flag) == 0) rows.push_back(row);
    }
    return rows;
}

// Situation flags are not tested here, so AddSubNode may still refuse a candidate made from a
// returned row.
AINode::Rows AINode::GetDataRule(int turn, int rule, int parm) const
{
    Rows rows;
    if (!HasRule(rule)) return rows;
    for (const NodeaiGameData* row : table_->rows) {
        if (InTurn(*row, turn) && row->type == rule && (parm == 0 || row->if_value == parm)) rows.push_back(row);
    }
    return rows;
}

} // namespace game
