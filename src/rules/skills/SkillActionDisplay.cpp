// The range displays of a skill action on the board's cell highlights.
#include "rules/skills/SkillAction.h"

#include "rules/board/CharObject.h"
#include "rules/board/GridType.h"
#include "rules/board/Map.h"
#include "core/ClientPrefs.h"
#include "design/SkillDataPacket.h"

namespace game {
namespace {

// Only board cells reach the highlight table: a range may reach past the
// edges, and an off-board cell would otherwise light a cell of another row.
void Paint(const std::vector<MapNode>& nodes, GridType color)
{
    std::vector<MapVector> onBoard;
    onBoard.reserve(nodes.size());
    for (const MapNode& node : nodes) {
        if (node.position.isValid()) {
            onBoard.push_back(node.position);
        }
    }
    Map::Instance().SetGridAdvanced(onBoard, color);
}

void Clean(std::initializer_list<GridType> colors)
{
    for (GridType color : colors) {
        Map::Instance().CleanGridAdvanced(color);
    }
}

} // namespace

// Nodes keep their off-board cells in the returned lists, since Paint filters only its own copy.
SkillAction::UseRangeShown SkillAction::ShowSkillUseRange(MapVector chessPos, bool changeColor) const
{
    const std::vector<MapNode> range = V_CalcSkillUseRange(chessPos, false);
    UseRangeShown shown;
    shown.all = range;
    std::vector<MapNode> kills;
    for (const MapNode& node : range) {
        if (node.isSkillUseable) {
            shown.usable.push_back(node);
        }
        if (node.isSkillSkull) {
            kills.push_back(node);
        }
    }

    if (hurtType_ == AttackType::Attack) {
        // Another unit's range replaces the attack colours and returns before any kill marks are
        // painted.
        if (changeColor) {
            Clean({GridType::RFlash, GridType::R, GridType::ZoomRed, GridType::Skull});
            Paint(shown.all, GridType::EnemyAttack);
            return shown;
        }
        // The full range appears when the preference is on or the view is from another cell. For a
        // unit standing on (3,4) with the preference off, viewing from (3,5) paints every cell of
        // the range, while viewing from (3,4) paints only usable cells, or clears the colours if
        // there are no usable or kill cells.
        if (ClientPrefs::AlwaysShowAttack() || chessPos != actor()->chessPosition) {
            Paint(shown.usable, GridType::ZoomRed);
            Clean({GridType::RFlash});
            Paint(shown.all, GridType::R);
        } else if (shown.usable.empty() && kills.empty()) {
            Clean({GridType::RFlash, GridType::R, GridType::ZoomRed, GridType::Skull});
            return shown;
        } else {
            Clean({GridType::RFlash, GridType::R});
            Paint(shown.usable, GridType::ZoomRed);
        }
        Paint(kills, GridType::Skull);
        return shown;
    }

    // A moving skill returns its whole range here, including cells that are not usable.
    if (skillData_->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
        shown.moveRange = range;
    }
    Paint(shown.all, changeColor ? GridType::MultiStep : GridType::B);
    Paint(shown.usable, changeColor ? GridType::MultiStepFlash : GridType::BFlash);
    // Clearing the other colour pair keeps the previous step's highlights from staying on the
    // board.
    if (changeColor) {
        Clean({GridType::B, GridType::BFlash});
    } else {
        Clean({GridType::MultiStep, GridType::MultiStepFlash});
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_AFTERMOVE)) {
        Map::Instance().SetTransModel(chessPos, *actor(), 0);
    }
    return shown;
}

std::vector<MapNode> SkillAction::ShowSkillFireRange(MapVector fromPos, MapVector pos) const
{
    // The range, kill marks and colours all come from the referenced action and its row, which may
    // differ from this one.
    const SkillAction& referenced = ReferencedAction();
    const SkillGameData& row = *referenced.skillData_;
    std::vector<MapNode> range = referenced.V_CalcSkillFireRange(fromPos, pos);
    // Only the plain hit can tell what it would kill.
    if (row.DamageLogic == 1) {
        for (MapNode& node : range) {
            // Starts false for each node, so a mark never carries over from the cell before. For
            // other damage logics the marks set by the range calculation stand.
            bool killable = false;
            referenced.IsAffectPosition(node.position, killable, true);
            node.isSkillSkull = killable;
        }
    }
    std::vector<MapNode> kills;
    for (const MapNode& node : range) {
        if (node.isSkillSkull) {
            kills.push_back(node);
        }
    }
    Paint(kills, GridType::Skull);
    Paint({MapNode(pos, 0)}, row.LockColor == 1 ? GridType::ZoomBlue : GridType::ZoomRed);
    Paint(range, row.DamageColor == 1 ? GridType::FriendRange : GridType::RFlash);
    return range;
}

std::vector<MapNode> SkillAction::ShowSkillFireRange(MapVector fromPos, const std::vector<MapVector>& poss) const
{
    // An empty path returns early and leaves the current highlights as they are.
    if (poss.empty()) {
        return {};
    }
    // This test reads the action's own row, not the referenced one, because it is this use that
    // moves the unit.
    if (skillData_->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
        Map::Instance().SetPathGrid(poss);
        Map::Instance().SetTransModel(poss.back(), *actor(), 1);
    }
    // For the path (1,1), (1,2), (1,3) the fire range is aimed at (1,3).
    return ShowSkillFireRange(fromPos, poss.back());
}

} // namespace game
