/*
 * Builds the hero and skin records and keeps the player's state in them next to values copied from
 * the tables. Init creates the records and discards the former ones; Reload refreshes the row
 * values in place, and Clear resets player state. A hero and the manager share the same skin
 * objects, so ownership set through the manager shows in the hero's own list. GetItem relies on
 * the heroes being in id order, which Init provides. AutoEquip waits until the login's data is in,
 * then goes through the heroes.
 */
#include "player/equip/ManagerHero.h"

#include "core/Log.h"
#include "core/SyncValueSystem.h"
#include "design/GameData.h"
#include "design/HeroDataPacket.h"
#include "design/SkinDataPacket.h"
#include "player/commerce/ManagerShop.h"
#include "player/profile/PlayerGlobal.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace game {

// `indexInHero` starts at minus the id, so a skin without a row isn't taken for place 0 and
// counted as owned. Clear comes after Reload because it derives ownership from the place just
// read.
SingleSkin::SingleSkin(SingleHero* hero, std::int32_t id) : _id(id), _hero(hero), indexInHero(-id)
{
    Reload();
    Clear();
}

void SingleSkin::Reload()
{
    const SkinGameData* row = GameData::Instance().GetSkinData(_id);
    if (!row)
        return;
    _heroID = row->HeroID;
    _monID = row->MonsterID;
    _name = std::string(row->SkinName);
    _icon = row->Icon;
    _selectIcon = row->SelectIcon;
    // Without the hero test, a skin of no hero with place 0 would count as owned.
    indexInHero = row->IndexInHero < 0 || row->HeroID == 0 ? -row->id : row->IndexInHero;
}

SingleHero::SingleHero(std::int32_t id) : _id(id)
{
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    if (!skins)
        return;
    // Empty places are skipped, so a position in `_skinList` can be lower than the skin's place:
    // places 0, 1 and 3 land at 0, 1 and 2.
    for (int place = 0; place < SkinGameData::SKIN_MAXNUM; ++place)
        if (const SkinGameData* row = skins->GetHeroSkin(id, place))
            _skinList.push_back(std::make_shared<SingleSkin>(this, row->id));
}

std::string SingleHero::Name() const
{
    if (!_skinList.empty())
        return _skinList.front()->name();
    if (const HeroGameData* row = GameData::Instance().GetHeroData(_id))
        return std::string(row->LocalTitle);
    return "no data " + std::to_string(_id);
}

void SingleHero::Reload()
{
    const HeroGameData* row = GameData::Instance().GetHeroData(_id);
    if (!row)
        return;
    Title = std::string(row->LocalTitle);
    OperationDifficulty = std::string(row->OperationDifficulty);
    Story = std::string(row->Story);
    Health = row->Health;
    AbilityPower = row->AbilityPower;
    AttackPower = row->AttackPower;
    Sort = row->Sort;
    TypeFlag = static_cast<std::uint32_t>(row->HeroType);
    EquipCase = row->EquipCase[0];
}

void SingleHero::Clear()
{
    UseSkinIndex = 0;
    isBought = false;
    isFreeUse = HERO_FREE_STATE_NONE;
    // Lets the next Load read the stored record again, even without `force`.
    _isLoaded = false;
    _isNeedAutoEquip = false;
    _weaponPage.clear();
    _runePage.clear();
    _summonSkill = {};
}

void SingleHero::SetWeaponPageCount(std::int32_t n)
{
    n = std::max(n, 0);
    const auto count = static_cast<std::int32_t>(_weaponPage.size());
    if (n < count)
        _weaponPage.erase(_weaponPage.begin() + n, _weaponPage.end());
    // Page numbers start at 1 while indexes start at 0: going from 2 to 4 pages appends numbers 3
    // and 4. Appending can move the existing pages, so pointers from GetWeaponPage must not be
    // kept across this call.
    for (std::int32_t page = count + 1; page <= n; ++page)
        _weaponPage.emplace_back(page, _id);
}

void SingleHero::RunePageCount(std::int32_t n)
{
    n = std::max(n, 0);
    const auto count = static_cast<std::int32_t>(_runePage.size());
    if (n < count)
        _runePage.erase(_runePage.begin() + n, _runePage.end());
    for (std::int32_t page = count + 1; page <= n; ++page)
        _runePage.emplace_back(page, _id);
}

SingleEquipWeapon* SingleHero::GetWeaponPage(std::int32_t index)
{
    return index >= 0 && index < GetWeaponPageCount() ? &_weaponPage[static_cast<std::size_t>(index)] : nullptr;
}

const SingleEquipWeapon* SingleHero::GetWeaponPage(std::int32_t index) const
{
    return const_cast<SingleHero*>(this)->GetWeaponPage(index);
}

SingleEquipRune* SingleHero::GetRunePage(std::int32_t index)
{
    return index >= 0 && index < RunePageCount() ? &_runePage[static_cast<std::size_t>(index)] : nullptr;
}

const SingleEquipRune* SingleHero::GetRunePage(std::int32_t index) const
{
    return const_cast<SingleHero*>(this)->GetRunePage(index);
}

void SingleHero::SetSummonSkill(std::int32_t index, std::int32_t skillID)
{
    if (index == 0 || index == 1)
        _summonSkill[static_cast<std::size_t>(index)] = skillID;
}

std::int32_t SingleHero::GetSummonSkill(std::int32_t index) const
{
    return index == 0 || index == 1 ? _summonSkill[static_cast<std::size_t>(index)] : 0;
}

std::int32_t SingleHero::GetSellGoldPrice() const
{
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByHero(_id);
    return item ? item->nGoldPrice() : -1;
}

std::int32_t SingleHero::GetSellMoneyPrice() const
{
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByHero(_id);
    return item ? item->nMoneyPrice() : -1;
}

bool SingleHero::IsMatch(std::span<const std::string> terms) const
{
    // No terms, or only empty ones, match every hero; the comparison is case-sensitive.
    const std::string name = Name();
    return std::all_of(terms.begin(), terms.end(),
                       [&](const std::string& term) { return term.empty() || name.find(term) != std::string::npos; });
}

ManagerHero& ManagerHero::Instance()
{
    static ManagerHero instance;
    return instance;
}

// The hero list is still empty here, so Reload runs Init.
ManagerHero::ManagerHero() { Reload(); }

namespace {

// Sorted so that Reload's comparison ignores row order and Init can build its list in id order. A
// missing table gives no ids.
template <class Table>
std::vector<std::int32_t> RowIds()
{
    std::vector<std::int32_t> ids;
    if (const Table* table = Table::Instance())
        for (const auto& row : table->DataList)
            ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Destroys the present heroes, so pointers from GetItem end here and the player's state has to be
// filled in again.
void ManagerHero::Init()
{
    _itemList.clear();
    _skinList.clear();
    _heroRows = RowIds<HeroDataPacket>();
    _skinRows = RowIds<SkinDataPacket>();
    for (std::int32_t id : _heroRows) {
        // Equal ids are neighbours after the sort, so comparing with the last record is enough to
        // drop duplicates.
        if (id < 1 || (!_itemList.empty() && _itemList.back()->ID() == id))
            continue;
        auto& hero = _itemList.emplace_back(std::make_unique<SingleHero>(id));
        for (const auto& skin : hero->SkinList())
            _skinList.emplace(skin->ID(), skin);
    }
    const GameData& data = GameData::Instance();
    for (std::int32_t id : _skinRows) {
        const SkinGameData* row = data.GetSkinData(id);
        // Picks the skins the first pass leaves out: those of no hero or with a negative place.
        // Their Hero() is null.
        if (id < 1 || !row || (row->HeroID != 0 && row->IndexInHero >= 0) || _skinList.contains(id))
            continue;
        _skinList.emplace(id, std::make_shared<SingleSkin>(nullptr, id));
    }
}

void ManagerHero::Reload()
{
    // Rebuilding only on changed ids keeps the player's state and the hero pointers when just row
    // values differ.
    if (RowIds<HeroDataPacket>() != _heroRows || RowIds<SkinDataPacket>() != _skinRows || _itemList.empty())
        Init();
    for (auto& hero : _itemList)
        hero->Reload();
    for (auto& [id, skin] : _skinList)
        skin->Reload();
}

void ManagerHero::Clear()
{
    for (auto& hero : _itemList)
        hero->Clear();
    for (auto& [id, skin] : _skinList)
        skin->Clear();
}

SingleHero* ManagerHero::GetItem(std::int32_t id)
{
    // The search can stop at a larger id when the key is absent, hence the equality test after it.
    auto it = std::lower_bound(_itemList.begin(), _itemList.end(), id,
                               [](const std::unique_ptr<SingleHero>& hero, std::int32_t key) { return hero->ID() < key; });
    return it != _itemList.end() && (*it)->ID() == id ? it->get() : nullptr;
}

const SingleHero* ManagerHero::GetItem(std::int32_t id) const { return const_cast<ManagerHero*>(this)->GetItem(id); }

SingleSkin* ManagerHero::GetSkin(std::int32_t skinID)
{
    auto it = _skinList.find(skinID);
    return it != _skinList.end() ? it->second.get() : nullptr;
}

void ManagerHero::SetSkinBuy(const ServerBitArray& bits)
{
    for (auto& [id, skin] : _skinList)
        skin->isBought(bits.GetBit(id));
}

std::vector<SingleHero*> ManagerHero::GetSortHeros(std::int32_t excluded, bool isSortIsBuy, bool isShowComming)
{
    std::vector<SingleHero*> heroes;
    for (auto& hero : _itemList) {
        if (hero->ID() == excluded)
            continue;
        if (isShowComming ? hero->Sort > 0 : hero->Sort >= 1 && hero->Sort <= 49)
            heroes.push_back(hero.get());
    }
    // Equal keys keep id order: the list is in id order and the sorts are stable.
    if (isShowComming)
        std::stable_sort(heroes.begin(), heroes.end(), [](const SingleHero* a, const SingleHero* b) { return a->Sort < b->Sort; });
    if (!isSortIsBuy)
        return heroes;
    ManagerShop& shop = ManagerShop::Instance();
    struct Keyed {
        SingleHero* hero;
        bool onSale;
    };
    std::vector<Keyed> keyed;
    // The shop is asked once per hero here instead of in each comparison.
    for (SingleHero* hero : heroes)
        keyed.push_back({hero, shop.GetItemByHero(hero->ID()) != nullptr});
    // With `isShowComming` the ids, which are unique, settle every pair and the later keys aren't
    // reached. Otherwise heroes not bought come first, then fewer wins, then not on sale, then
    // lower Sort.
    std::stable_sort(keyed.begin(), keyed.end(), [isShowComming](const Keyed& a, const Keyed& b) {
        if (isShowComming && a.hero->ID() != b.hero->ID())
            return a.hero->ID() < b.hero->ID();
        if (a.hero->isBought != b.hero->isBought)
            return !a.hero->isBought;
        if (a.hero->wins != b.hero->wins)
            return a.hero->wins < b.hero->wins;
        if (a.onSale != b.onSale)
            return !a.onSale;
        return a.hero->Sort < b.hero->Sort;
    });
    // Dealt from the middle outwards: the first in the middle, the last ones
    // (bought, most wins) at the two ends.
    std::deque<SingleHero*> dealt;
    // Five heroes A to E in sorted order come out as D B A C E.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i % 2 == 1)
            dealt.push_front(keyed[i].hero);
        else
            dealt.push_back(keyed[i].hero);
    }
    return {dealt.begin(), dealt.end()};
}

std::vector<SingleHero*> ManagerHero::GetSortHerosByWins()
{
    std::vector<SingleHero*> heroes;
    for (auto& hero : _itemList)
        if (hero->isEnable())
            heroes.push_back(hero.get());
    std::stable_sort(heroes.begin(), heroes.end(), [](const SingleHero* a, const SingleHero* b) { return a->wins > b->wins; });
    return heroes;
}

void ManagerHero::CheckEquippedList()
{
    for (auto& hero : _itemList)
        for (std::int32_t page = 0; page < hero->GetWeaponPageCount(); ++page)
            hero->GetWeaponPage(page)->CheckEquippedList();
}

void ManagerHero::AutoEquip()
{
    // Does nothing until the login's data is complete, so it can be called after each message.
    // Later calls change little, since a hero's flag is down once its loadout is made.
    if (!PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::sEquip, 0))
        return;
    // Every new loadout is stored; the disk is written once for all of them.
    SyncValueSystem::SaveBatch batch;
    for (auto& hero : _itemList)
        hero->AutoEquip();
}

void ManagerHero::RuneSlotLimit(std::int32_t mask)
{
    // 0 becomes 505 and 9000 becomes 8191, while a mask in between passes unchanged.
    _runeSlotLimit = std::clamp(mask, RUNE_SLOT_BASE, RUNE_SLOT_ALL);
}

bool ManagerHero::CheckSlotLimit(std::int32_t slot) const
{
    // The range test comes first, as a shift by a negative count is undefined. With mask 505, slot
    // 3 shifts to 63, which is odd and so unlocked; slot 1 shifts to 252 and is locked.
    return slot >= 0 && slot < SingleEquipRune::SLOT_COUNT && ((static_cast<std::uint32_t>(_runeSlotLimit) >> slot) & 1u) != 0;
}

std::int32_t ManagerHero::GetSlotPrice(std::int32_t slot) const
{
    if (slot >= 0 && slot <= 2)
        return GameData::GetUseNumValue(55, 0);
    // The row is the number of slots unlocked beyond the base mask: 1017 - 505 = 512 has one bit
    // set, so row 1; the base mask alone gives row 0.
    const int row = _runeSlotLimit >= RUNE_SLOT_BASE + 1
                        ? std::popcount(static_cast<std::uint32_t>(_runeSlotLimit - RUNE_SLOT_BASE))
                        : 0;
    return GameData::GetUseNumValue(10, row);
}

} // namespace game
