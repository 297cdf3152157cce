// A unit's side of its skill slots: which skills it holds, the skill being
// aimed and sent, and the damage tables that computer players read.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/Map.h"
#include "rules/board/SkillSlotBase.h"
#include "design/GameData.h"
#include "design/RunesDataPacket.h"
#include "design/SkillDataPacket.h"

namespace game {

using BattleArithmetic::TruncateToInt32;
using BattleArithmetic::WrapAdd;
using BattleArithmetic::WrapMultiply;

namespace {

// The entry `spot` (from 1) of a monster row's list, when it names a skill.
int ListEntry(const std::vector<std::int32_t>& list, int spot)
{
    // Spots count from 1, so spot 2 reads index 1. Spot 0, a negative spot or one past the end
    // gives 0, which ReplaceRuneSkill takes as no replacement.
    if (spot < 1 || spot > static_cast<int>(list.size())) {
        return 0;
    }
    return list[static_cast<std::size_t>(spot - 1)];
}

void SetCell(CellTable& table, MapVector cell, int value)
{
    // Cells come from ranges around any cell the unit stands on, and a unit
    // may stand off the board (tutorial set-ups, a swap's parking cell).
    if (!cell.isValid()) {
        return;
    }
    table[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = value;
}

// Adds `times` copies of the scratch table to the sum and empties the scratch on the way, so that
// one scratch table can serve skill after skill.
void AddScaled(CellTable& sum, CellTable& scratch, int times)
{
    for (std::size_t x = 0; x < sum.size(); ++x) {
        for (std::size_t y = 0; y < sum[x].size(); ++y) {
            sum[x][y] = WrapAdd(sum[x][y], WrapMultiply(scratch[x][y], times));
            // Without this reset, the next skill's sum would count this skill's damage again.
            scratch[x][y] = 0;
        }
    }
}

// What a row adds to each cell it hits in a unit's tables, share c of its
// damage; none when the row's fire-range chain is broken. It depends on the
// row and the unit alone, not on the cell used from.
std::optional<int> TableValue(const CharObject& unit, const SkillGameData& row, double c)
{
    // The damage comes from the row at the end of the row's reference chain.
    const SkillDataPacket* skills = SkillDataPacket::Instance();
    const SkillGameData* damageRow = skills ? skills->GetFireRangeSkill(row.id) : nullptr;
    if (!damageRow) {
        return std::nullopt;
    }
    const int damage = CharObject::CreateSkillDamageGroup(*damageRow, unit, nullptr).GetBaseTotalDamage();
    // The fraction goes before the tower factor is applied: damage 25 at share 0.5 is 12.5, cut to
    // 12, and a tower then gets 36, not 37.
    const int value = TruncateToInt32(static_cast<double>(damage) * c);
    return unit.isTower() ? WrapMultiply(value, 3) : value;
}

// Overwrites rather than adds, so a cell that is hit from several standing cells still holds one
// use of the skill.
void SetCells(CellTable& table, const CharSkillSlots::HitCells& cells, int value)
{
    // Clearing the lowest set bit on each pass visits just the hit cells, and an empty mask ends
    // the loop at once.
    for (std::uint64_t bits = cells.board; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        // The low three bits are x and the bits above them y: bit 19 is x 3, y 2.
        SetCell(table, MapVector(bit & 7, bit >> 3), value);
    }
}

// The cost must lie strictly below the limit, which callers set to maxMana plus turnMana. With 5
// and 1 the limit is 6, so a cost of 5 counts and a cost of 6 does not.
bool IsUsableHeroSkill(const SkillSlotBase* slot, int manaLimit)
{
    return slot && slot->skillData() && slot->skillData()->NeedMp < manaLimit;
}

} // namespace

SkillSlotBase* CharObject::GetOwnSkill(int index) const
{
    return skillSlots_ ? skillSlots_->GetOwnSkill(index) : nullptr;
}

// Searches the six own slots alone, and the first match wins. GetSkillState asks skillSlots_ by id
// instead, and is the lookup used for the steps of a chained skill.
SkillSlotBase* CharObject::GetOwnSkillState(int skillID) const
{
    for (int index = 0; index < 6; ++index) {
        SkillSlotBase* slot = GetOwnSkill(index);
        if (slot && slot->skillID() == skillID) {
            return slot;
        }
    }
    return nullptr;
}

SkillSlotBase* CharObject::GetSkillState(int skillID)
{
    return skillSlots_ ? skillSlots_->GetSkillState(skillID) : nullptr;
}

// The passive skill and the buffs it brings are settled once, while the skill slots are reloaded
// on each call that finds a monster row.
void CharObject::V_ReloadSkill()
{
    const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID());
    if (!row) {
        return;
    }
    // Zero means not settled yet. The block leaves either a real id or -1 behind, so a later
    // reload does not add the passive and rune buffs a second time.
    if (passiveSkillID == 0) {
        passiveSkillID = ReplaceRuneSkill(row->PSkill.empty() ? -1 : row->PSkill.front());
        if (const SkillGameData* passive = GameData::Instance().GetSkillData(passiveSkillID)) {
            for (int buffID : passive->Buff) {
                AddBuff(buffID, this);
            }
        } else {
            // A passive without a row is stored as -1, not left at 0, or the next reload would
            // enter this block again and repeat the rune buffs.
            passiveSkillID = -1;
        }
        for (int runeID : equipRune) {
            if (runeID == 0) {
                continue;
            }
            if (const RunesGameData* rune = GameData::Instance().GetRunesData(runeID)) {
                for (int buffID : rune->Buff) {
                    AddBuff(buffID, this);
                }
            }
        }
    }
    if (skillSlots_) {
        skillSlots_->ReloadSkill(isHeroTransform_);
    }
}

// Runes are tried in equipment order and the first that yields a replacement wins. InsteadSpot
// picks from the unit's own passive list: with PSkill {101, 102} and InsteadSpot 2 the result is
// 102. If no rune applies, the id passed in comes back unchanged.
int CharObject::ReplaceRuneSkill(int pskillID) const
{
    for (int runeID : equipRune) {
        const RunesGameData* rune = runeID != 0 ? GameData::Instance().GetRunesData(runeID) : nullptr;
        if (!rune || rune->InsteadSpot <= 0) {
            continue;
        }
        const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID());
        if (!row) {
            return pskillID;
        }
        // A spot beyond the list gives 0, and the search goes on with the next rune.
        if (const int replacement = ListEntry(row->PSkill, rune->InsteadSpot); replacement > 0) {
            return replacement;
        }
    }
    return pskillID;
}

// The parameter is dropped without notice when the slot does not exist; GetOwnSkillParam then
// answers with an empty std::any.
void CharObject::SetOwnSkillParam(int index, std::any param)
{
    if (SkillSlotBase* slot = GetOwnSkill(index)) {
        slot->skillParam = std::move(param);
    }
}

std::any CharObject::GetOwnSkillParam(int index) const
{
    const SkillSlotBase* slot = GetOwnSkill(index);
    return slot ? slot->skillParam : std::any();
}

void CharObject::ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack)
{
    if (skillSlots_) {
        skillSlots_->ChangeOwnSkill(index, change, renew, autoTurnedBack);
    }
}

// The number of positions already chosen tells which step is being aimed. With none it is the
// selected slot itself; with ShiftSkill {201, 202}, one position gives 201, two give 202, and
// three give null.
SkillSlotBase* CharObject::activeSkillState()
{
    SkillSlotBase* slot = activeSkillIndex >= 0 ? GetOwnSkill(activeSkillIndex) : nullptr;
    if (!slot || activeSkillPosList.empty()) {
        return slot;
    }
    const SkillGameData* row = slot->skillData();
    const std::size_t chosen = activeSkillPosList.size();
    if (!row || row->ShiftSkill.size() < chosen) {
        return nullptr;
    }
    return GetSkillState(row->ShiftSkill[chosen - 1]);
}

// Finds the cell that the next step is aimed from. A chained skill may move the unit before a
// later step, so the chosen steps are searched from the latest back to the first for one flagged
// FLAG_AFTERMOVE, and the last cell picked for it is used. Without such a step, the unit's present
// cell is the answer.
MapVector CharObject::activeChessPos()
{
    SkillSlotBase* slot = activeSkillIndex >= 0 ? GetOwnSkill(activeSkillIndex) : nullptr;
    const SkillGameData* row = slot ? slot->skillData() : nullptr;
    if (!row) {
        return chessPosition;
    }
    // Position c - 1 belongs to ShiftSkill[c - 1]. With two positions and only the first step
    // flagged, c = 2 is passed over and c = 1 supplies the cell. Counting down to 1 keeps the
    // unsigned index from wrapping.
    for (std::size_t c = activeSkillPosList.size(); c >= 1 && row->ShiftSkill.size() >= c; --c) {
        SkillSlotBase* step = GetSkillState(row->ShiftSkill[c - 1]);
        if (!step) {
            break;
        }
        if (step->skillData() && step->skillData()->IsSkillType(SkillGameData::FLAG_AFTERMOVE) &&
            !activeSkillPosList[c - 1].empty()) {
            return activeSkillPosList[c - 1].back();
        }
    }
    return chessPosition;
}

void CharObject::PreUseSkillByID(int skillID)
{
    for (int index = 0; index < 6; ++index) {
        SkillSlotBase* slot = GetOwnSkill(index);
        if (slot && slot->skillID() == skillID) {
            PreUseSkillByIndex(index);
            return;
        }
    }
}

// Starts aiming from a clean state: ranges drawn for an earlier skill and any move in progress are
// dropped before the new index is stored. A refused skill returns before this, so the current aim
// stays as it was.
void CharObject::PreUseSkillByIndex(int skillIdx)
{
    SkillSlotBase* slot = GetOwnSkill(skillIdx);
    if (!slot || !slot->CanUseSkill() || isDead()) {
        return;
    }
    ClearSkillUseRange();
    ClearSkillFireRange();
    CancelMove();
    activeSkillIndex = skillIdx;
    activeSkillPosList.clear();
    // These kinds of range need no choice of cell, so the position is passed on at once. For other
    // kinds the position list stays empty until PreUseSkill2 is called with a cell.
    switch (slot->skillData()->UseRange) {
    case GRID_TYPE::LASTCASTER_POS:
        PreUseSkill2(slot->lastCasterPos);
        break;
    case GRID_TYPE::LASTTARGET_POS:
        PreUseSkill2(slot->lastTargetPos);
        break;
    case GRID_TYPE::SELF:
    case GRID_TYPE::NONE:
        // The position list has just been emptied, so this is the unit's own cell.
        PreUseSkill2(activeChessPos());
        break;
    default:
        break;
    }
    skillRangeDirty = true;
}

// Takes one chosen cell for the selected skill. It becomes the next link of a chained skill, or a
// cell to preview the fire range on, or the final position of a request that is sent straight
// away.
void CharObject::PreUseSkill2(MapVector pos)
{
    SkillSlotBase* slot = activeSkillIndex >= 0 ? GetOwnSkill(activeSkillIndex) : nullptr;
    if (!slot || !slot->CanUseSkill()) {
        return;
    }
    const SkillGameData& row = *slot->skillData();
    // With two entries in ShiftSkill, the first two cells are stored as steps, and the third call
    // finds the chain full and takes the other branch.
    const bool multi = row.IsSkillType(SkillGameData::FLAG_MULTISTEPS_NEW) &&
                       activeSkillPosList.size() < row.ShiftSkill.size();
    if (multi) {
        activeSkillPosList.push_back({pos});
        checkSkill.clear();
        // Read after the push, so this is the step that the new position leads to, not the one
        // just aimed.
        const SkillSlotBase* step = activeSkillState();
        if (step && step->skillData() && step->skillData()->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
            // The path of a displacing step is drawn from the cell it starts on.
            checkSkill.push_back(activeChessPos());
        }
    } else {
        const BattleSceneServices* scene = BattleSceneServices::Instance();
        const bool fastSkill = scene && scene->UseFastSkill();
        const bool tutorial = scene && scene->IsTutorialMatch();
        // A displacing skill is previewed even in fast or tutorial play; other skills skip the
        // preview there.
        if ((!fastSkill && !tutorial) || row.IsSkillType(SkillGameData::FLAG_DISPLACE)) {
            checkSkill = {pos};
        } else {
            // The position must be stored before the request, which sends this list and then
            // empties it through CancelUseSkill.
            activeSkillPosList.push_back({pos});
            RequestSkill();
        }
    }
    skillRangeDirty = true;
}

void CharObject::ShowSkillRange(bool isShowSkillRange, int skillIdx)
{
    if (!isShowSkillRange) {
        CancelUseSkill(true);
        return;
    }
    activeSkillIndex = skillIdx;
    UpdateSkillRange(true);
}

// Redraws the selected skill's ranges from activeSkillIndex, activeSkillPosList and checkSkill. A
// state that cannot be aimed, such as an unusable slot or more positions than chained steps,
// cancels the selection instead of leaving old cells on the map.
void CharObject::UpdateSkillRange(bool updateUseRange)
{
    SkillSlotBase* slot = activeSkillIndex >= 0 ? GetOwnSkill(activeSkillIndex) : nullptr;
    if (!slot || !slot->CanUseSkill()) {
        CancelUseSkill(true);
        return;
    }
    SkillSlotBase* step = slot;
    const std::size_t chosen = activeSkillPosList.size();
    if (chosen > 0) {
        const SkillGameData& row = *slot->skillData();
        if (!row.IsSkillType(SkillGameData::FLAG_MULTISTEPS_NEW) || row.ShiftSkill.size() < chosen) {
            CancelUseSkill(true);
            return;
        }
        step = GetSkillState(row.ShiftSkill[chosen - 1]);
        if (!step) {
            // A chained step without a row cannot be aimed.
            CancelUseSkill(true);
            return;
        }
    }
    if (updateUseRange) {
        ShowMoveRange(false);
        // skillSlots_ needs no null check here, since GetOwnSkill returns a slot only when it
        // exists.
        skillSlots_->ShowSkillUseRange(*step, activeChessPos(), chosen > 0);
        if (isMyPlayerControl() && step->skillData()) {
            if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
                screens->SetSkillTip(step->skillData()->Tip, false);
            }
        }
    }
    // checkSkill holds the cells to preview. When it is empty, the fire range of an earlier
    // preview has to be wiped.
    if (!checkSkill.empty()) {
        skillSlots_->ShowSkillFireRange(*step, checkSkill);
    } else {
        ClearSkillFireRange();
    }
}

// Returns whether a skill was selected. With resetSkill the selection is given up and the move and
// attack ranges are marked for redrawing; without it the index stays and only the skill range is
// marked. Both ways empty the chosen positions.
bool CharObject::CancelUseSkill(bool resetSkill)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    // Comes before the early return, so the scene is told even when no skill was selected.
    if (scene && isMyPlayerControl() && focusThis) {
        scene->UpdateCurrentPlayer(this);
    }
    if (activeSkillIndex < 0) {
        return false;
    }
    if (resetSkill) {
        activeSkillIndex = -1;
        moveRangeDirty = true;
        attackRangeDirty = true;
    } else {
        skillRangeDirty = true;
    }
    ClearSkillUseRange();
    ClearSkillFireRange();
    return true;
}

// Sends the selected skill with the positions gathered so far. A computer-controlled unit hands
// its request directly to ReceiveSkillResponse, while other units go through SendSkillRequest.
void CharObject::RequestSkill()
{
    SkillSlotBase* slot = activeSkillIndex >= 0 ? GetOwnSkill(activeSkillIndex) : nullptr;
    if (!slot || !slot->CanUseSkill()) {
        return;
    }
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (isAIControl) {
            scene->ReceiveSkillResponse(objID, slot->skillID(), activeSkillPosList);
        } else {
            scene->SendSkillRequest(objID, slot->skillID(), activeSkillPosList);
        }
    }
    // Must follow the send, because it empties activeSkillPosList. Passing false keeps the skill
    // selected.
    CancelUseSkill(false);
}

void CharObject::RequestSkill(int skillID, MapVector pos)
{
    RequestSkill(skillID, SkillPosList{{pos}});
}

// All the cells form a single position entry, as for one step with several cells, not one entry
// per cell.
void CharObject::RequestSkill(int skillID, const std::vector<MapVector>& poss)
{
    RequestSkill(skillID, SkillPosList{poss});
}

// Works from the id given, not from the selected slot, and refuses an id that is in none of the
// six own slots. Any skill being aimed is then deselected.
void CharObject::RequestSkill(int skillID, const SkillPosList& poss)
{
    if (!CheckOwnSkillCost(skillID)) {
        return;
    }
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (isAIControl) {
            scene->ReceiveSkillResponse(objID, skillID, poss);
        } else {
            scene->SendSkillRequest(objID, skillID, poss);
        }
    }
    CancelUseSkill(true);
}

bool CharObject::CheckOwnSkillCost(int skillID) const
{
    const SkillSlotBase* slot = GetOwnSkillState(skillID);
    return slot && slot->CanUseSkill();
}

// Drops the aiming state along with the drawn cells, so callers that still need the chosen
// positions must read them first.
void CharObject::ClearSkillUseRange()
{
    checkSkill.clear();
    activeSkillPosList.clear();
    mapSkillRange.clear();
    mapSkillUseRange.clear();
    Map& map = Map::Instance();
    for (GridType type : {GridType::B, GridType::BFlash, GridType::MultiStep, GridType::MultiStepFlash}) {
        map.CleanGridAdvanced(type);
    }
    map.CleanTransModel(0);
}

// Touches only the map and leaves checkSkill and the positions alone, which lets UpdateSkillRange
// wipe a preview without losing the aim.
void CharObject::ClearSkillFireRange()
{
    Map& map = Map::Instance();
    for (GridType type :
         {GridType::Skull, GridType::FriendRange, GridType::RFlash, GridType::ZoomRed, GridType::ZoomBlue}) {
        map.CleanGridAdvanced(type);
    }
    map.CleanDragGrid();
    map.CleanTransModel(1);
}

void CharObject::DoClearSkillUseRangeFunc()
{
    ClearSkillUseRange();
    ClearSkillFireRange();
}

void CharObject::ClearAttackTable()
{
    AttackTableNoMove = CellTable{};
    AttackTable = CellTable{};
}

// Rebuilds both tables from zero: AttackTableNoMove for the cell the unit stands on, AttackTable
// for the cells it can move to. Hero skills are weighted by how much of their total cost the mana
// covers. The team's table is rebuilt last, after this unit's own are filled.
void CharObject::CacuAttackTable()
{
    ClearAttackTable();
    double moveShare = 0.0;
    double stayShare = 0.0;
    const int manaLimit = WrapAdd(stats_.maxMana, stats_.turnMana);
    if (stats_.maxMana >= 1) {
        double total = 0.0;
        for (int k = 0; k < 3; ++k) {
            const SkillSlotBase* slot = GetHeroSkill(k);
            if (IsUsableHeroSkill(slot, manaLimit)) {
                total += static_cast<double>(slot->skillData()->MaxUse) * slot->skillData()->NeedMp;
            }
        }
        if (total > 0.0) {
            // Raising the total to at least maxMana keeps moveShare from passing 1. With maxMana
            // 6, mana 3 and skills costing 12 in all, the shares are 0.5 and 0.25; with a total
            // cost of 2 they are 1 and 0.5.
            total = std::max(total, static_cast<double>(stats_.maxMana.Plain()));
            moveShare = stats_.maxMana / total;
            stayShare = stats_.mana / total;
        }
    }
    // Without a factory this stays empty, and AttackTable then stays at zero.
    std::vector<MapNode> reach;
    if (chessFactory_) {
        reach = chessFactory_->FindMovePosition(*this, stats_.moveSpeed);
    }
    AddSkillsToAttackTables(reach, moveShare, stayShare);
    const int teamID = ownTeamID();
    if (BattleTeam* team = BattleGlobal::Instance().GetBattleTeam(teamID); team && chessFactory_) {
        team->CacuAttackTable(chessFactory_->CharList());
    }
}

void CharObject::AddSkillsToAttackTables(const std::vector<MapNode>& reach, double moveShare, double stayShare)
{
    CellTable scratch{};
    // ai_AddSkillList from every cell the unit may stop on, the row's value
    // worked out once, at the first cell from which the row hits anything.
    auto fromReach = [&](const SkillGameData& row, double c) {
        if (!skillSlots_) {
            return;
        }
        // The outer optional says whether the value was worked out, the inner one whether the row
        // has any. A broken chain is thus looked up once, not again for each cell.
        std::optional<std::optional<int>> value;
        for (const MapNode& node : reach) {
            if (node.isPassOnly) {
                continue;
            }
            const CharSkillSlots::HitCells cells = skillSlots_->SkillHitCells(row, node.position);
            if (!cells.any) {
                continue;
            }
            if (!value) {
                value = TableValue(*this, row, c);
            }
            if (*value) {
                SetCells(scratch, cells, **value);
            }
        }
    };
    if (const SkillSlotBase* attack = GetAttackSkill(); attack && attack->skillData()) {
        const SkillGameData& row = *attack->skillData();
        const int remain = stats_.remainAttackTime;
        if (remain > 0) {
            ai_AddSkillList(row, chessPosition, scratch, 1.0);
            AddScaled(AttackTableNoMove, scratch, remain);
        }
        fromReach(row, 1.0);
        // The larger count is used: with attackTime 2 and no attacks left, this table still gets
        // two attacks while AttackTableNoMove gets none.
        AddScaled(AttackTable, scratch, std::max(stats_.attackTime.Plain(), remain));
    }
    const int manaLimit = WrapAdd(stats_.maxMana, stats_.turnMana);
    for (int k = 0; k < 3; ++k) {
        const SkillSlotBase* slot = GetHeroSkill(k);
        if (!IsUsableHeroSkill(slot, manaLimit)) {
            continue;
        }
        // The standing table uses the share from current mana, the moving table the share from
        // maximum mana.
        ai_AddSkillList(*slot->skillData(), chessPosition, scratch, stayShare);
        AddScaled(AttackTableNoMove, scratch, 1);
        fromReach(*slot->skillData(), moveShare);
        AddScaled(AttackTable, scratch, 1);
    }
    for (int k = 0; k < 2; ++k) {
        const SkillSlotBase* slot = GetSummonerSkill(k);
        if (!slot || !slot->skillData() || !slot->CanUseSkill()) {
            continue;
        }
        ai_AddSkillList(*slot->skillData(), chessPosition, scratch, 1.0);
        AddScaled(AttackTableNoMove, scratch, 1);
        fromReach(*slot->skillData(), moveShare);
        AddScaled(AttackTable, scratch, 1);
    }
}

// Overwrites the hit cells of the table with the row's value, and leaves the table as it is when
// nothing is hit or the row has no value. Hits are checked first, which spares the damage
// calculation when there are none.
void CharObject::ai_AddSkillList(const SkillGameData& skillData, MapVector pos, CellTable& table, double c)
{
    if (!skillSlots_) {
        return;
    }
    const CharSkillSlots::HitCells cells = skillSlots_->SkillHitCells(skillData, pos);
    if (!cells.any) {
        return;
    }
    if (const std::optional<int> value = TableValue(*this, skillData, c)) {
        SetCells(table, cells, *value);
    }
}

} // namespace game
