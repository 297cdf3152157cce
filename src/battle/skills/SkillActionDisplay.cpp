// The range displays of a skill action on the board's cell highlights.
#include "battle/skills/SkillAction.h"

#include "battle/board/CharObject.h"
#include "battle/board/GridType.h"
#include "battle/board/Map.h"
#include "core/ClientPrefs.h"
#include "design/SkillDataPacket.h"

namespace game {
namespace {

// Only board cells reach the highlight table: a range may reach past the
// edges, and an off-board cell would otherwise light a cell of another row.
void Paint(const std::vector<MapVector>& cells, GridType color)
{
    std::vector<MapVector> onBoard;
    onBoard.reserve(cells.size());
    for (MapVector cell : cells) {
        if (cell.isValid()) {
            onBoard.push_back(cell);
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

// Paints the cells the skill can be used on from chessPos and returns them, sorted by the flags
// V_CalcSkillUseRange set on the nodes. Attacks and other skills use separate sets of colours. The
// returned lists keep off-board cells, since only Paint filters them.
SkillAction::UseRangeShown SkillAction::ShowSkillUseRange(MapVector chessPos, bool changeColor) const
{
    const std::vector<MapNode> range = V_CalcSkillUseRange(chessPos, false);
    UseRangeShown shown;
    std::vector<MapVector> kills;
    for (const MapNode& node : range) {
        shown.all.push_back(node.position);
        if (node.isSkillUseable) {
            shown.usable.push_back(node.position);
        }
        if (node.isSkillSkull) {
            kills.push_back(node.position);
        }
    }

    if (hurtType_ == AttackType::Attack) {
        // In this mode the four usual attack colours are cleared and the whole range gets
        // EnemyAttack; kill cells are not marked.
        if (changeColor) {
            Clean({GridType::RFlash, GridType::R, GridType::ZoomRed, GridType::Skull});
            Paint(shown.all, GridType::EnemyAttack);
            return shown;
        }
        // The whole range shows only with the preference on or when chessPos is not the actor's
        // own cell. Otherwise just the usable and kill cells are painted.
        if (ClientPrefs::AlwaysShowAttack() || chessPos != actor()->chessPosition) {
            Paint(shown.usable, GridType::ZoomRed);
            Clean({GridType::RFlash});
            Paint(shown.all, GridType::R);
        } else if (shown.usable.empty() && kills.empty()) {
            // Nothing can be hit from the actor's own cell, so colours left by an earlier display
            // must go before returning.
            Clean({GridType::RFlash, GridType::R, GridType::ZoomRed, GridType::Skull});
            return shown;
        } else {
            Clean({GridType::RFlash, GridType::R});
            Paint(shown.usable, GridType::ZoomRed);
        }
        Paint(kills, GridType::Skull);
        return shown;
    }

    // Only a displacing skill hands its full nodes, flags included, back to the caller.
    if (skillData_->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
        shown.moveRange = range;
    }
    Paint(shown.all, changeColor ? GridType::MultiStep : GridType::B);
    Paint(shown.usable, changeColor ? GridType::MultiStepFlash : GridType::BFlash);
    // The two colour pairs stand for the two modes, so the pair not painted is cleared; otherwise
    // cells from the other mode would stay lit.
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

// Paints what a use aimed at pos from fromPos would strike. The range, the damage logic and the
// colours come from the referenced action's row, not from this action's own.
void SkillAction::ShowSkillFireRange(MapVector fromPos, MapVector pos) const
{
    const SkillAction& referenced = ReferencedAction();
    const SkillGameData& row = *referenced.skillData_;
    std::vector<MapNode> range = referenced.V_CalcSkillFireRange(fromPos, pos);
    // Only the plain hit can tell what it would kill.
    if (row.DamageLogic == 1) {
        for (MapNode& node : range) {
            bool killable = false;
            // Called for what it writes to killable; the return value is not used. The result
            // replaces the skull flag the node came with, so a node it does not report as killable
            // loses the mark.
            referenced.IsAffectPosition(node.position, killable, true);
            node.isSkillSkull = killable;
        }
    }
    std::vector<MapVector> cells;
    std::vector<MapVector> kills;
    for (const MapNode& node : range) {
        cells.push_back(node.position);
        if (node.isSkillSkull) {
            kills.push_back(node.position);
        }
    }
    // Kill cells are also in cells, so they are painted twice, once as Skull and once in the range
    // colour.
    Paint(kills, GridType::Skull);
    Paint({pos}, row.LockColor == 1 ? GridType::ZoomBlue : GridType::ZoomRed);
    Paint(cells, row.DamageColor == 1 ? GridType::FriendRange : GridType::RFlash);
}

// Shows a use with several chosen cells. With {a, b, c} the fire range is computed for c only,
// while a displacing skill also gets the whole list drawn as its path. An empty list returns early
// and leaves the board as it was.
void SkillAction::ShowSkillFireRange(MapVector fromPos, const std::vector<MapVector>& poss) const
{
    if (poss.empty()) {
        return;
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
        Map::Instance().SetPathGrid(poss);
        Map::Instance().SetTransModel(poss.back(), *actor(), 1);
    }
    ShowSkillFireRange(fromPos, poss.back());
}

} // namespace game
