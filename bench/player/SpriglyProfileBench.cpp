// The analytics profile of a long-played account: 200 bought heroes with 5
// weapon and 5 rune pages each, 2,000 owned weapons and runes, every page
// full. Goal: one build under 20 ms (it runs after each change of the
// player data, on the main loop).
#include "design/DesignBlock.h"
#include "design/HeroDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/RunesDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/core/Engine.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/platform/SpriglyProfile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace game {
namespace {

constexpr int HeroCount = 200;
constexpr int Pages = 5;
constexpr int WeaponCount = 1000;
constexpr int RuneCount = 1000;
// Weapon ids run from 10000 to 10999 and rune ids from 1 to 1000, so the two ranges do not
// overlap.
constexpr int FirstWeapon = 10000;
constexpr int FirstRune = 1;

// DataList is filled before Init, so Init runs on the complete rows, and Touch comes last. The
// rows are taken by value and moved on, so a caller that moves its vector in copies no row.
template <class Table, class Row>
void Install(std::vector<Row> rows)
{
    auto table = std::make_shared<Table>();
    table->DataList = std::move(rows);
    table->Init();
    table->Touch();
}

// Works in an order that matters: the design tables are installed, the managers reload, and only
// then are counts and pages set on the managers' entries. The row texts go into the caller's
// block, which outlives this call.
void BuildAccount(DesignBlock& texts)
{
    std::vector<WeaponGameData> weapons;
    for (int i = 0; i < WeaponCount; ++i) {
        WeaponGameData row;
        row.id = FirstWeapon + i;
        row.Rarity = 1 + i % 3;
        row.Name = texts.Store("Weapon");
        weapons.push_back(row);
    }
    Install<WeaponDataPacket>(std::move(weapons));
    std::vector<RunesGameData> runes;
    for (int i = 0; i < RuneCount; ++i) {
        RunesGameData row;
        row.id = FirstRune + i;
        row.Rarity = 1 + i % 3;
        row.Cost = 1;
        // The two bonuses alternate: rune 1 has vHp 10 and pHp 0, rune 2 has vHp 0 and pHp 2.
        row.vHp = i % 2 == 0 ? 10 : 0;
        row.pHp = i % 2 == 0 ? 0 : 2;
        row.Name = texts.Store("Rune");
        runes.push_back(row);
    }
    Install<RunesDataPacket>(std::move(runes));
    std::vector<HeroGameData> heroes;
    std::vector<SkinGameData> skins;
    std::vector<MonsterGameData> units;
    for (int i = 0; i < HeroCount; ++i) {
        HeroGameData hero;
        hero.id = 1 + i;
        hero.Sort = 1 + i;
        hero.LocalTitle = texts.Store("Hero");
        heroes.push_back(hero);
        // Hero, skin and unit are tied by id: hero 1 has skin 5000 with unit 9000, hero 200 has
        // skin 5199 with unit 9199.
        SkinGameData skin;
        skin.id = 5000 + i;
        skin.HeroID = hero.id;
        skin.MonsterID = 9000 + i;
        skin.SkinName = texts.Store("Skin");
        skins.push_back(skin);
        MonsterGameData unit;
        unit.id = 9000 + i;
        unit.Hp = 1000 + i;
        units.push_back(unit);
    }
    Install<HeroDataPacket>(std::move(heroes));
    Install<SkinDataPacket>(std::move(skins));
    Install<MonsterDataPacket>(std::move(units));
    ManagerWeapon::Instance().Reload();
    ManagerRune::Instance().Reload();
    ManagerHero::Instance().Reload();
    for (SingleWeapon& weapon : ManagerWeapon::Instance().GetItems())
        weapon.Count(3);
    for (int i = 0; i < RuneCount; ++i) {
        SingleRune owned(FirstRune + i);
        owned.Count = 3;
        ManagerRune::Instance().UpdateRuneItem(owned);
    }
    for (int h = 0; h < HeroCount; ++h) {
        // Ids 1 to 200 are those of the hero rows above, so this lookup relies on the Reload
        // before it.
        SingleHero& hero = *ManagerHero::Instance().GetItem(1 + h);
        hero.isBought = true;
        hero.SetWeaponPageCount(Pages);
        hero.RunePageCount(Pages);
        for (int p = 0; p < Pages; ++p) {
            std::vector<std::int32_t>& list = hero.GetWeaponPage(p)->EquipList;
            // The modulo keeps each id among the installed weapons: hero index 199, page 4, slot 0
            // gives 7363 + 44 = 7407, so weapon 10407.
            for (int slot = 0; slot < SingleEquipWeapon::MAX_SLOT; ++slot)
                list.push_back(FirstWeapon + (h * 37 + p * 11 + slot) % WeaponCount);
        }
    }
}

void BM_SpriglyProfileOfALargeAccount(benchmark::State& state)
{
    engine::Engine engine;
    DesignBlock texts;
    BuildAccount(texts);
    std::size_t size = 0;
    for (auto _ : state) {
        // The string is built and destroyed inside the iteration, so both count in the time.
        const std::string text = SpriglyProfile::Build(3);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    // The managers are singletons and the library may call this function several times, so they
    // are emptied here, while the engine and the texts still exist.
    ManagerHero::Instance().Clear();
    ManagerWeapon::Instance().Clear();
    ManagerRune::Instance().Clear();
}
BENCHMARK(BM_SpriglyProfileOfALargeAccount)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
