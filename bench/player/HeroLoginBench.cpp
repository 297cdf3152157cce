// The login burst of the collection: the weapon (506), rune (505) and hero
// (118) messages of a large account, read from their bytes and applied to
// the player data, against reading alone. Goals: 2 ms applied when every
// hero has a stored loadout, 50 ms when all 60 take their first automatic one.
#include "core/ClientPrefs.h"
#include "core/ClientPrefsServices.h"
#include "core/SyncValueSystem.h"
#include "design/AutoRunesDataPacket.h"
#include "design/AutoWeaponDataPacket.h"
#include "design/DesignBlock.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/HeroDataPacket.h"
#include "design/RunesDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "net/NetByteReader.h"
#include "net/NetByteWriter.h"
#include "player/equip/EquipApply.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

// The tables and the messages are both built from these counts and first ids, so every id in the
// burst has a table row. Change them here only, or the two sides drift apart.
constexpr int WeaponCount = 1000;
constexpr int RuneCount = 500;
constexpr int HeroCount = 60;
constexpr int FirstWeapon = 10000;
constexpr int FirstRune = 1;
constexpr int FirstHero = 1;

// The block lives until the process ends, so whatever the rows keep of a stored name stays valid
// across all the benchmarks.
DesignBlock& Texts()
{
    static DesignBlock block;
    return block;
}

// Table has to be named at the call, while Row follows from the argument. The rows are moved in
// before Init runs, so Init sees the complete list.
template <class Table, class Row>
void Install(std::vector<Row> rows)
{
    auto table = std::make_shared<Table>();
    table->DataList = std::move(rows);
    table->Init();
    table->Touch();
}

// Tables the size of a long-played account's catalogue: weapons of three
// rarities giving health or attack, runes of health or attack, heroes with
// one skin each, and one loadout case that lists both stats.
void InstallTables()
{
    std::vector<WeaponGameData> weapons;
    // Weapon i = 5, for example, gets id 10005, rarity 3, price 105 and, being odd, 15 attack
    // damage; even ones get health instead.
    for (int i = 0; i < WeaponCount; ++i) {
        WeaponGameData row;
        row.id = FirstWeapon + i;
        row.Rarity = 1 + i % 3;
        row.Price = 100 + i;
        row.Name = Texts().Store("Weapon");
        (i % 2 == 0 ? row.vHp : row.vAttackDamage) = 10 + i % 7;
        weapons.push_back(row);
    }
    Install<WeaponDataPacket>(std::move(weapons));
    // No head weapons take part, but their table is still installed, with no rows.
    Install<HeadWeaponDataPacket>(std::vector<HeadWeaponGameData>{});
    std::vector<RunesGameData> runes;
    // Cost rises with rarity. Rune i = 8 gets id 9, rarity 3, cost 3 and, being even, 8 health.
    for (int i = 0; i < RuneCount; ++i) {
        RunesGameData row;
        row.id = FirstRune + i;
        row.Rarity = 1 + i % 3;
        row.Cost = 1 + i % 3;
        row.Name = Texts().Store("Rune");
        (i % 2 == 0 ? row.vHp : row.vAttackDamage) = 5 + i % 5;
        runes.push_back(row);
    }
    Install<RunesDataPacket>(std::move(runes));
    std::vector<HeroGameData> heroes;
    std::vector<SkinGameData> skins;
    for (int i = 0; i < HeroCount; ++i) {
        HeroGameData hero;
        hero.id = FirstHero + i;
        hero.Sort = 1 + i;
        // The same 1 is the id of the weapon case and the rune case installed below; keep the
        // three equal.
        hero.EquipCase.Elements()[0] = 1;
        hero.LocalTitle = Texts().Store("Hero");
        heroes.push_back(hero);
        SkinGameData skin;
        skin.id = 1000 + i;
        // Ties the skin to the hero made in the same pass: skin 1000 belongs to hero 1, skin 1059
        // to hero 60.
        skin.HeroID = hero.id;
        skin.IndexInHero = 0;
        skin.SkinName = Texts().Store("Skin");
        skins.push_back(skin);
    }
    Install<HeroDataPacket>(std::move(heroes));
    Install<SkinDataPacket>(std::move(skins));
    AutoWeaponGameData weaponCase;
    weaponCase.id = 1;
    weaponCase.AtkParameters.Elements()[0] = 3;
    weaponCase.AtkParameters.Elements()[1] = 1;
    weaponCase.DefParameters.Elements()[0] = 1;
    Install<AutoWeaponDataPacket>(std::vector<AutoWeaponGameData>{weaponCase});
    AutoRunesGameData runeCase;
    runeCase.id = 1;
    runeCase.Parameters.Elements()[0] = 1;
    runeCase.Parameters.Elements()[1] = 3;
    Install<AutoRunesDataPacket>(std::vector<AutoRunesGameData>{runeCase});
    // The managers reload last, once every table is in place, so none of them works from a table
    // that is still to come.
    ManagerWeapon::Instance().Reload();
    ManagerRune::Instance().Reload();
    ManagerHero::Instance().Reload();
}

// The messages' payloads after their ids, as the server sends them.
struct Burst {
    std::vector<std::uint8_t> weapons, runes, heroes;
};

// Writes the fields in exactly the order and widths that ReadCounts and ReadHeroes take them.
// Nothing in the bytes marks a field, so a change on one side alone shifts everything after it.
Burst MakeBurst()
{
    Burst burst;
    // Two 4-byte integers lead, then each entry takes 4 + 1 + 4 + 1 = 10 bytes: 10,008 for 1,000
    // weapons, within the 10,016 asked for.
    NetByteWriter weapons(16 + WeaponCount * 10);
    weapons.Append(std::int32_t{0});
    weapons.Append(std::int32_t{WeaponCount});
    for (int i = 0; i < WeaponCount; ++i) {
        weapons.Append(std::int32_t{FirstWeapon + i});
        // Zero means not removed, which is why the count and the lock follow; a removed entry
        // would end here.
        weapons.Append(std::uint8_t{0});
        weapons.Append(std::int32_t{2});
        weapons.Append(std::uint8_t{0});
    }
    burst.weapons = weapons.Bytes();
    NetByteWriter runes(16 + RuneCount * 10);
    runes.Append(std::int32_t{0});
    runes.Append(std::int32_t{RuneCount});
    for (int i = 0; i < RuneCount; ++i) {
        runes.Append(std::int32_t{FirstRune + i});
        runes.Append(std::uint8_t{0});
        runes.Append(std::int32_t{4});
        runes.Append(std::uint8_t{0});
    }
    burst.runes = runes.Bytes();
    // A hero entry with one weapon page takes 26 bytes, so 32 leaves room; each further page would
    // add one byte.
    NetByteWriter heroes(16 + HeroCount * 32);
    heroes.Append(std::int32_t{0});
    heroes.Append(std::int32_t{HeroCount});
    for (int i = 0; i < HeroCount; ++i) {
        heroes.Append(std::int32_t{FirstHero + i});
        heroes.Append(std::uint8_t{0});
        heroes.Append(std::uint8_t{1}); // bought
        heroes.Append(std::uint8_t{0}); // free use
        // This number tells the reader how many slot-limit bytes to expect, so raising it means
        // writing that many limits below.
        heroes.Append(std::uint8_t{1}); // weapon pages
        heroes.Append(std::uint8_t{1}); // rune pages
        heroes.Append(std::uint8_t{12}); // the page's slot limit
        // The rune slot mask: 8191 is 2^13 - 1, the lowest 13 bits set.
        heroes.Append(std::int32_t{8191});
        heroes.Append(std::int32_t{i});
        heroes.Append(std::int32_t{0});
        heroes.Append(std::int32_t{0});
    }
    burst.heroes = heroes.Bytes();
    return burst;
}

// The reader is given a pointer to the bytes, so keep the vector alive and unchanged while
// reading.
NetByteReader ReaderOf(const std::vector<std::uint8_t>& bytes)
{
    return NetByteReader(bytes.data(), 0, static_cast<int>(bytes.size()));
}

// Serves weapons and runes alike, since both use the same layout. The leading integer is read only
// to step past it. A removed entry carries no count or lock, so those members keep their defaults.
std::vector<PlayerApply::EquipCount> ReadCounts(const std::vector<std::uint8_t>& bytes)
{
    NetByteReader reader = ReaderOf(bytes);
    reader.ReadOr<std::int32_t>();
    const auto count = reader.ReadOr<std::int32_t>();
    std::vector<PlayerApply::EquipCount> entries;
    // A negative count would become a huge size when cast, so it is raised to 0 here; the loop
    // below then runs no pass either.
    entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        PlayerApply::EquipCount entry;
        entry.id = reader.ReadOr<std::int32_t>();
        entry.removed = reader.ReadOr<std::uint8_t>() != 0;
        if (!entry.removed) {
            entry.count = reader.ReadOr<std::int32_t>();
            entry.lock = reader.ReadOr<std::uint8_t>() == 1;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<PlayerApply::HeroEntry> ReadHeroes(const std::vector<std::uint8_t>& bytes)
{
    NetByteReader reader = ReaderOf(bytes);
    reader.ReadOr<std::int32_t>();
    const auto count = reader.ReadOr<std::int32_t>();
    // The entries exist before they are read and are filled in place; a count of zero or less
    // gives an empty list.
    std::vector<PlayerApply::HeroEntry> entries(static_cast<std::size_t>(std::max(count, 0)));
    for (PlayerApply::HeroEntry& entry : entries) {
        entry.id = reader.ReadOr<std::int32_t>();
        entry.removed = reader.ReadOr<std::uint8_t>() != 0;
        if (entry.removed)
            continue;
        entry.bought = reader.ReadOr<std::uint8_t>() > 0;
        entry.freeUse = reader.ReadOr<std::uint8_t>();
        entry.weaponPages = reader.ReadOr<std::uint8_t>();
        entry.runePages = reader.ReadOr<std::uint8_t>();
        // The number of limits comes from the message itself, so the list is sized first and then
        // one byte is read into each element.
        entry.slotLimits.resize(static_cast<std::size_t>(entry.weaponPages));
        for (std::uint8_t& limit : entry.slotLimits)
            limit = reader.ReadOr<std::uint8_t>();
        entry.runeSlotMask = reader.ReadOr<std::int32_t>();
        entry.wins = reader.ReadOr<std::int32_t>();
        entry.freeRank = reader.ReadOr<std::int32_t>();
        entry.free2Rank = reader.ReadOr<std::int32_t>();
    }
    return entries;
}

// A settings store in a temporary folder, the tables and the burst.
class Login {
public:
    Login()
    {
        std::filesystem::create_directories(dir_);
        store_ = engine::PreferencesStore::Open(dir_ / "prefs.sqlite");
        ClientPrefs::Attach(store_.get(), &vault_);
        // Starts from the services already set and replaces only heroIds, so the others stay as
        // they were.
        ClientPrefsServices services = ClientPrefs::Services();
        services.heroIds = [] {
            std::vector<int> ids;
            for (int i = 0; i < HeroCount; ++i)
                ids.push_back(FirstHero + i);
            return ids;
        };
        ClientPrefs::SetServices(services);
        InstallTables();
        burst_ = MakeBurst();
    }
    ~Login()
    {
        // Detached first, because store_ and vault_ are destroyed right after this body and
        // ClientPrefs would be left pointing at them.
        ClientPrefs::Attach(nullptr, nullptr);
        std::error_code ignored;
        // The error code overload is used so that a failed removal does not throw out of the
        // destructor. The store is still open here, which POSIX allows when its file is unlinked.
        std::filesystem::remove_all(dir_, ignored);
    }

    // The login's start: the player's part forgotten, the modules unstamped
    // but the synchronised data (which comes with its own request).
    static void StartLogin()
    {
        ManagerRune::Instance().Clear();
        ManagerWeapon::Instance().Clear();
        ManagerHero::Instance().Clear();
        PlayerGlobal::Untouch();
        // Has to come after Untouch, which would otherwise take these two stamps away again.
        PlayerGlobal::Instance()->TouchServerModule(eServerModule::SyncData | eServerModule::Skill);
    }
    // Weapons and runes go in before the heroes, so the items are already in the player data when
    // the heroes' loadouts are read back or filled. Reading the bytes is part of the measured
    // time; subtract the decode-only result to get the cost of applying.
    void Apply() const
    {
        const auto weapons = ReadCounts(burst_.weapons);
        PlayerApply::Weapons(weapons);
        const auto runes = ReadCounts(burst_.runes);
        PlayerApply::Runes(runes);
        const auto heroes = ReadHeroes(burst_.heroes);
        PlayerApply::Heroes(heroes);
    }
    const Burst& burst() const { return burst_; }

private:
    // The profile is an object of the engine's world.
    engine::Engine engine_;
    // The process id keeps benchmarks running side by side out of each other's folder. Within one
    // process every Login uses the same path, so two must not be alive at once.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("hero-login-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::PreferencesStore> store_;
    engine::MemoryCredentialStore vault_;
    Burst burst_;
};

void BM_LoginBurstDecodeOnly(benchmark::State& state)
{
    Login login;
    for (auto _ : state) {
        auto weapons = ReadCounts(login.burst().weapons);
        auto runes = ReadCounts(login.burst().runes);
        auto heroes = ReadHeroes(login.burst().heroes);
        // Handing each result to the benchmark library keeps the compiler from dropping the reads
        // as unused.
        benchmark::DoNotOptimize(weapons.data());
        benchmark::DoNotOptimize(runes.data());
        benchmark::DoNotOptimize(heroes.data());
    }
}
BENCHMARK(BM_LoginBurstDecodeOnly)->Unit(benchmark::kMillisecond);

// Every hero has its loadout stored: the burst reads them back.
void BM_LoginBurstWithStoredLoadouts(benchmark::State& state)
{
    Login login;
    Login::StartLogin();
    login.Apply(); // the first automatic loadouts, stored
    for (auto _ : state) {
        // Resetting the player is not timed. It clears the managers but leaves the stored loadouts
        // from the first Apply, which is what this case depends on.
        state.PauseTiming();
        Login::StartLogin();
        state.ResumeTiming();
        login.Apply();
    }
}
BENCHMARK(BM_LoginBurstWithStoredLoadouts)->Unit(benchmark::kMillisecond);

// No hero has a loadout yet: all 60 are filled automatically and stored.
void BM_LoginBurstWithFirstAutomaticLoadouts(benchmark::State& state)
{
    Login login;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass stores the loadouts it fills, so without this every pass after the first would
        // read them back and measure the case above.
        ClientPrefs::ClearHeroEquipInfo();
        Login::StartLogin();
        state.ResumeTiming();
        login.Apply();
    }
}
BENCHMARK(BM_LoginBurstWithFirstAutomaticLoadouts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
