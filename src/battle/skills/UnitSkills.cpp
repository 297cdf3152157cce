/*
 * Holds a unit's skill slots in two stores: an array for its own skills, by index, and a map by
 * skill id that fills on request. An object registers itself under its owner, which lets Of find
 * it from the unit alone. Turn events and reloads run over both stores, while skill changes are
 * made and reverted only in the array.
 */
#include "battle/skills/UnitSkills.h"

#include "battle/board/CharObject.h"

#include <map>

namespace game {
namespace {

std::map<const CharObject*, UnitSkills*>& Registered()
{
    static std::map<const CharObject*, UnitSkills*> registered;
    return registered;
}

} // namespace

UnitSkills::UnitSkills(CharObject* owner) : owner_(owner)
{
    // A second object for the same owner takes over the entry.
    Registered()[owner] = this;
}

UnitSkills::~UnitSkills()
{
    const auto found = Registered().find(owner_);
    // If a newer object has taken over the owner's entry, destroying the older one must leave it
    // in place.
    if (found != Registered().end() && found->second == this) {
        Registered().erase(found);
    }
}

UnitSkills* UnitSkills::Of(const CharObject& unit)
{
    const auto found = Registered().find(&unit);
    return found == Registered().end() ? nullptr : found->second;
}

// Array slots may be empty and are skipped; the map receives only loaded slots, so it needs no
// such test. f must not remove slots, as it runs inside the loops.
template <class F>
void UnitSkills::ForEachSlot(F&& f)
{
    for (auto& slot : slots_) {
        if (slot) {
            f(*slot);
        }
    }
    for (auto& [id, slot] : slotsByID_) {
        f(*slot);
    }
}

// Replacing a skill destroys the slot that was there, so pointers to it from earlier calls become
// invalid.
SkillSlot* UnitSkills::SetOwnSkill(int index, int skillID)
{
    if (index < 0 || index >= SlotCount) {
        return nullptr;
    }
    auto slot = std::make_unique<SkillSlot>(skillID, owner_);
    slot->indexInChar = index;
    slot->unitSkills = this;
    if (!slot->Reload()) {
        // A failed load empties the position, so the former skill does not stay behind.
        slots_[static_cast<std::size_t>(index)].reset();
        return nullptr;
    }
    slots_[static_cast<std::size_t>(index)] = std::move(slot);
    return slots_[static_cast<std::size_t>(index)].get();
}

SkillSlot* UnitSkills::GetOwnSkill(int index) const
{
    return index >= 0 && index < SlotCount ? slots_[static_cast<std::size_t>(index)].get() : nullptr;
}

// The first request creates the slot and later ones return the same object, so its state lasts
// between calls. A failed load is not stored, and the next request tries again. The array is not
// searched, so one of the unit's own skills asked for here gets a second, separate slot.
SkillSlot* UnitSkills::GetSkillState(int skillID)
{
    if (const auto found = slotsByID_.find(skillID); found != slotsByID_.end()) {
        return found->second.get();
    }
    auto slot = std::make_unique<SkillSlot>(skillID, owner_);
    slot->unitSkills = this;
    if (!slot->Reload()) {
        return nullptr;
    }
    return slotsByID_.emplace(skillID, std::move(slot)).first->second.get();
}

// If two positions hold the same skill, the lower index wins.
SkillSlot* UnitSkills::GetOwnSkillState(int skillID) const
{
    for (const auto& slot : slots_) {
        if (slot && slot->skillID() == skillID) {
            return slot.get();
        }
    }
    return nullptr;
}

// An index that is out of range or has no slot changes nothing. Otherwise the change is set before
// the reload, which covers both stores and not just this slot.
void UnitSkills::ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack)
{
    SkillSlot* slot = GetOwnSkill(index);
    if (!slot) {
        return;
    }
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

// Slots are told of every team's turn start, but changed skills turn back only when the owner's
// team starts.
void UnitSkills::OnTeamStartTurn(int teamID)
{
    ForEachSlot([](SkillSlot& slot) { slot.OnTurnStart(); });
    if (teamID != owner_->ownTeamID()) {
        return;
    }
    bool reverted = false;
    for (auto& slot : slots_) {
        // 0 counts as a change here; only a negative value means there is none.
        if (slot && slot->changeSkill() >= 0 && slot->IsAutoTurnedBack()) {
            slot->ResetChangeSkill();
            reverted = true;
        }
    }
    // Done once after the loop, however many slots turned back, and skipped when none did.
    if (reverted) {
        owner_->MarkUpdateCharAbility();
        ReloadAll();
    }
}

void UnitSkills::OnTeamEndTurn(int /*teamID*/)
{
    ForEachSlot([](SkillSlot& slot) { slot.OnTurnEnd(); });
}

} // namespace game
