/*
 * Decodes the keyed messages about heroes, player skills and shop offers. Each handler collects
 * its records into a vector through ReadKeyedRecords and applies them together once the whole
 * message is read. A nonzero flag marks a removal, which ends at its key and flag, except for the
 * skin record among the heroes. The hero handler then also steers the lobby, whose chosen hero may
 * change as a result.
 */
#include "receiver/NetReceiverGlobal.h"

#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "player/equip/EquipApply.h"
#include "player/equip/ManagerHero.h"
#include "scenes/QXOrvoGamePlugin.h"

#include <vector>

namespace game {

void NetReceiverGlobal::OnHero(FlashResponseBase& reader)
{
    std::vector<PlayerApply::HeroEntry> entries;
    ReadKeyedRecords(reader, [&reader, &entries](std::int32_t key, int flag) {
        PlayerApply::HeroEntry entry;
        entry.id = key;
        entry.removed = flag != 0;
        // This key does not stand for a hero: its record carries a bit array of skins. It is
        // tested before the removal flag, so the array is read whatever the flag says.
        if (key == ManagerHero::SUB_TYPE_SKIN) {
            entry.skins = reader.readC_BitArray();
        } else if (!entry.removed) {
            // Read whole even for a hero this client does not know, so that
            // the records after it are read right.
            entry.bought = reader.ReadC_BYTE() > 0;
            entry.freeUse = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            entry.weaponPages = reader.ReadC_BYTE();
            entry.runePages = reader.ReadC_BYTE();
            // One byte follows per weapon page, so with weaponPages = 3 three limits are read
            // before the rune mask. The rune page count brings no such bytes.
            for (int page = 0; page < entry.weaponPages; ++page)
                entry.slotLimits.push_back(static_cast<std::uint8_t>(reader.ReadC_BYTE()));
            entry.runeSlotMask = reader.ReadC_Int();
            entry.wins = reader.ReadC_Int();
            entry.freeRank = reader.ReadC_Int();
            entry.free2Rank = reader.ReadC_Int();
        }
        entries.push_back(std::move(entry));
    });
    ILobbyServices& lobby = ILobbyServices::Get();
    // One added or changed hero is enough, hence the break: the lobby is notified at most once per
    // message. Skins and removals do not count.
    for (const PlayerApply::HeroEntry& entry : entries)
        if (entry.id != ManagerHero::SUB_TYPE_SKIN && !entry.removed) {
            lobby.NeedUpdateHeroList();
            break;
        }
    // Returns the hero to choose, or 0 to leave the choice alone. The lobby is told after the
    // heroes have been applied, not before.
    const std::int32_t chosen = PlayerApply::Heroes(entries);
    ReceiverPanels::MarkDirty({"Panel_equip_weapon", "Panel_equip_rune", "Panel_hero_equip", "Panel_hero", "Panel_lobby"});
    if (chosen != 0) lobby.ChooseHeroID(chosen);
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
}

void NetReceiverGlobal::OnPlayerSkill(FlashResponseBase& reader)
{
    std::vector<PlayerApply::SkillState> entries;
    ReadKeyedRecords(reader, [&reader, &entries](std::int32_t key, int flag) {
        PlayerApply::SkillState entry;
        entry.id = key;
        entry.removed = flag != 0;
        // A removed skill has no owned byte, so reading one would take the first byte of the next
        // record.
        if (!entry.removed) entry.owned = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        entries.push_back(entry);
    });
    PlayerApply::Skills(entries);
    ReceiverPanels::MarkDirty({"Panel_shop"});
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
}

void NetReceiverGlobal::OnShoppingMallData(FlashResponseBase& reader)
{
    std::vector<PlayerApply::ShopOffer> entries;
    ReadKeyedRecords(reader, [&reader, &entries](std::int32_t key, int flag) {
        PlayerApply::ShopOffer offer;
        offer.id = key;
        offer.removed = flag != 0;
        // The ten fields belong to offers that are added or changed; a removal goes on with just
        // its id.
        if (!offer.removed) {
            offer.group = reader.ReadC_Int();
            offer.open = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            offer.productType = reader.ReadC_Int();
            offer.productCount = reader.ReadC_Int();
            offer.priceType1 = reader.ReadC_Int();
            offer.price1 = reader.ReadC_Int();
            offer.productID1 = reader.ReadC_Int();
            offer.priceType2 = reader.ReadC_Int();
            offer.price2 = reader.ReadC_Int();
            offer.productID2 = reader.ReadC_Int();
        }
        entries.push_back(offer);
    });
    PlayerApply::ShopItems(entries);
}

} // namespace game
