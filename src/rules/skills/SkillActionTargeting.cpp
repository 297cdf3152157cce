// The targeting of a skill use: use ranges, target cells, affected cells and
// units, and the cast queries of the input and the computer players.

#include <algorithm>
#include <climits>

#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/Map.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/Log.h"
#include "core/Random.h"
#include "design/GameDefTypes.h"
#include "design/SkillDataPacket.h"

namespace game {
namespace {

// The cells of a footprint in the board search's own order.
std::vector<MapVector> Footprint(MapVector corner, int volume)
{
    return ChessFactory::FindAttackPosition(corner, corner, volume, GRID_TYPE::NONE, 0, 0);
}

std::vector<MapVector> TagCells(int tag, int mode, const CharObject& user)
{
    return BattleGlobal::Instance().GetAllTagPosition(tag == 0 ? user.chessTag : tag,
                                                      static_cast<BattleEventTagMode>(mode));
}

// A draw of the battle's generator in [0, bound). Outside a battle nothing
// may decide by chance, so the first choice is taken and the fault reported.
int Draw(int bound)
{
    QxRandom::Random* random = BattleSceneServices::BattleRandom();
    if (!random) {
        Log::Error("a skill target was to be drawn outside a battle; the first candidate is taken");
        return 0;
    }
    return random->Next(bound);
}

bool IsLiving(const CharObject& unit)
{
    return !unit.isDead();
}

} // namespace

SkillAction::TotalDamageEstimate SkillAction::totalDamageEstimate_ = nullptr;

// Reads AffectTarget, where IsGroundCast reads Target, so a row may be cast on a unit and still
// affect ground, or the reverse. An ordinary attack is neither, whatever its row says.
bool SkillAction::IsGroundUse() const
{
    return hurtType_ == AttackType::Skill && skillData_ && (skillData_->AffectTarget & TARGET_TYPE::SPACE) != 0;
}

bool SkillAction::IsGroundCast() const
{
    return hurtType_ == AttackType::Skill && skillData_ && (skillData_->Target & TARGET_TYPE::SPACE) != 0;
}

const SkillSlot* SkillAction::IndexedSlot(int index) const
{
    if (slot && slot->indexInChar == index) {
        return slot;
    }
    return slot && slot->unitSkills ? slot->unitSkills->GetOwnSkill(index) : nullptr;
}

// SELF means the whole team of the user, not the user alone, and CASTER takes the units that share
// the user's creater. A rule outside these three lets every unit through.
bool SkillAction::PassesTeamRule(const CharObject& obj, int rule) const
{
    const CharObject& user = *actor();
    switch (rule) {
    case TEAM_TYPE::SELF:
        return obj.IsInTeam(user);
    case TEAM_TYPE::ENEMY:
        return !obj.IsInTeam(user);
    case TEAM_TYPE::CASTER:
        return obj.creater() == user.creater();
    default:
        return true;
    }
}

bool SkillAction::PassesAffectCondition(const CharObject& obj) const
{
    // The percent is cut to a whole number: 199 of 200 hp gives 99.5 and counts as 99, so
    // condition 1 with AffectArg1 100 refuses it. A unit whose maximum is 0 or less counts as 0
    // percent, which also avoids the division by zero.
    const auto hpPercent = [&obj] {
        if (obj.maxHp() <= 0) {
            return 0;
        }
        return static_cast<int>(static_cast<float>(obj.hpBase()) * 100.0f / static_cast<float>(obj.maxHp()));
    };
    switch (skillData_->AffectCondition) {
    case 1:
        return hpPercent() >= skillData_->AffectArg1;
    case 2:
        return hpPercent() <= skillData_->AffectArg1;
    case 3:
        return obj.ContainBuff(skillData_->AffectArg1, skillData_->AffectArg2);
    default:
        return true;
    }
}

// Judges the unit alone, not its cell or whether the user sees it; callers add those checks. An
// ordinary attack needs only an attackable unit of another team and never reaches the row's target
// type, team rule or condition.
bool SkillAction::IsAffectTarget(const CharObject& obj) const
{
    if (obj.isDead() || obj.isSoul()) {
        return false;
    }
    if (obj.IsStatusNoTeam() && skillData_->IsSkillType(SkillGameData::FLAG_IGNORE_NEUTRAL)) {
        return false;
    }
    if (hurtType_ == AttackType::Attack) {
        return !obj.IsStatusCantBeAttacked() && !obj.IsInTeam(*actor());
    }
    if (obj.IsStatusCantBeSkilled() || !obj.isCharType(static_cast<std::uint32_t>(skillData_->AffectTarget)) ||
        !PassesTeamRule(obj, skillData_->AffectTeam)) {
        return false;
    }
    return PassesAffectCondition(obj);
}

// Reads Target and Team where IsAffectTarget reads AffectTarget and AffectTeam, leaves out the hp
// and buff condition, and refuses units hidden from the user unless isBuffTarget is set. A legal
// cast target may therefore still go unaffected.
bool SkillAction::IsCastTarget(const CharObject& obj, bool isBuffTarget) const
{
    if (obj.isDead() || obj.isSoul()) {
        return false;
    }
    if (!isBuffTarget && obj.IsInvisible(*actor(), false)) {
        return false;
    }
    if (obj.IsStatusNoTeam() && skillData_->IsSkillType(SkillGameData::FLAG_IGNORE_NEUTRAL)) {
        return false;
    }
    if (hurtType_ == AttackType::Attack) {
        return !obj.IsStatusCantBeAttacked() && !obj.IsInTeam(*actor());
    }
    if (obj.IsStatusCantBeSkilled()) {
        return false;
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_TARGET_CAN_MOVE) &&
        (obj.IsStatusCantBeMoved() || obj.IsMagicCantBeMoved())) {
        return false;
    }
    if (!obj.isCharType(static_cast<std::uint32_t>(skillData_->Target))) {
        return false;
    }
    return PassesTeamRule(obj, skillData_->Team);
}

// Lists the use range for a user standing at chessPos. Cells where no cast is allowed stay in the
// list with isSkillUseable false: GetAttackRange hands them on, while GetCastRange drops them.
std::vector<MapNode> SkillAction::V_CalcSkillUseRange(MapVector chessPos, bool /*isSimulate*/) const
{
    const CharObject& user = *actor();
    const int code = skillData_->UseRange;
    MapVector origin = chessPos;
    std::vector<MapVector> cells;
    switch (code) {
    case GRID_TYPE::LASTCASTER_POS:
    case GRID_TYPE::LASTTARGET_POS: {
        // For these two ranges Distance is a slot index, not a length: 2 reads the positions
        // remembered by slot 2, and 0 means this skill's own index. If the result is still 0 or
        // less, chessPos is used instead.
        const int index = skillData_->Distance == 0 ? indexInChar : skillData_->Distance;
        const SkillSlot* from = index > 0 ? IndexedSlot(index) : nullptr;
        if (index <= 0) {
            cells = code == GRID_TYPE::LASTCASTER_POS ? Footprint(chessPos, user.volume)
                                                      : std::vector<MapVector>{chessPos};
        } else if (!from) {
            Log::Error("skill {0} refers to the empty slot {1}", skillData_->id, index);
        } else if (code == GRID_TYPE::LASTCASTER_POS) {
            // The origin moves along with the cells, because the distances below are measured from
            // it and not from chessPos.
            origin = from->lastCasterPos;
            cells = Footprint(origin, user.volume);
        } else {
            origin = from->lastTargetPos;
            if (origin.isValid()) {
                cells.push_back(origin);
            }
        }
        break;
    }
    case GRID_TYPE::TAG_POS:
        // Here Distance carries the tag and MiniDistance the search mode, so neither limits how
        // far the cells may lie.
        cells = TagCells(skillData_->Distance, skillData_->MiniDistance, user);
        break;
    case GRID_TYPE::TRIGGER_POS:
    case GRID_TYPE::SHIFTSKILL_POS:
    case GRID_TYPE::TRIGGER_TARGET:
    case GRID_TYPE::SHIFT_TARGET:
    case GRID_TYPE::SELF:
    case GRID_TYPE::NONE:
        cells = Footprint(chessPos, user.volume);
        break;
    default:
        cells = ChessFactory::FindAttackPosition(chessPos, user.volume, code, skillData_->Distance,
                                                 skillData_->MiniDistance);
        break;
    }
    std::vector<MapNode> nodes;
    nodes.reserve(cells.size());
    for (MapVector cell : cells) {
        MapNode node(cell, user.GetFinalDistance(cell, origin));
        node.isSkillUseable = IsCastPosition(cell);
        // Only the killable output matters here, since IsCastPosition has already passed the cell.
        // Show mode must be on, as killable stays false without it.
        if (hurtType_ == AttackType::Attack && node.isSkillUseable) {
            bool killable = false;
            IsAffectPosition(cell, killable, true);
            node.isSkillSkull = killable;
        }
        nodes.push_back(node);
    }
    return nodes;
}

// Works for a cast that is only planned, so it needs no trigger or shift unit: those ranges give
// the user's footprint here, while FindAffectPos uses the unit itself. The nodes get only position
// and distance; FindCastTarget sets their flags afterwards.
std::vector<MapNode> SkillAction::V_CalcSkillFireRange(MapVector chessPos, MapVector targetPos) const
{
    const CharObject& user = *actor();
    std::vector<MapVector> cells;
    switch (skillData_->FireRange) {
    case GRID_TYPE::NONE:
        break;
    case GRID_TYPE::TRIGGER_TARGET:
    case GRID_TYPE::SHIFT_TARGET:
    case GRID_TYPE::SELF:
        cells = Footprint(chessPos, user.volume);
        break;
    case GRID_TYPE::TAG_POS:
        cells = TagCells(skillData_->DamageDistance, skillData_->DamageMiniDistance, user);
        break;
    default:
        cells = ChessFactory::FindAttackPosition(targetPos, chessPos, user.volume, skillData_->FireRange,
                                                 skillData_->DamageDistance, skillData_->DamageMiniDistance);
        break;
    }
    std::vector<MapNode> nodes;
    nodes.reserve(cells.size());
    for (MapVector cell : cells) {
        nodes.emplace_back(cell, user.GetFinalDistance(cell, chessPos));
    }
    return nodes;
}

// Settles the one cell a use aims at. Ranges that fix their own target replace targetPos_. The
// others keep it, and so does a reference to an empty slot or a missing unit, which is logged
// while the use still gets a cell.
MapVector SkillAction::FindTargetPos() const
{
    const CharObject& user = *actor();
    switch (skillData_->UseRange) {
    case GRID_TYPE::LASTCASTER_POS:
    case GRID_TYPE::LASTTARGET_POS: {
        const int index = skillData_->Distance == 0 ? indexInChar : skillData_->Distance;
        if (index <= 0) {
            return targetPos_;
        }
        const SkillSlot* from = IndexedSlot(index);
        if (!from) {
            Log::Error("skill {0} refers to the empty slot {1}", skillData_->id, index);
            return targetPos_;
        }
        return skillData_->UseRange == GRID_TYPE::LASTCASTER_POS ? from->lastCasterPos : from->lastTargetPos;
    }
    case GRID_TYPE::TRIGGER_TARGET:
        if (!trigTarget_) {
            Log::Error("no trigger targrt. (skill:{0})", skillData_->id);
            return targetPos_;
        }
        return trigTarget_->chessPosition;
    case GRID_TYPE::SHIFT_TARGET:
        if (!shiftTarget_) {
            Log::Error("no shift targrt. (skill:{0})", skillData_->id);
            return targetPos_;
        }
        return shiftTarget_->chessPosition;
    case GRID_TYPE::TAG_POS:
        // With an index of 0 or more the cell already chosen stands; only a negative index has it
        // looked up by tag.
        if (indexInChar >= 0) {
            return targetPos_;
        }
        return BattleGlobal::Instance().GetTagPosition(skillData_->Distance == 0 ? user.chessTag : skillData_->Distance,
                                                       static_cast<BattleEventTagMode>(skillData_->MiniDistance));
    case GRID_TYPE::SELF:
        return user.chessPosition;
    default:
        return targetPos_;
    }
}

std::vector<MapNode> SkillAction::FindAffectPos(MapVector pos) const
{
    return FindAffectPos(pos, skillData_->FireRange, skillData_->DamageDistance, skillData_->DamageMiniDistance);
}

// Distances are taken from the trigger or shift unit when the range belongs to it, otherwise from
// the user. If that unit is missing the list is empty.
std::vector<MapNode> SkillAction::FindAffectPos(MapVector pos, int rangeType, int maxRange, int minRange) const
{
    const CharObject* measuredFrom = actor();
    std::vector<MapVector> cells;
    switch (rangeType) {
    case GRID_TYPE::TRIGGER_TARGET:
        if (!trigTarget_) {
            Log::Error("no trigger targrt. (skill:{0})", skillData_->id);
            return {};
        }
        measuredFrom = trigTarget_;
        cells = Footprint(trigTarget_->chessPosition, trigTarget_->volume);
        break;
    case GRID_TYPE::SHIFT_TARGET:
        if (!shiftTarget_) {
            Log::Error("no shift targrt. (skill:{0})", skillData_->id);
            return {};
        }
        measuredFrom = shiftTarget_;
        cells = Footprint(shiftTarget_->chessPosition, shiftTarget_->volume);
        break;
    case GRID_TYPE::TAG_POS:
        cells = TagCells(maxRange, minRange, *actor());
        break;
    case GRID_TYPE::SELF:
        cells = Footprint(actor()->chessPosition, actor()->volume);
        break;
    default:
        cells = ChessFactory::FindAttackPosition(pos, actor()->chessPosition, actor()->volume, rangeType, maxRange,
                                                 minRange);
        break;
    }
    std::vector<MapNode> nodes;
    nodes.reserve(cells.size());
    for (MapVector cell : cells) {
        nodes.emplace_back(cell, measuredFrom->GetFinalDistance(cell));
    }
    Map::Sort(nodes, true);
    return nodes;
}

// A range bound to one unit offers only that unit, so another unit on the same cells is not hit.
// The other ranges offer the whole unit list, and MarkUnitCells finds who stands in the area.
std::vector<CharObject*> SkillAction::CandidatesByFireRange() const
{
    switch (skillData_->FireRange) {
    case GRID_TYPE::TRIGGER_TARGET:
        if (!trigTarget_) {
            Log::Error("no trigger targrt. (skill:{0})", skillData_->id);
            return {};
        }
        return {trigTarget_};
    case GRID_TYPE::SHIFT_TARGET:
        if (!shiftTarget_) {
            Log::Error("no shift targrt. (skill:{0})", skillData_->id);
            return {};
        }
        return {shiftTarget_};
    case GRID_TYPE::SELF:
        return {actor()};
    default:
        return actor()->chessFactory()->CharList();
    }
}

// An affected unit marks its cells useable and joins the result once, however many cells it
// covers. In ground use a visible unit that is not affected closes its cells as pass-only, and
// later candidates skip them. A unit handled earlier stays in the result even if its cell is
// closed afterwards, so FindAffectTarget checks again.
void SkillAction::MarkUnitCells(const std::vector<CharObject*>& candidates, std::vector<MapNode>& posList,
                                std::vector<CharObject*>& result, bool groundUse) const
{
    for (CharObject* unit : candidates) {
        // IsAffectTarget refuses the dead as well, but without this test a dead unit would go on
        // to close ground cells.
        if (!IsLiving(*unit)) {
            continue;
        }
        const bool affected = IsAffectTarget(*unit);
        // Only units the user can see keep a ground area off their cells.
        if (!affected && !(groundUse && !unit->IsInvisible(*actor(), false))) {
            continue;
        }
        bool any = false;
        for (MapNode& node : posList) {
            if (node.isPassOnly || !unit->IsOnPosition(node.position)) {
                continue;
            }
            any = true;
            if (affected) {
                node.isSkillUseable = true;
            } else {
                node.isPassOnly = true;
            }
            if (unit->volume == 1) {
                break;
            }
        }
        if (affected && any) {
            result.push_back(unit);
        }
    }
}

std::vector<CharObject*> SkillAction::FindAffectTarget(std::vector<MapNode>& posList) const
{
    return FindAffectTarget(posList, skillData_->MaxAffectNum);
}

// The limit counts cells in ground use and units otherwise; a value below 1 means no limit. What
// exceeds it is dropped by draws from the battle's generator, so a call can shift every later draw
// and is no mere query. The hit cells are left marked useable in posList.
std::vector<CharObject*> SkillAction::FindAffectTarget(std::vector<MapNode>& posList, int maxAffectNum) const
{
    const int limit = maxAffectNum < 1 ? INT_MAX : maxAffectNum;
    const bool groundUse = IsGroundUse();
    std::vector<CharObject*> result;
    MarkUnitCells(CandidatesByFireRange(), posList, result, groundUse);

    if (groundUse) {
        int free = 0;
        for (MapNode& node : posList) {
            if (node.isPassOnly) {
                node.isSkillUseable = false;
            } else {
                ++free;
            }
        }
        // Closes drawn cells until the limit is met. With 5 free cells and a limit of 3, Draw(5)
        // giving 2 closes the third free cell, Draw(4) closes one of the other four, and the loop
        // ends. k counts down on free cells only.
        for (; free > limit; --free) {
            int k = Draw(free);
            for (MapNode& node : posList) {
                if (!node.isPassOnly && k-- == 0) {
                    node.isPassOnly = true;
                    node.isSkillUseable = false;
                    break;
                }
            }
        }
        // Closing cells may have left a unit with no hit cell, and it is dropped; a large unit
        // stays while one of its cells is still hit. Going backwards keeps the indices still to be
        // visited valid after an erase.
        for (std::size_t i = result.size(); i-- > 0;) {
            const CharObject* unit = result[i];
            const bool standsOnHit = std::any_of(posList.begin(), posList.end(), [unit](const MapNode& node) {
                return node.isSkillUseable && unit->IsOnPosition(node.position);
            });
            if (!standsOnHit) {
                result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (MapNode& node : posList) {
            if (!node.isPassOnly) {
                node.isSkillUseable = true;
            }
        }
        return result;
    }

    if (static_cast<int>(result.size()) > limit) {
        while (static_cast<int>(result.size()) > limit) {
            result.erase(result.begin() + Draw(static_cast<int>(result.size())));
        }
        // MarkUnitCells marked the cells of the dropped units too, so the marks are cleared and
        // set again for the units kept.
        for (MapNode& node : posList) {
            if (!node.isPassOnly) {
                node.isSkillUseable = false;
            }
        }
        for (const CharObject* unit : result) {
            for (MapNode& node : posList) {
                if (node.isPassOnly || node.isSkillUseable || !unit->IsOnPosition(node.position)) {
                    continue;
                }
                node.isSkillUseable = true;
                if (unit->volume == 1) {
                    break;
                }
            }
        }
    }

    if (skillData_->IsSkillType(SkillGameData::FLAG_CHAIN) && static_cast<int>(result.size()) < limit) {
        SpreadChain(posList, result, limit);
    }
    return result;
}

// Spreads from the hit cells, first straight on from the user, then to the sides if there is room.
// Each spread calls FindAffectTarget, which comes back here for the new hits, so the chain runs on
// step by step. It ends at the limit or when a step finds nobody and leaves no marked cell to
// spread from.
void SkillAction::SpreadChain(std::vector<MapNode>& posList, std::vector<CharObject*>& result, int limit) const
{
    const auto listed = [](const std::vector<MapNode>& list, MapVector cell) {
        return std::any_of(list.begin(), list.end(), [cell](const MapNode& node) { return node.position == cell; });
    };
    std::vector<MapNode> straight;
    std::vector<MapNode> side;
    for (const MapNode& hit : posList) {
        if (hit.isPassOnly || !hit.isSkillUseable) {
            continue;
        }
        // If the line direction from the user to a hit at (3,0) is (1,0), the cell beyond is (4,0)
        // and goes to straight; the other neighbours go to side.
        const MapVector beyond = hit.position + MapVector::LineDirection(actor()->chessPosition, hit.position);
        for (MapVector next : ChessFactory::FindAttackPosition(hit.position, 1, GRID_TYPE::SQUARE, 1, 1)) {
            if (listed(straight, next) || listed(side, next) || listed(posList, next)) {
                continue;
            }
            (next == beyond ? straight : side).emplace_back(next, hit.distance + 1);
        }
    }
    // The side cells were listed before the straight step spread: a cell or
    // unit that step already reached is not hit a second time.
    const auto spreadTo = [&](const std::vector<MapNode>& cells) {
        // The old cells are closed so that the nested search can hit only on the new ones.
        for (MapNode& node : posList) {
            node.isPassOnly = true;
        }
        const std::size_t before = posList.size();
        for (const MapNode& cell : cells) {
            if (!listed(posList, cell.position)) {
                posList.push_back(cell);
            }
        }
        // The room left must be at least 1 here, because FindAffectTarget would take 0 as no limit
        // at all. Its own size test guards the straight spread, and the one below guards the side
        // spread.
        std::vector<CharObject*> found = FindAffectTarget(posList, limit - static_cast<int>(result.size()));
        for (CharObject* unit : found) {
            if (std::find(result.begin(), result.end(), unit) == result.end()) {
                result.push_back(unit);
            }
        }
        // A step that hits nobody takes its cells back, so the area keeps only steps that found a
        // unit.
        if (found.empty()) {
            posList.resize(before);
        }
    };
    if (!straight.empty()) {
        spreadTo(straight);
    }
    if (static_cast<int>(result.size()) < limit && !side.empty()) {
        spreadTo(side);
    }
    if (!straight.empty() || !side.empty()) {
        for (MapNode& node : posList) {
            node.isPassOnly = false;
        }
    }
}

// For a ground cast every visible unit on the cell must be a legal target, and an empty cell
// passes. For other casts one visible legal target is enough, and an empty cell fails. A hidden
// unit neither blocks nor allows the cast.
bool SkillAction::IsCastPosition(MapVector pos) const
{
    const bool groundCast = IsGroundCast();
    for (const CharObject* unit : actor()->chessFactory()->GetCharObjsByPos(pos)) {
        if (unit->IsInvisible(*actor(), false)) {
            continue;
        }
        const bool target = IsCastTarget(*unit, false);
        if (groundCast && !target) {
            return false;
        }
        if (!groundCast && target) {
            return true;
        }
    }
    return groundCast;
}

bool SkillAction::IsAffectPosition(MapVector pos) const
{
    bool killable = false;
    return IsAffectPosition(pos, killable, false);
}

// Follows the ground and unit rules of IsCastPosition, but with IsAffectTarget. Outside ground
// use, hidden units count unless showMode is set. Only show mode asks for the damage estimate, and
// an estimate equal to the hp left already makes the cell killable.
bool SkillAction::IsAffectPosition(MapVector pos, bool& killable, bool showMode) const
{
    killable = false;
    const auto kills = [this](const CharObject& unit) {
        return totalDamageEstimate_ && totalDamageEstimate_(*this, unit) >= unit.hpBase();
    };
    const std::vector<CharObject*> units = actor()->chessFactory()->GetCharObjsByPos(pos);
    if (IsGroundUse()) {
        for (const CharObject* unit : units) {
            if (unit->IsInvisible(*actor(), false)) {
                continue;
            }
            if (!IsAffectTarget(*unit)) {
                // An earlier unit on the cell may have set this, and a cell that cannot be
                // affected must not report a kill.
                killable = false;
                return false;
            }
            if (showMode && kills(*unit)) {
                killable = true;
            }
        }
        return true;
    }
    bool affected = false;
    for (const CharObject* unit : units) {
        if (!IsAffectTarget(*unit) || (showMode && unit->IsInvisible(*actor(), false))) {
            continue;
        }
        // Without show mode the first affected unit settles the answer; with it the search goes
        // on, as a later unit may be killable.
        if (!showMode) {
            return true;
        }
        if (kills(*unit)) {
            killable = true;
            return true;
        }
        affected = true;
    }
    return affected;
}

bool SkillAction::IsInCastRange(MapVector pos) const
{
    const std::vector<MapNode> range = V_CalcSkillUseRange(actor()->chessPosition, false);
    return std::any_of(range.begin(), range.end(),
                       [pos](const MapNode& node) { return node.position == pos && node.isSkillUseable; });
}

std::vector<MapNode> SkillAction::GetAttackRange(MapVector chessPos) const
{
    return V_CalcSkillUseRange(chessPos, false);
}

std::vector<MapNode> SkillAction::GetCastRange(MapVector chessPos, bool isSimulate) const
{
    std::vector<MapNode> range = V_CalcSkillUseRange(chessPos, isSimulate);
    range.erase(std::remove_if(range.begin(), range.end(), [](const MapNode& node) { return !node.isSkillUseable; }),
                range.end());
    return range;
}

// Follows RefFireRange from row to row within the same unit's skills and returns the last action
// reached, whose fire range and target rules then replace this one's. If a link cannot be
// followed, the action before it is used. The reference does not keep that action alive, so use it
// at once.
const SkillAction& SkillAction::ReferencedAction() const
{
    const SkillAction* action = this;
    // Rows that refer in a loop are reported when the table loads; the guard
    // only keeps a broken table from hanging the battle.
    for (int guard = 0; action->skillData_->RefFireRange != 0 && guard < 64; ++guard) {
        UnitSkills* skills = slot ? slot->unitSkills : nullptr;
        SkillSlot* referenced = skills ? skills->GetSkillState(action->skillData_->RefFireRange) : nullptr;
        if (!referenced || !referenced->actionData()) {
            Log::Error("skill {0} refers to the fire range of skill {1}, which its unit cannot hold",
                       action->skillData_->id, action->skillData_->RefFireRange);
            break;
        }
        action = referenced->actionData().get();
    }
    return *action;
}

std::vector<MapNode> SkillAction::GetSkillFireRange(MapVector chessPos, MapVector targetPos) const
{
    return ReferencedAction().V_CalcSkillFireRange(chessPos, targetPos);
}

// Unlike FindAffectTarget it applies no MaxAffectNum, no chain and no draws, so asking leaves the
// battle's generator alone. The rules come from ReferencedAction, as in GetSkillFireRange, so
// cells and units are judged by the same row.
std::vector<CharObject*> SkillAction::FindCastTarget(std::vector<MapNode>& posList) const
{
    const SkillAction& action = ReferencedAction();
    const bool groundUse = action.IsGroundUse();
    std::vector<CharObject*> result;
    action.MarkUnitCells(action.CandidatesByFireRange(), posList, result, groundUse);
    if (groundUse) {
        for (MapNode& node : posList) {
            if (node.isPassOnly) {
                node.isSkillUseable = false;
            }
        }
    }
    return result;
}

namespace {

// Redraws the order: a unit drawn from the remaining ones goes next, until
// one is left, which comes last.
std::vector<CharObject*> Redrawn(std::vector<CharObject*> units)
{
    std::vector<CharObject*> order;
    order.reserve(units.size());
    // Three units take Draw(3) and then Draw(2); the last one needs no draw.
    while (units.size() > 1) {
        const auto at = units.begin() + Draw(static_cast<int>(units.size()));
        order.push_back(*at);
        units.erase(at);
    }
    order.insert(order.end(), units.begin(), units.end());
    return order;
}

} // namespace

std::vector<CharObject*> SkillAction::GetCastTarget(MapVector chessPos, MapVector targetPos, bool shuffle) const
{
    std::vector<MapNode> range = GetSkillFireRange(chessPos, targetPos);
    std::vector<CharObject*> units = FindCastTarget(range);
    return shuffle && units.size() >= 2 ? Redrawn(std::move(units)) : units;
}

std::vector<CharObject*> SkillAction::GetCastTarget(MapVector chessPos, const std::vector<MapNode>& targetList,
                                                    bool shuffle) const
{
    std::vector<CharObject*> units;
    for (const MapNode& cell : targetList) {
        // The inner calls do not shuffle, so the order is drawn once, for the joined list. A unit
        // reached from several cells keeps its first place.
        for (CharObject* unit : GetCastTarget(chessPos, cell.position, false)) {
            if (std::find(units.begin(), units.end(), unit) == units.end()) {
                units.push_back(unit);
            }
        }
    }
    return shuffle && units.size() >= 2 ? Redrawn(std::move(units)) : units;
}

} // namespace game
