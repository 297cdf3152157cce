#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ServerBitArray.h"

namespace game {

class NodeaiGameData;

// One node of a scoring computer player's decision tree: the root, a
// candidate action, a fact about a candidate, or a relay that fans a
// candidate out over target cells. Which nodes exist and what they weigh is
// decided by the rows of the tree's AI group; scores are recomputed on every
// call, so the tree may be changed between comparisons.
class AINode {
public:
    using Rows = std::vector<const NodeaiGameData*>;

    // The root of a tree for an AI group.
    explicit AINode(int dataID);
    AINode(const AINode&) = delete;
    AINode& operator=(const AINode&) = delete;

    // Ready for the next decision: values and identity zeroed, children gone
    // (the node still counts as having a child list).
    void ClearTable();

    // Adds `value` and `max` to the fact with this identity, creating it, when
    // a row of the group applies to the addition; null when none does.
    AINode* AddSubNode(int turn, int drule, int if_value, int if_parm, int flag, float value, float max, int parm1,
                       int parm2, int parm3);
    // Finds or creates the relay child of these parameters; its value is
    // replaced, not summed.
    AINode* AddRelayNode(float value, int parm1, int parm2, int parm3);
    // The first child of this identity (any second value when dParm2 is 0),
    // else a new last child.
    AINode* GetNode(int drule, int dParm, int dParm2, int parm1, int parm2, int parm3);
    // The best child of a rule type (-1: any); the first of equal scores.
    AINode* GetMaxSubNode(int turn, int select) const;

    // The node's score: its part weighed by its own row.
    double GetNormalValue(int turn) const;
    // The node's score before its own weight.
    double GetPercentValue(int turn) const;
    // The weight (imp / 100) of the first row that applies; 1 for relays and
    // the root, 0 when the group has no row of the rule or none applies.
    float GetDataImp(int turn, int rule, int parm, int parm2, float value, int flag) const;
    // Rows of a type in force in this turn outside the situation `flag`;
    // none when the group has no row of that type.
    std::optional<Rows> GetRule(int turn, int drule, int flag) const;
    // Rows of a type in force in this turn whose first identity is `parm`
    // (any when 0).
    Rows GetDataRule(int turn, int rule, int parm) const;

    bool HasRule(int rule) const { return rule >= 0 && table_->ruleCheck.GetBit(rule); }
    const Rows& AIData() const { return table_->rows; }
    // The children in the order they were first added; null before the first.
    const std::vector<std::unique_ptr<AINode>>* AISubNode() const
    {
        return children_ ? &*children_ : nullptr;
    }

    int AI_ID = 0;
    int NodeRule = -1;
    int DataParm = 0;
    int DataParm2 = 0;
    float Value = 0.0f;
    float Max = 0.0f;
    int flag = 0;
    int Parm1 = 0;
    int Parm2 = 0;
    int Parm3 = 0;
    bool isLeaf = true;
    bool isABS = false;
    bool isHighest = false;
    bool isRelay = false;

private:
    // Every node of a tree reads the same rows, so they are loaded once per
    // tree and shared.
    struct Table {
        Rows rows;
        ServerBitArray ruleCheck;
    };
    AINode(int dataID, std::shared_ptr<const Table> table);
    const NodeaiGameData* FirstApplying(int turn, int rule, int v, int p, float x, int situation) const;

    std::shared_ptr<const Table> table_;
    std::optional<std::vector<std::unique_ptr<AINode>>> children_;
};

} // namespace game
