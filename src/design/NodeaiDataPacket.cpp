/*
 * Reads decision nodes, indexes them by group and returns a group as a flat list with its included
 * groups expanded. OnInit has to build groups_ before GetAITable can use it.
 */
#include "design/NodeaiDataPacket.h"

namespace game {

void NodeaiGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "turn_s", .isRequired = true}, turn_s);
    v.Visit({.name = "turn_e", .isRequired = true}, turn_e);
    v.Visit({.name = "flag"}, flag);
    v.Visit({.name = "type"}, type);
    v.Visit({.name = "if_value"}, if_value);
    v.Visit({.name = "if_parm"}, if_parm);
    v.Visit({.name = "parm"}, parm);
    v.Visit({.name = "imp"}, imp);
}

namespace {
// The group that a row pulls in, or none for an ordinary node. A row with type 99 and if_value 7
// yields 7.
std::optional<std::int32_t> IncludedGroup(const NodeaiGameData& row) {
    if (row.type != static_cast<std::int32_t>(AIRule::AddAI)) return std::nullopt;
    return row.if_value;
}
bool TakeAll(const NodeaiGameData&) { return true; }
} // namespace

void NodeaiDataPacket::OnInit() {
    BuildGroups(groups_, &NodeaiGameData::group);
    // Through a lambda, so that the walk can inline the test.
    ReportIncludeLoops(groups_, [](const NodeaiGameData& row) { return IncludedGroup(row); }, "if_value");
}

// If group 1 holds A, an AddAI row for group 2, and B, and group 2 holds C, the result is A, C, B.
std::vector<const NodeaiGameData*> NodeaiDataPacket::GetAITable(int id) const {
    std::vector<const NodeaiGameData*> nodes;
    std::vector<std::int32_t> path;
    ExpandGroup(groups_, id, TakeAll, IncludedGroup, [](const NodeaiGameData&) {}, nodes, path);
    return nodes;
}

} // namespace game
