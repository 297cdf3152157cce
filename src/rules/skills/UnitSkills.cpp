/*
 * Keeps a unit's skill slots and answers the board's questions about them. ReloadSkill fills the
 * indexed slots from the unit's monster row, and the turn hooks and ReloadAll reach every slot
 * through ForEachSlot. Range and target queries go to the action held by the slot passed in, and
 * the two Take methods prepare an action for use and charge its cost. SkillHitCells works apart
 * from the slots: it builds a temporary action from a skill row and keeps plain results in a table
 * per thread.
 */
#include "rules/skills/UnitSkills.h"

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillLogicRegistry.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/GameDefTypes.h"
#include "design/MonsterDataPacket.h"
#include "design/SkillDataPacket.h"

namespace game {

void UnitSkills::Install()
{
    CharSkillSlots::SetMaker([](CharObject& unit) { return std::make_unique<UnitSkills>(&unit); });
    ChessFactory::SetSkillCreator(
        [](int logicID, CharObject* owner) -> WyObjectActionPtr { return SkillLogicRegistry::Create(logicID, owner); });
}

UnitSkills::UnitSkills(CharObject* owner) : owner_(owner) {}

UnitSkills* UnitSkills::Of(const CharObject& unit)
{
    // A unit without slots and one whose slots are of another class both give null, since
    // dynamic_cast passes null through.
    return dynamic_cast<UnitSkills*>(unit.SkillSlots());
}

template <class F>
void UnitSkills::ForEachSlot(F&& f)
{
    // Without this set, a slot held both by the six and by a form's entry would be visited twice,
    // and its turn hooks would run twice in one turn.
    std::set<const SkillSlot*> visited;
    auto visit = [&](const SlotPtr& slot) {
        if (slot && visited.insert(slot.get()).second) {
            f(*slot);
        }
    };
    for (const SlotPtr& slot : slots_) {
        visit(slot);
    }
    for (const auto& [id, slot] : slotsByID_) {
        visit(slot);
    }
    for (const auto& [form, slots] : formSlots_) {
        for (const SlotPtr& slot : slots) {
            visit(slot);
        }
    }
}

UnitSkills::SlotPtr UnitSkills::MakeSlot(int skillID, int index)
{
    auto slot = std::make_shared<SkillSlot>(skillID, owner_);
    slot->indexInChar = index;
    slot->unitSkills = this;
    // A slot whose first Reload fails is dropped here, so no container ever receives one that did
    // not load.
    return slot->Reload() ? slot : nullptr;
}

SkillSlot* UnitSkills::SetOwnSkill(int index, int skillID)
{
    if (index < 0 || index >= SlotCount) {
        return nullptr;
    }
    // The old slot is let go even when the new one cannot be made, so a raw pointer taken earlier
    // from GetOwnSkill may be dead after this call.
    SlotPtr& slot = slots_[static_cast<std::size_t>(index)];
    slot = MakeSlot(skillID, index);
    return slot.get();
}

SkillSlot* UnitSkills::GetOwnSkill(int index) const
{
    return index >= 0 && index < SlotCount ? slots_[static_cast<std::size_t>(index)].get() : nullptr;
}

SkillSlot* UnitSkills::GetSkillState(int skillID)
{
    if (const auto found = slotsByID_.find(skillID); found != slotsByID_.end()) {
        return found->second.get();
    }
    // Index -1 marks a slot outside the six. A failure is not stored, so an id that cannot be
    // loaded is tried again on the next call.
    SlotPtr slot = MakeSlot(skillID, -1);
    if (!slot) {
        return nullptr;
    }
    return slotsByID_.emplace(skillID, std::move(slot)).first->second.get();
}

SkillSlot* UnitSkills::GetOwnSkillState(int skillID) const
{
    for (const auto& slot : slots_) {
        if (slot && slot->skillID() == skillID) {
            return slot.get();
        }
    }
    return nullptr;
}

const std::array<UnitSkills::SlotPtr, UnitSkills::HeroSlotCount>* UnitSkills::FormSlots(int formID) const
{
    const auto found = formSlots_.find(formID);
    return found == formSlots_.end() ? nullptr : &found->second;
}

// Hero slots, summoner slots and the attack slot follow different rules on a form change. Without
// a monster row for the current form nothing is touched at all.
void UnitSkills::ReloadSkill(bool changingForm)
{
    const int form = owner_->dataID();
    const MonsterGameData* row = GameData::Instance().GetMonsterData(form);
    if (!row) {
        return;
    }
    // A row may list fewer than three skills: with two entries, index 2 reads as 0 and counts as
    // no skill.
    auto entry = [](const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; };
    // Only a form change looks for kept slots; a plain reload behaves as if there were none.
    const auto cached = changingForm ? formSlots_.find(form) : formSlots_.end();
    for (std::size_t i = 0; i < HeroSlotCount; ++i) {
        SlotPtr& slot = slots_[i + 1];
        // Hero entry i lives in slot i + 1, so entries 0 to 2 fill slots 1 to 3. A plain reload
        // refreshes an occupied slot in place. On a form change the kept slot wins over making a
        // new one, and a place for which neither yields a slot keeps what it had.
        if (slot && !changingForm) {
            slot->Reload();
        } else if (cached != formSlots_.end()) {
            if (cached->second[i]) {
                slot = cached->second[i];
            }
        } else if (entry(row->Skill, i) > 0) {
            if (SlotPtr made = MakeSlot(entry(row->Skill, i), static_cast<int>(i) + 1)) {
                // The effect player loads a use's effect data by the row's
                // SkillEffect, so that is what is loaded ahead of time.
                if (const SkillGameData* skill = made->skillData()) {
                    SkillFx::PreloadAssets(skill->SkillEffect);
                }
                slot = std::move(made);
            }
        }
    }
    // Summoner skills come from the unit's equipment, not from the form's row, so a form change
    // only reloads them. Entries 0 and 1 go to slots 4 and 5.
    for (std::size_t j = 0; j < 2; ++j) {
        SlotPtr& slot = slots_[j + 4];
        const int summonerSkill = owner_->equipSkill[j];
        if (slot) {
            slot->Reload();
        } else if (summonerSkill > 0) {
            slot = MakeSlot(summonerSkill, static_cast<int>(j) + 4);
        }
    }
    SlotPtr& attack = slots_[0];
    // The attack is made anew on a form change, unlike the hero slots, which may come back from
    // the kept ones. If the row names no attack skill, an existing attack slot is reloaded
    // instead; if making the new one fails, the old one stays.
    if ((!attack || changingForm) && row->AttackSkill > 0) {
        if (SlotPtr made = MakeSlot(row->AttackSkill, 0)) {
            attack = std::move(made);
        }
    } else if (attack) {
        attack->Reload();
    }
    // Written once for each form and not replaced afterwards, so every later return to the form
    // gets the same slot objects.
    if (formSlots_.find(form) == formSlots_.end()) {
        std::array<SlotPtr, HeroSlotCount> kept;
        for (std::size_t k = 0; k < HeroSlotCount; ++k) {
            if (entry(row->Skill, k) > 0) {
                kept[k] = MakeSlot(entry(row->Skill, k), static_cast<int>(k) + 1);
            }
        }
        formSlots_.emplace(form, std::move(kept));
    }
}

void UnitSkills::ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack)
{
    SkillSlot* slot = GetOwnSkill(index);
    if (!slot) {
        return;
    }
    // The change has to be stored before the closing ReloadAll, so that the reload finds it in
    // place.
    slot->SetChangeSkillInfo(change, autoTurnedBack);
    if (renew) {
        slot->ClearCD();
    }
    owner_->MarkUpdateCharAbility();
    ReloadAll();
}

void UnitSkills::ReloadAll()
{
    ForEachSlot([](SkillSlot& slot) { slot.Reload(); });
}

void UnitSkills::OnTeamStartTurn(int teamID)
{
    // Each slot is told of every team's turn start; only the start of the owner's own team goes on
    // to undo temporary changes.
    ForEachSlot([](SkillSlot& slot) { slot.OnTurnStart(); });
    if (teamID != owner_->ownTeamID()) {
        return;
    }
    bool reverted = false;
    for (auto& slot : slots_) {
        // A change of 0 or more replaces the slot's own skill, and -1 means none. Only the six
        // indexed slots are checked here.
        if (slot && slot->changeSkill() >= 0 && slot->IsAutoTurnedBack()) {
            slot->ResetChangeSkill();
            reverted = true;
        }
    }
    // One reload after the loop serves all reverted slots, and is skipped when nothing changed.
    if (reverted) {
        owner_->MarkUpdateCharAbility();
        ReloadAll();
    }
}

void UnitSkills::OnTeamEndTurn(int /*teamID*/)
{
    ForEachSlot([](SkillSlot& slot) { slot.OnTurnEnd(); });
}

void UnitSkills::ShowSkillUseRange(SkillSlotBase& step, MapVector chessPos, bool changeColor)
{
    // The cast is unchecked: the step must be a SkillSlot, here and in the other methods that take
    // the base type.
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(step).actionData();
    if (!action) {
        // Both maps are emptied so that the cells of an earlier skill do not stay selectable.
        owner_->mapSkillRange.clear();
        owner_->mapSkillUseRange.clear();
        return;
    }
    SkillAction::UseRangeShown shown = action->ShowSkillUseRange(chessPos, changeColor);
    // The move range is overwritten only for a displacing skill; for others the owner keeps the
    // one it has.
    if (action->SkillData()->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
        owner_->mapMoveRange = std::move(shown.moveRange);
    }
    // Taps choose among the usable cells; the rest of the range only explains.
    owner_->mapSkillRange = std::move(shown.usable);
    owner_->mapSkillUseRange = std::move(shown.all);
}

void UnitSkills::ShowSkillFireRange(SkillSlotBase& step, const std::vector<MapVector>& cells)
{
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(step).actionData();
    // Cleared before the test, so a missing action or an empty cell list leaves no old hit cells
    // behind.
    shownFireRange_.clear();
    if (action && !cells.empty()) {
        // Seen from where the unit will act: the end of a move path being
        // drawn, else the cell the step acts from.
        const MapVector from = owner_->pathRecord.empty() ? owner_->activeChessPos() : owner_->pathRecord.back();
        shownFireRange_ = action->ShowSkillFireRange(from, cells);
    }
}

bool UnitSkills::HasCastRange(SkillSlotBase& step, MapVector from)
{
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(step).actionData();
    return action && !action->GetCastRange(from, false).empty();
}

bool UnitSkills::IsCastTarget(SkillSlotBase& step, const CharObject& target)
{
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(step).actionData();
    return action && action->IsCastTarget(target, false);
}

bool UnitSkills::IsInCastRange(SkillSlotBase& step, MapVector target)
{
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(step).actionData();
    return action && action->IsInCastRange(target);
}

void UnitSkills::ShowAttackUseRange(SkillSlotBase& step, MapVector from, bool changeColor)
{
    // The returned cells are dropped, so unlike ShowSkillUseRange this leaves the owner's range
    // maps as they were.
    if (const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(step).actionData()) {
        action->ShowSkillUseRange(from, changeColor);
    }
}

namespace {

// What decides the hit cells of a plain skill action (a class that keeps the
// base ranges): the row's class and range fields, the user's size and the
// cell used from. Tag ranges follow the battle's tags and are not kept.
struct HitKey {
    // Filled in the order KeyOf gives. Any further input that changes a plain action's ranges must
    // be added there and the size raised, or different skills would share one result.
    std::array<int, 11> fields{};
    friend bool operator==(const HitKey&, const HitKey&) = default;
};

struct HitKeyHash {
    std::size_t operator()(const HitKey& key) const
    {
        // Fields are mixed in one after another, so their order matters: x 2, y 5 normally hashes
        // differently from x 5, y 2. The cast to 32 unsigned bits keeps a negative field from
        // spreading its sign over the upper half.
        std::uint64_t hash = 14695981039346656037ull;
        for (int field : key.fields) {
            hash = (hash ^ static_cast<std::uint32_t>(field)) * 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
};

// The computer players ask for the same hit cells at every change of a unit:
// each thread works out those of plain actions once and keeps them for as
// long as the skill classes stay registered as they were.
struct KeptHitCells {
    std::uint64_t generation = 0;
    std::unordered_map<HitKey, CharSkillSlots::HitCells, HitKeyHash> cells;
};

KeptHitCells& Kept()
{
    // Each thread owns its table, so no lock is needed. The generation is compared on every
    // access, and a change empties the table before anyone reads from it.
    thread_local KeptHitCells kept;
    if (kept.generation != SkillLogicRegistry::Generation()) {
        kept.cells.clear();
        kept.generation = SkillLogicRegistry::Generation();
    }
    return kept;
}

std::optional<HitKey> KeyOf(const SkillGameData& row, int volume, MapVector pos)
{
    if (row.UseRange == GRID_TYPE::TAG_POS || row.FireRange == GRID_TYPE::TAG_POS) {
        return std::nullopt;
    }
    return HitKey{{row.SkillLogic, row.UseRange, row.Distance, row.MiniDistance, row.FireRange, row.DamageDistance,
                   row.DamageMiniDistance, row.RefFireRange, volume, pos.x, pos.y}};
}

} // namespace

// Joins the fire ranges of all targets the skill could pick from pos into one bit mask. Hits with
// hash codes 0 and 3 give 1 + 8 = 9, and a cell hit from several targets sets its bit only once.
CharSkillSlots::HitCells UnitSkills::SkillHitCells(const SkillGameData& skillData, MapVector pos)
{
    const std::optional<HitKey> key = KeyOf(skillData, owner_ ? owner_->volume : 1, pos);
    KeptHitCells& kept = Kept();
    if (key) {
        if (const auto found = kept.cells.find(*key); found != kept.cells.end()) {
            return found->second;
        }
    }
    // Taken before the action exists, so that a line logged by its creation or by either range
    // query shows up in the comparison at the end.
    const std::uint64_t linesBefore = Log::LinesWritten();
    HitCells cells;
    std::shared_ptr<SkillAction> action = SkillLogicRegistry::Create(skillData.SkillLogic, owner_);
    if (!action) {
        // This empty result is not stored, so a logic id without a class is looked up again each
        // time.
        return cells;
    }
    // Row and position must be set before the ranges are asked for.
    action->SetSkillData(&skillData);
    action->SetPos(pos);
    for (const MapNode& target : action->GetAttackRange(pos)) {
        for (const MapNode& hit : action->GetSkillFireRange(pos, target.position)) {
            // Set even for a hit at an invalid position, which gets no bit, so any can be true
            // while the mask is 0.
            cells.any = true;
            if (hit.position.isValid()) {
                // The one is widened to 64 bits before the shift, as a plain int could not reach
                // the higher cells. The hash code is the bit number and must stay below 64.
                cells.board |= std::uint64_t{1} << hit.position.GetHashCode();
            }
        }
    }
    // A class with ranges of its own may look at the board; ranges that
    // reported a fault report it again the next time.
    if (key && SkillLogicRegistry::KeepsBaseRanges(skillData.SkillLogic) && !action->slot &&
        action->indexInChar == -1 && Log::LinesWritten() == linesBefore) {
        kept.cells.emplace(*key, cells);
    }
    return cells;
}

std::shared_ptr<SkillAction> UnitSkills::UseTrigSkill(CharObject& unit, std::shared_ptr<SkillAction> action,
                                                      MapVector target, CharObject* trigTarget,
                                                      CharObject* shiftTarget)
{
    // A null action is handed back as it came, so callers can pass on the result of GetAction
    // unchecked.
    if (action) {
        action->SetActor(&unit);
        action->SetPos(target);
        action->SetTriggerTarget(trigTarget);
        action->SetShiftTarget(shiftTarget);
    }
    return action;
}

WyObjectActionPtr UnitSkills::TakeTriggerAction(SkillSlotBase& slot, CharObject& actor, MapVector target,
                                                CharObject* trigTarget, CharObject* shiftTarget)
{
    auto& own = static_cast<SkillSlot&>(slot);
    // The cost is charged before the action is fetched, and also when none comes back.
    own.DeductSkillCost();
    return UseTrigSkill(actor, own.GetAction(), target, trigTarget, shiftTarget);
}

WyObjectActionPtr UnitSkills::TakeAction(SkillSlotBase& slot, AttackType type, MapVector target)
{
    auto& own = static_cast<SkillSlot&>(slot);
    std::shared_ptr<SkillAction> action = own.GetAction(type);
    // Here nothing is charged when the slot has no action for this attack type.
    if (!action) {
        return nullptr;
    }
    action->SetPos(target);
    own.DeductSkillCost();
    return action;
}

bool UnitSkills::IsCastTarget(SkillSlotBase& slot, const CharObject& obj, bool isBuffTarget)
{
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(slot).actionData();
    return action && action->IsCastTarget(obj, isBuffTarget);
}

bool UnitSkills::IsCastPosition(SkillSlotBase& slot, MapVector pos)
{
    const std::shared_ptr<SkillAction>& action = static_cast<SkillSlot&>(slot).actionData();
    return action && action->IsCastPosition(pos);
}

} // namespace game
