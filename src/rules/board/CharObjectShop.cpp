// The in-battle weapon shop of a hero and its runes.
#include <algorithm>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/RecordManager.h"
#include "rules/board/WeaponCatalog.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"

namespace game {

namespace {

// Must match the length of equipWeapon, which is copied below as an array of six.
constexpr int EquipSlots = 6;

// How a crafted weapon would find its components: equipment slots used up,
// shop slots bought, and what the shop slots cost.
struct CraftPlan {
    // Starts true, so a weapon with no components to look for counts as found.
    bool found = true;
    std::vector<int> equipmentUsed;
    std::vector<int> shopUsed;
    std::int64_t componentPrice = 0;
};

// PlanCraft compares components by this original ID, not by the ID in the slot. An ID without a
// record gives 0.
int BaseID(int weaponID)
{
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    return weapon ? weapon->GetOrignalID() : 0;
}

} // namespace

// Hands out a pointer into the unit itself, so BuyWeapon can mark the item as sold through it. An
// index outside the store gives null.
CharObject::BattleStoreItem* CharObject::StoreItem(int buyIndex)
{
    if (buyIndex == RentIndex) {
        return &rentWeapon;
    }
    if (buyIndex >= 0 && buyIndex < StoreSlots) {
        return &storeWeapon[static_cast<std::size_t>(buyIndex)];
    }
    return nullptr;
}

// Gives the lowest free slot, where 0 means empty, or -1 when all six are taken.
int CharObject::CanBuyEquipWeapon() const
{
    for (int i = 0; i < EquipSlots; ++i) {
        if (equipWeapon[static_cast<std::size_t>(i)] == 0) {
            return i;
        }
    }
    return -1;
}

int CharObject::GetEquipWeapon(int weaponID) const
{
    for (int i = 0; i < EquipSlots; ++i) {
        if (equipWeapon[static_cast<std::size_t>(i)] == weaponID) {
            return i;
        }
    }
    return -1;
}

void CharObject::AddWeaponBuff(int wID)
{
    if (const WeaponRecord* weapon = WeaponCatalog::Find(wID)) {
        for (int buffID : weapon->Buff) {
            if (buffID > 0) {
                AddBuff(buffID, this);
            }
        }
    }
}

// Only adds buffs. The former weapon's must be off already, which SetEquipWeapon sees to through
// RemoveEquipWeapon.
void CharObject::ReloadWeaponBuff(int index)
{
    if (index >= 0 && index < EquipSlots) {
        AddWeaponBuff(equipWeapon[static_cast<std::size_t>(index)]);
    }
}

// Returns false only for a position out of range. An empty slot counts as removed, so
// SetEquipWeapon can call this for free slots too.
bool CharObject::RemoveEquipWeapon(int pos)
{
    if (pos < 0 || pos >= EquipSlots) {
        return false;
    }
    const int weaponID = equipWeapon[static_cast<std::size_t>(pos)];
    if (weaponID == 0) {
        return true;
    }
    if (const WeaponRecord* weapon = WeaponCatalog::Find(weaponID)) {
        for (int buffID : weapon->Buff) {
            RemoveBuff(buffID, 1);
        }
    }
    equipWeapon[static_cast<std::size_t>(pos)] = 0;
    // Comes after the slot is emptied, so the update finds the weapon gone.
    DoUpdateCharAbility();
    return true;
}

// InsteadSkill names the skill index a weapon replaces. InsteadSpot, counted from 1, tells where
// the new skill stands in the monster row: a spot of 5 reads Skill[4]. The first equipped weapon
// with a usable spot wins, and one whose spot is out of range or holds no skill is passed over.
// With no match the given skillID comes back.
int CharObject::ReplaceWeaponSkill(int index, int skillID) const
{
    for (int weaponID : equipWeapon) {
        const WeaponRecord* weapon = weaponID != 0 ? WeaponCatalog::Find(weaponID) : nullptr;
        if (!weapon || weapon->InsteadSkill != index || weapon->InsteadSpot <= 0) {
            continue;
        }
        const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID());
        if (!row) {
            return skillID;
        }
        const auto spot = static_cast<std::size_t>(weapon->InsteadSpot - 1);
        if (spot < row->Skill.size() && row->Skill[spot] > 0) {
            return row->Skill[spot];
        }
    }
    return skillID;
}

// Returns the slot filled, or -1. A consumable only applies its buffs and takes no slot, so its -1
// is no failure; BuyWeapon tells the two apart by IsConsumable.
int CharObject::SetEquipWeapon(int weaponID, int pos)
{
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    if (weapon && weapon->IsConsumable) {
        AddWeaponBuff(weaponID);
        return -1;
    }
    if (pos == -1) {
        const int empty = CanBuyEquipWeapon();
        if (empty >= 0) {
            equipWeapon[static_cast<std::size_t>(empty)] = weaponID;
            ReloadWeaponBuff(empty);
            return empty;
        }
    }
    // When no slot was free, pos is still -1 here and is refused. A named slot is emptied first,
    // which takes the old weapon's buffs off before the new ones go on.
    if (!RemoveEquipWeapon(pos)) {
        return -1;
    }
    equipWeapon[static_cast<std::size_t>(pos)] = weaponID;
    ReloadWeaponBuff(pos);
    return pos;
}

bool CharObject::CheckWeaponMoney(int weaponID) const
{
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    return weapon && weapon->Price >= 1 && stats_.money >= weapon->Price;
}

// The slot equipIndex is left out because the new weapon would replace what it holds; with -1 all
// six slots count. The unique and skill checks below treat it the same way.
bool CharObject::CheckShoesEquip(int equipIndex) const
{
    for (int i = 0; i < EquipSlots; ++i) {
        const WeaponRecord* weapon = WeaponCatalog::Find(equipWeapon[static_cast<std::size_t>(i)]);
        if (i != equipIndex && weapon && weapon->IsShoes) {
            return false;
        }
    }
    return true;
}

bool CharObject::CheckUniqeEquip(int originID, int equipIndex) const
{
    for (int i = 0; i < EquipSlots; ++i) {
        const WeaponRecord* weapon = WeaponCatalog::Find(equipWeapon[static_cast<std::size_t>(i)]);
        if (i != equipIndex && weapon && weapon->GetOrignalID() == originID) {
            return false;
        }
    }
    return true;
}

bool CharObject::CheckInsteadSkill(int insteadIndex, int equipIndex) const
{
    for (int i = 0; i < EquipSlots; ++i) {
        const WeaponRecord* weapon = WeaponCatalog::Find(equipWeapon[static_cast<std::size_t>(i)]);
        if (i != equipIndex && weapon && weapon->InsteadSkill == insteadIndex) {
            return false;
        }
    }
    return true;
}

// An InsteadSkill below 1 means that the weapon replaces no skill, so the last check is skipped.
bool CharObject::CheckEquipable(int weaponID, int equipIndex) const
{
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    if (!weapon) {
        return false;
    }
    if (weapon->IsShoes && !CheckShoesEquip(equipIndex)) {
        return false;
    }
    if (weapon->IsUnique && !CheckUniqeEquip(weapon->GetOrignalID(), equipIndex)) {
        return false;
    }
    return weapon->InsteadSkill < 1 || CheckInsteadSkill(weapon->InsteadSkill, equipIndex);
}

namespace {

// Works on copies and zeroes an entry once used, so one weapon cannot serve as two components.
// Equipment is searched first and adds no cost. If component 11 is needed twice, with one equipped
// and one in the shop at 300, the plan uses one slot of each and componentPrice is 300.
CraftPlan PlanCraft(const WeaponRecord& weapon, const std::array<int, 6>& equipment,
                    const std::array<CharObject::BattleStoreItem, CharObject::StoreSlots>& store)
{
    CraftPlan plan;
    std::array<int, 6> e = equipment;
    std::array<int, CharObject::StoreSlots> s{};
    for (std::size_t j = 0; j < s.size(); ++j) {
        s[j] = store[j].isBuy ? 0 : store[j].weaponID;
    }
    for (int component : weapon.Units) {
        bool used = false;
        for (std::size_t i = 0; i < e.size() && !used; ++i) {
            if (e[i] != 0 && BaseID(e[i]) == component) {
                e[i] = 0;
                plan.equipmentUsed.push_back(static_cast<int>(i));
                used = true;
            }
        }
        for (std::size_t j = 0; j < s.size() && !used; ++j) {
            if (s[j] != 0 && BaseID(s[j]) == component) {
                const WeaponRecord* part = WeaponCatalog::Find(s[j]);
                plan.componentPrice += part ? part->Price : 0;
                s[j] = 0;
                plan.shopUsed.push_back(static_cast<int>(j));
                used = true;
            }
        }
        if (!used) {
            // The lists may hold part of a plan by now, so callers must look at found first.
            plan.found = false;
            return plan;
        }
    }
    return plan;
}

} // namespace

// Also true for a weapon that is not crafted. A weapon at 500 with a shop component at 300 needs
// 800.
bool CharObject::CheckCraftWeapon(int weaponID) const
{
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    if (!weapon || !weapon->IsCrafting()) {
        return true;
    }
    const CraftPlan plan = PlanCraft(*weapon, equipWeapon, storeWeapon);
    return plan.found && stats_.money >= weapon->Price + plan.componentPrice;
}

bool CharObject::CheckBuyWeapon(int weaponID, int equipIndex) const
{
    return CheckWeaponMoney(weaponID) && CheckEquipable(weaponID, equipIndex) && CheckCraftWeapon(weaponID);
}

// Changes the unit directly, unlike RequestBuyWeapon, which only sends the command. An empty
// result is a refusal.
CharObject::BuyWeaponResult CharObject::BuyWeapon(int weaponID, int buyIndex, int equipIndex)
{
    // Every check comes before anything is paid or marked, so that a refused
    // purchase changes nothing on any client.
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    if (!weapon || weapon->Price <= 0 || stats_.money < weapon->Price) {
        return {};
    }
    BattleStoreItem* item = hasStore ? StoreItem(buyIndex) : nullptr;
    if (item && (item->weaponID != weaponID || item->isBuy)) {
        return {};
    }
    CraftPlan plan;
    if (weapon->IsCrafting()) {
        plan = PlanCraft(*weapon, equipWeapon, storeWeapon);
        if (!plan.found || stats_.money < weapon->Price + plan.componentPrice) {
            return {};
        }
    }
    // Consumables take no slot, so the slot, shoes, unique and skill rules do not apply to them.
    if (!weapon->IsConsumable) {
        // The slot checks see the equipment as it will be once the
        // components are used up.
        const std::array<int, 6> before = equipWeapon;
        // The checks read the member itself, so it is changed for a moment and must be put back
        // before any return. With six slots full and two of them used as components, a free slot
        // is found.
        for (int used : plan.equipmentUsed) {
            equipWeapon[static_cast<std::size_t>(used)] = 0;
        }
        const bool equipable = CheckEquipable(weaponID, equipIndex);
        // A named slot may be occupied, since SetEquipWeapon replaces what it holds.
        const bool hasSlot = equipIndex == -1 ? CanBuyEquipWeapon() >= 0 : (equipIndex >= 0 && equipIndex < EquipSlots);
        equipWeapon = before;
        if (!equipable || !hasSlot) {
            return {};
        }
    }

    if (item) {
        item->isBuy = true;
        if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
            screens->MarkPanelDirty("Panel_battle_store");
        }
    }
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (BattleRecord* record = scene->recordManager().GetNewRecord(*this)) {
            record->hType = HistoryHType::BuyWeapon;
            record->param = weaponID;
        }
    }
    // Takes only the weapon's own price. Shop components are paid for one by one below, and
    // together this comes to the sum checked above.
    AddMoney(-weapon->Price, false);
    BuyWeaponList.push_back(weaponID);
    // Takes the components' buffs off as well, and must run before SetEquipWeapon looks for a free
    // slot.
    for (int used : plan.equipmentUsed) {
        RemoveEquipWeapon(used);
    }
    // A shop component goes straight into the new weapon: it is marked as sold and paid for, but
    // not equipped.
    for (int used : plan.shopUsed) {
        BattleStoreItem& component = storeWeapon[static_cast<std::size_t>(used)];
        component.isBuy = true;
        const WeaponRecord* part = WeaponCatalog::Find(component.weaponID);
        AddMoney(part ? -part->Price : 0, false);
    }
    const int slot = SetEquipWeapon(weaponID, equipIndex);
    // The purchase floats over the buyer where the local team sees it.
    if (!IsHiddenFromLocalTeam()) {
        if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
            screens->AddWeaponIcon(chessPosition, volume, weaponID);
        }
    }
    MarkUpdateCharAbility();
    if (weapon->IsConsumable) {
        return {BuyStatus::Consumed, -1};
    }
    return {BuyStatus::Equipped, slot};
}

namespace {

// The store's refusal messages (its UI strings).
enum StoreRefusal { NotEnoughMoney = 9, SecondShoes = 10, SecondUnique = 11, SameSkillReplaced = 12, NotOnSale = 13 };

void ShowRefusal(StoreRefusal message)
{
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->ShowConfirmBox(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_STORE, message));
    }
}

} // namespace

// Changes nothing on the unit, and true is SendBuyWeapon's answer, not a finished purchase. The
// first failing check picks the message, so a buyer short of money is told that before hearing of
// a second pair of shoes.
bool CharObject::RequestBuyWeapon(int weaponID, int buyIndex, int equipIndex)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene) {
        return false;
    }
    if (!hasStore || buyIndex < 0 || buyIndex > RentIndex) {
        ShowRefusal(NotOnSale);
        return false;
    }
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    // Fails for a null weapon too, so the code after it can use the pointer.
    if (!CheckWeaponMoney(weaponID)) {
        if (!weapon) {
            Log::Warn("unit {0}: weapon {1} has no record; nothing bought", objID, weaponID);
        }
        ShowRefusal(NotEnoughMoney);
        return false;
    }
    const BattleStoreItem* item = StoreItem(buyIndex);
    if (!item || item->weaponID != weaponID || item->isBuy) {
        ShowRefusal(NotOnSale);
        return false;
    }
    // The command carries the slot in one signed byte: only -1 (any free
    // slot) and the six slots mean anything to the echo.
    if (equipIndex < -1 || equipIndex >= static_cast<int>(equipWeapon.size())) {
        Log::Warn("unit {0}: equipment slot {1} does not exist; nothing bought", objID, equipIndex);
        return false;
    }
    if (weapon->IsShoes && !CheckShoesEquip(equipIndex)) {
        ShowRefusal(SecondShoes);
        return false;
    }
    if (weapon->IsUnique && !CheckUniqeEquip(weapon->GetOrignalID(), equipIndex)) {
        ShowRefusal(SecondUnique);
        return false;
    }
    if (weapon->InsteadSkill >= 1 && !CheckInsteadSkill(weapon->InsteadSkill, equipIndex)) {
        ShowRefusal(SameSkillReplaced);
        return false;
    }
    // The store shows such a weapon as not buyable already.
    if (weapon->IsCrafting() && !CheckCraftWeapon(weaponID)) {
        return false;
    }
    return scene->SendBuyWeapon(objID, weaponID, buyIndex, equipIndex);
}

bool CharObject::RequestThrowWeapon(int equipIndex)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene || equipIndex < 0 || equipIndex >= static_cast<int>(equipWeapon.size()) ||
        equipWeapon[static_cast<std::size_t>(equipIndex)] == 0) {
        return false;
    }
    return scene->SendThrowWeapon(objID, equipIndex);
}

// Returns a weapon ID, not a slot. A single slot without a weapon record makes the whole answer
// -1. Of equal prices the earlier slot wins: 300, 200, 200 gives the second.
int CharObject::GetCheapWeapon() const
{
    int cheapest = -1;
    int lowest = 0;
    for (int weaponID : equipWeapon) {
        const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
        if (!weapon) {
            return -1;
        }
        if (cheapest == -1 || weapon->Price < lowest) {
            cheapest = weaponID;
            lowest = weapon->Price;
        }
    }
    return cheapest;
}

// The row after the shop rows holds the rent weapon, and FindRecommendWeapon counts the same way.
// If the hero has no equip case, the old scores stay.
void CharObject::CalcEquipWeaponScore()
{
    const WeaponCatalog* catalog = WeaponCatalog::Instance();
    const std::optional<int> equipCase = catalog ? catalog->HeroEquipCase(heroID) : std::nullopt;
    if (!equipCase) {
        return;
    }
    for (int r = 0; r <= StoreSlots; ++r) {
        std::array<float, 4>& row = equipWeaponScore[static_cast<std::size_t>(r)];
        // Filled before the lookup, so a slot without scores keeps none from an earlier weapon.
        row.fill(NoScore);
        const int weaponID = r < StoreSlots ? storeWeapon[static_cast<std::size_t>(r)].weaponID : rentWeapon.weaponID;
        const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
        const std::optional<std::array<float, 4>> scores = weapon ? catalog->WeaponScores(weaponID, *equipCase)
                                                                  : std::nullopt;
        if (!scores) {
            continue;
        }
        row = *scores;
        // FindRecommendWeapon prefers lower scores, so the bonus sets a weapon back: 10 becomes 18
        // at rarity 1 and 14 at rarity 2. NoScore is left alone so that it can still be
        // recognised.
        const float bonus = weapon->Rarity == 1 ? 8.0f : weapon->Rarity == 2 ? 4.0f : 0.0f;
        for (std::size_t column = 0; column < 2; ++column) {
            if (row[column] != NoScore) {
                row[column] += bonus;
            }
        }
    }
}

// Returns a store index, StoreSlots for the rent weapon, or -1 if nothing can be bought. A unit
// below 30 percent of its hit points is judged by score column 1, then 3; others by rank and by
// columns 0, then 2.
int CharObject::FindRecommendWeapon() const
{
    struct Best {
        int index = -1;
        int rank = 0;
        int price = 0;
    } best;
    // A unit without maximum hit points is not counted as low.
    const bool low = stats_.maxHp > 0 && static_cast<float>(stats_.hp) / static_cast<float>(stats_.maxHp) < 0.3f;
    auto score = [this](int index, std::size_t column) {
        return equipWeaponScore[static_cast<std::size_t>(index)][column];
    };
    for (int i = 0; i <= StoreSlots; ++i) {
        const BattleStoreItem& item = i < StoreSlots ? storeWeapon[static_cast<std::size_t>(i)] : rentWeapon;
        const WeaponRecord* weapon = WeaponCatalog::Find(item.weaponID);
        if (item.isBuy || !weapon || !CheckBuyWeapon(item.weaponID, -1)) {
            continue;
        }
        if (low) {
            // The index test must come first, as score cannot be asked for index -1. On a full
            // tie, a later weapon takes over only if its rarity is above 0.
            const bool taken = best.index < 0 || score(i, 1) < score(best.index, 1) ||
                               (score(i, 1) == score(best.index, 1) &&
                                (score(i, 3) < score(best.index, 3) ||
                                 (score(i, 3) == score(best.index, 3) && weapon->Rarity > 0)));
            if (taken) {
                best = {i, 0, weapon->Price};
            }
            continue;
        }
        // A unique weapon of this very hero ranks 5, another unique 4, and the rest by rarity from
        // 0 to 3.
        const int rank = weapon->IsUnique ? (weapon->Hero != 0 && weapon->Hero == heroID ? 5 : 4)
                                          : std::clamp(weapon->Rarity, 0, 3);
        // With both scores tied, the dearer weapon is better.
        const bool better = best.index < 0 || score(i, 0) < score(best.index, 0) ||
                            (score(i, 0) == score(best.index, 0) &&
                             (score(i, 2) < score(best.index, 2) ||
                              (score(i, 2) == score(best.index, 2) && weapon->Price > best.price)));
        bool taken = false;
        // Rank beats score only for uniques, which other weapons cannot displace. Among the rest
        // rank is not compared: a rarity 1 weapon with score 1 replaces a rarity 3 one with score
        // 2.
        if (rank == 5) {
            taken = best.rank != 5 || better;
        } else if (rank == 4) {
            taken = best.rank < 4 || (best.rank == 4 && better);
        } else {
            taken = best.rank < 4 && better;
        }
        if (taken) {
            best = {i, rank, weapon->Price};
        }
    }
    return best.index;
}

// Tells of past purchases, not of what is worn: BuyWeapon lists consumables as well, and
// RemoveEquipWeapon leaves the list alone.
bool CharObject::CheckAlreadyBuy(int weaponID) const
{
    return std::find(BuyWeaponList.begin(), BuyWeaponList.end(), weaponID) != BuyWeaponList.end();
}

// With -1 the first empty place is filled. If all are taken, RemoveEquipRune refuses the -1 and
// nothing changes. A named place is overwritten.
bool CharObject::SetEquipRune(int runeID, int pos)
{
    if (pos == -1) {
        for (int& rune : equipRune) {
            if (rune == 0) {
                rune = runeID;
                return true;
            }
        }
    }
    if (!RemoveEquipRune(pos)) {
        return false;
    }
    equipRune[static_cast<std::size_t>(pos)] = runeID;
    return true;
}

// An empty place counts as removed, so false means only a position out of range.
bool CharObject::RemoveEquipRune(int pos)
{
    if (pos < 0 || pos >= static_cast<int>(equipRune.size())) {
        return false;
    }
    equipRune[static_cast<std::size_t>(pos)] = 0;
    return true;
}

} // namespace game
