/*
 * Applies the server's progress messages to the player: runes, weapons, pay store, stages,
 * activities, quests and ranks. All but the rank message are keyed records: ReadKeyedRecords calls
 * a lambda with a key and a flag, the lambda reads the fields that belong to that key, and
 * PlayerApply takes the result. The records share one reader, so a lambda has to read a record's
 * fields completely even when it then drops the record. Handlers whose data is on screen also mark
 * the panels dirty.
 */
#include "receiver/NetReceiverGlobal.h"

#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/PayStoreApply.h"
#include "player/equip/EquipApply.h"
#include "player/profile/ProfileApply.h"
#include "player/profile/StageApply.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/SocialApply.h"
#include "player/social/ActivityApply.h"

#include <limits>
#include <vector>

namespace game {

namespace {

// Keys from 101 on name the item key - 100.
constexpr std::int32_t ItemKeyBase = 100;

// Collects the records in message order for both runes and weapons. A key sent twice gives two
// entries, which are not merged here.
std::vector<PlayerApply::EquipCount> ReadEquipCounts(FlashResponseBase& reader)
{
    std::vector<PlayerApply::EquipCount> entries;
    NetReceiverGlobal::ReadKeyedRecords(reader, [&reader, &entries](std::int32_t key, int flag) {
        PlayerApply::EquipCount entry;
        entry.id = key;
        entry.removed = flag != 0;
        // A removed entry is only its key and flag; reading a count and a lock for it would eat
        // into the next record.
        if (!entry.removed) {
            entry.count = reader.ReadC_Int();
            // Only the value 1 locks; a 2 counts as unlocked, unlike the flags below that take
            // anything above 0.
            entry.lock = reader.ReadC_BYTE() == 1;
        }
        entries.push_back(entry);
    });
    return entries;
}

} // namespace

void NetReceiverGlobal::OnRune(FlashResponseBase& reader)
{
    PlayerApply::Runes(ReadEquipCounts(reader));
    ReceiverPanels::MarkDirty({"Panel_rune", "Panel_equip_rune"});
}

void NetReceiverGlobal::OnWeapon(FlashResponseBase& reader)
{
    PlayerApply::Weapons(ReadEquipCounts(reader));
    ReceiverPanels::MarkDirty({"Panel_weapon", "Panel_hero_equip", "Panel_equip_weapon"});
}

// Key 1 carries the balances, key 2 the on-sale bits, and keys from 101 on the status of one pay
// item. Flagged records and the keys between read nothing.
void NetReceiverGlobal::OnPayStoreInfo(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int flag) {
        if (flag != 0) return;
        if (key == 1) {
            // Named locals fix the read order; calls placed directly in the argument list could be
            // evaluated in any order.
            const std::int32_t storePoint = reader.ReadC_Int();
            const std::int32_t freePoint = reader.ReadC_Int();
            const bool firstPay = reader.ReadC_BYTE() > 0;
            PlayerApply::PayStoreBalances(storePoint, freePoint, firstPay);
            ReceiverPanels::MarkDirty({"Panel_hero", "Panel_hero_equip", "Panel_weapon", "Panel_frame", "Panel_shop_cash"});
        } else if (key == 2) {
            PlayerApply::PayStoreOnSale(reader.readC_BitArray());
            ReceiverPanels::MarkDirty({"Panel_shop_cash"});
        } else if (key > ItemKeyBase) {
            // Read before the item is looked up, so a dropped record still leaves the reader
            // behind its status byte.
            const auto status = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            // A bit per pay item: an id without a pay item would only grow the array.
            if (!ManagerPayStore::Instance().GetItem(key - ItemKeyBase)) {
                Log::Warn("OnPayStoreInfo: no pay item {0}; its status is dropped", key - ItemKeyBase);
                return;
            }
            // The key goes on with its offset: for key 105 the lookup above used 5, but this call
            // gets 105.
            PlayerApply::PayStoreItemStatus(key, status);
            ReceiverPanels::MarkDirty({"Panel_shop_cash"});
        }
    });
    // Runs once after the last record, even when no record was applied.
    PlayerApply::PayStoreEnd();
}

// Key 7 updates the two daily counts, key 8 replaces the whole progress and keys from 101 on
// update a single stage. The flag is ignored.
void NetReceiverGlobal::OnStageModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key == 7) {
            const std::int32_t most = reader.ReadC_Int();
            const std::int32_t done = reader.ReadC_Int();
            PlayerApply::StageModuleDaily(most, done);
        } else if (key == 8) {
            PlayerApply::StageProgress progress;
            progress.stageOpen = reader.readC_BitArray();
            // The size of stageStar decides how many bit arrays are read, as groupStar does below,
            // so resizing either changes the expected message layout.
            for (ServerBitArray& star : progress.stageStar) star = reader.readC_BitArray();
            progress.stageSpecial = reader.readC_BitArray();
            progress.groupOpen = reader.readC_BitArray();
            for (ServerBitArray& star : progress.groupStar) star = reader.readC_BitArray();
            progress.groupSpecial = reader.readC_BitArray();
            progress.maxDaily = reader.ReadC_Int();
            progress.dailyCompleted = reader.ReadC_Int();
            PlayerApply::StageModuleAll(std::move(progress));
        } else if (key > ItemKeyBase) {
            bool flags[5];
            // All five bytes are read before the stage is checked, so an unknown stage does not
            // misalign the next record.
            for (bool& f : flags) f = reader.ReadC_BYTE() > 0;
            // Key 112 is stage 12.
            const std::int32_t stageID = key - ItemKeyBase;
            if (!StageManager::Instance().GetItem(stageID)) {
                Log::Warn("OnStageModule: no stage {0}; its progress is dropped", stageID);
                return;
            }
            PlayerApply::StageModuleStage(stageID, flags[0], flags[1], flags[2], flags[3], flags[4]);
        }
    });
    ReceiverPanels::MarkDirty(
        {"Panel_lobby_Adventure", "Panel_lobby_Daily", "Panel_lobby_Legend", "Panel_lobby_Event", "Panel_guild_Legend"});
}

// A flagged record removes the activity and has no body. Any other carries the full set of fields,
// read in wire order.
void NetReceiverGlobal::OnActivityEvent(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int flag) {
        if (flag != 0) {
            PlayerApply::ActivityRemoved(key);
            return;
        }
        PlayerApply::ActivityFields fields;
        fields.post = reader.ReadC_Int();
        fields.ifType = reader.ReadC_Int();
        for (std::int32_t& v : fields.ifValues) v = reader.ReadC_Int();
        // The array sizes in ActivityFields set how many actions and values are read, so they must
        // match what the server sends.
        for (PlayerApply::ActivityFields::Action& action : fields.actions) {
            action.type = reader.ReadC_Int();
            action.id = reader.ReadC_Int();
            for (std::int32_t& v : action.values) v = reader.ReadC_Int();
        }
        fields.ifNum = reader.ReadC_Int();
        fields.matchNum = reader.ReadC_Int();
        fields.inActivityTime = reader.ReadC_BYTE() > 0;
        fields.impact = reader.ReadC_BYTE() > 0;
        fields.endSeconds = reader.ReadC_Int();
        fields.adv = reader.ReadC_Int();
        PlayerApply::ActivityEvent(key, fields);
    });
    // Done once after the last record, so a message with many activities updates the mission list
    // a single time.
    ILobbyServices::Get().UpdateMissionList();
    ReceiverPanels::MarkDirty({"Panel_lobby"});
}

void NetReceiverGlobal::OnQuestModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        // Other keys are passed over without reading anything.
        if (key == 2) PlayerApply::QuestDeleteCount(reader.ReadC_WORD());
    });
}

// A plain message without keyed records. The position goes to RankPosition for any player; type 1
// positions of other players go to OthersRankPosition as well.
void NetReceiverGlobal::OnRank(FlashResponseBase& reader)
{
    const int type = reader.ReadC_BYTE();
    const std::uint32_t playerID = reader.ReadC_DWORD();
    const std::int32_t ranking = reader.ReadC_Int();
    // Positions count from 0 on the wire and from 1 on screen: the largest
    // i32 has no next number.
    if (ranking == std::numeric_limits<std::int32_t>::max()) {
        Log::Warn("OnRank: position {0} of player {1} is out of range; dropped", ranking, playerID);
        ReceiverPanels::MarkDirty({"Panel_Playerinfo", "Panel_guild"});
        return;
    }
    PlayerApply::RankPosition(type, playerID, ranking);
    // While there is no player object, every id counts as another player's.
    const bool own = PlayerGlobal::IsTouched() && playerID == PlayerGlobal::Instance()->playerID();
    if (type == 1 && !own) PlayerApply::OthersRankPosition(playerID, ranking);
    ReceiverPanels::MarkDirty({"Panel_Playerinfo", "Panel_guild"});
}

} // namespace game
