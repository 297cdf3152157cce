// What the client reads back from its settings and what the server keeps for
// it: a hero's loadout record, the shop's viewed products, the pending trade
// and the reply to request 91 that stores synchronised values. The first
// byte picks the reader; the rest is the record.
#include "core/ClientPrefs.h"
#include "core/ConfigVar.h"
#include "core/SyncValueSystem.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/HeroLoadoutRecord.h"
#include "player/equip/ManagerHero.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Settings in memory: a run never touches the user's own.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::Open(":memory:");
    static engine::MemoryCredentialStore vault;
    game::ClientPrefs::Attach(store.get(), &vault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        // A hero of its own with a page of each kind: the reader stays within
        // the record whatever its counts and indexes say.
        game::SingleHero hero(1);
        hero.SetWeaponPageCount(2);
        hero.RunePageCount(2);
        (void)game::HeroLoadoutRecord::Read(hero, bytes);
        break;
    }
    case 1: (void)game::ManagerShop::DeserializeViewed(bytes); break;
    case 2:
        game::ClientPrefs::SetConfigVarStr(game::ConfigVar::PendingPayTrade,
                                           std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        (void)game::ManagerPayStore::GetKeptTrade();
        break;
    case 3: (void)game::SyncValueSystem::StoreReply(bytes); break;
    }
    return 0;
}
