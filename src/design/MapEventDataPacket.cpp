/*
 * Checks map-event rows, groups them by group_id and expands a group into a flat list. An include
 * row names another group, which both the loop report and GetMapEvent follow.
 */
#include "design/MapEventDataPacket.h"

namespace game {

void MapEventGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group_id", .isRequired = true}, group_id);
    v.Visit({.name = "difficulty"}, difficulty);
    v.Visit({.name = "event_type", .isRequired = true}, event_type);
    v.Visit({.name = "event_arg"}, event_arg);
    v.Visit({.name = "action_type"}, action_type);
    v.Visit({.name = "action_arg"}, action_arg);
    v.Visit({.name = "pos_type"}, pos_type);
    v.Visit({.name = "pos_arg"}, pos_arg);
}

namespace {
// Tells the group walks where to go next: an include row yields event_arg[0], any other row yields
// nothing.
std::optional<std::int32_t> IncludedGroup(const MapEventGameData& row) {
    if (row.event_type != MapEventGameData::EVENT_INCLUDE) return std::nullopt;
    return row.event_arg[0];
}
} // namespace

void MapEventDataPacket::OnInit() {
    // Comes first because the loop report walks the groups built here.
    BuildGroups(groups_, &MapEventGameData::group_id);
    // Through a lambda, so that the walk can inline the test.
    ReportIncludeLoops(groups_, [](const MapEventGameData& row) { return IncludedGroup(row); }, "event_arg");
}

std::optional<DesignRowFault> MapEventDataPacket::CheckRow(const MapEventGameData& row) {
    // Only rectangles are checked; other position types may hold any pos_arg.
    if (row.pos_type != MapEventGameData::POS_RECTANGLE) return std::nullopt;
    // The rectangle's corners are board cells.
    for (int i = 0; i < 4; ++i) {
        // Even indexes are x and odd ones y, so 0, 0, 5, 7 passes, while a 6 at index 2 is
        // rejected.
        const int limit = i % 2 == 0 ? MAP_SETTING::WIDTH : MAP_SETTING::HEIGHT;
        if (row.pos_arg[i] < 0 || row.pos_arg[i] >= limit)
            return DesignRowFault{"pos_arg", "[" + std::to_string(i) + "] is " + std::to_string(row.pos_arg[i]) +
                                                 ", off the 6 x 8 board"};
    }
    return std::nullopt;
}

std::vector<const MapEventGameData*> MapEventDataPacket::GetMapEvent(int group, int difficulty) const {
    std::vector<const MapEventGameData*> events;
    std::vector<std::int32_t> path;
    // The first function filters by difficulty: asking for 2 keeps rows of 0 and 2. The result
    // points at the table's own rows, so it must not outlive them.
    ExpandGroup(
        groups_, group,
        [difficulty](const MapEventGameData& row) { return row.difficulty == 0 || row.difficulty == difficulty; },
        IncludedGroup, [](const MapEventGameData&) {}, events, path);
    return events;
}

} // namespace game
