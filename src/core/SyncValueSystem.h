#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServerBitArray.h"
#include "core/SyncValueServices.h"
#include "core/Task.h"

namespace game {

// Client values mirrored on the game server, so that a player's choices follow
// the account to another phone: each hero's equipment loadout and numbered
// text values. The client's copy lives in the preferences; a dirty bit per
// value says it changed and was not yet sent. At login the changed values go
// to the server with request 91 and the reply's values are stored.
//
// Index 0 to 256 names text value i ("VyrConf_SyncData_" + i); an index above
// 256 names the equipment of hero (index - 256).
//
// Request 91 body, little-endian: u16 count, then count entries in ascending
// index order, each i32 index, u16 length, that many bytes (the blob as
// stored, or the text in UTF-8). The reply body has the same form.
class SyncValueSystem {
public:
    enum SyncIndex : std::int32_t { StringStart = 0, HeroEquipStart = 256 };

    static void SetServices(SyncValueServices services);
    // The services in use, for a layer that fills one of them.
    static const SyncValueServices& Services();

    static std::optional<std::vector<std::uint8_t>> GetHeroEquip(int heroID);
    // Marks the value dirty, stores the first `size` bytes and saves at once.
    static void SetHeroEquip(int heroID, std::span<const std::uint8_t> value, int size);
    static std::optional<std::string> GetSyncString(std::int32_t index);
    static void SetSyncString(std::int32_t index, std::string_view value);

    // Stores the dirty bits and the time of the last exchange, and saves the
    // preferences to disk.
    static void SaveSyncData();

    // While one lives, SaveSyncData only notes that a save is due; the last
    // to end saves once. For many values set in one go (every hero's first
    // loadout at login), so that the disk is written once, not per value.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // Run by the login sequence: loads the stored state and, on a new device or
    // account or with dirty values, performs one exchange.
    static Task LoadOrUpdate();
    static Task SendSyncDataToServer();

    // The request body for the values now dirty; `sent` receives the indexes
    // it carries.
    static std::vector<std::uint8_t> BuildRequestBody(std::vector<std::int32_t>& sent);
    // Stores the entries of a reply body; the number of entries it read.
    static int StoreReply(std::span<const std::uint8_t> body);

    static const ServerBitArray& DirtyBits();
    // Ticks since 1970 of the last completed exchange.
    static std::int64_t LastExchangeTicks();
    // Forgets the state held in memory (a new sign-in reloads it).
    static void Reset();
};

} // namespace game
