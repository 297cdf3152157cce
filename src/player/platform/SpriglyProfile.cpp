/*
 * Builds one JSON text of the player's account, heroes and items from the managers' current data
 * and hands it to the analytics service. Control enters at spriglySendProfile, which checks for
 * the SDK and the service, then calls Build and updates the plug-in's two flags. Build first walks
 * the heroes once into a map from item to the heroes using it, then looks up each weapon, rune and
 * spell there. The pieces are concatenated by hand, so each one relies on the quote or comma its
 * neighbour leaves behind, and trailing commas are trimmed before an array is closed.
 */
#include "player/platform/SpriglyProfile.h"

#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/platform/SpriglyText.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerGuild.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "varnel/SpriglyService.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

constexpr int WeaponType = 3;
constexpr int RuneType = 4;
constexpr int SkinType = 11;
constexpr int SpellType = 14;

// Packs the kind into the high 32 bits and the id into the low 32, so equal ids of different kinds
// stay apart: weapon 5 gives 3 * 2^32 + 5 = 12884901893, rune 5 gives 17179869189. The unsigned
// cast keeps a negative id from spreading its sign bits over the kind.
std::int64_t KeyOf(int type, int id) { return (std::int64_t{type} << 32) | static_cast<std::uint32_t>(id); }

void TrimCommas(std::string& text)
{
    while (!text.empty() && text.back() == ',')
        text.pop_back();
}

// Appends the hero once for each distinct id of `ids`.
template <class Ids>
void AppendOnce(std::unordered_map<std::int64_t, std::string>& holders, int type, const Ids& ids,
                const std::string& hero)
{
    // Starts empty on each call, so an id is dropped as a duplicate only within one page. A hero
    // with weapon 301 twice on one page and once on another is appended two times, not three.
    std::vector<std::int32_t> seen;
    for (std::int32_t id : ids) {
        // Id 0 is skipped, so it never becomes a key in the map.
        if (id == 0 || std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        holders[KeyOf(type, id)] += hero;
    }
}

// The tests run in a fixed order and the first match wins: a hero flagged both tank and mage is
// reported as TANK. With none of the four flags the text is empty, and L_CAT goes out as an empty
// value.
std::string ClassOf(std::uint32_t flags)
{
    if (flags & EnumHeroTypeFlags::eTank)
        return "TANK";
    if (flags & EnumHeroTypeFlags::eAssassin)
        return "SLAYER";
    if (flags & EnumHeroTypeFlags::eMarksman)
        return "RANGED";
    if (flags & EnumHeroTypeFlags::eMages)
        return "MAGE";
    return {};
}

std::string HitPoints(const SingleHero& hero)
{
    double flat = 0.0;
    double factor = 1.0;
    if (const SingleEquipRune* page = hero.GetRunePage(hero.UseRunePage)) {
        const auto& abilities = page->AbilityValue();
        // Finds the first ability with exactly this flag; later entries with the same flag do not
        // add to the result.
        auto first = [&](std::uint32_t flag) {
            return std::find_if(abilities.begin(), abilities.end(),
                                [flag](const cRuneAbility& ability) { return ability.AttrFlag == flag; });
        };
        if (const auto value = first(EnumSearchRuneFlags::vHp); value != abilities.end())
            flat = value->AttrValue;
        if (const auto percent = first(EnumSearchRuneFlags::pHp); percent != abilities.end())
            factor = 1.0 + percent->AttrValue / 100.0;
    }
    const auto& skins = hero.SkinList();
    // The index is tested for sign before the cast to size_t, and the slot for null, because all
    // three must hold before monID can be read.
    if (hero.UseSkinIndex < 0 || static_cast<std::size_t>(hero.UseSkinIndex) >= skins.size() ||
        !skins[static_cast<std::size_t>(hero.UseSkinIndex)])
        return {};
    const MonsterGameData* monster = GameData::Instance().GetMonsterData(skins[static_cast<std::size_t>(hero.UseSkinIndex)]->monID());
    if (!monster)
        return {};
    // The default rounding sends a half to the even neighbour.
    return std::to_string(static_cast<std::int64_t>(std::nearbyint((monster->Hp + flat) * factor)));
}

// One entry of the item array, its trailing comma included.
struct ItemEntry {
    // References, not copies: the texts passed in must outlive the entry, which is why callers
    // keep the time in a named local. Writing goes straight to the end of the shared item text.
    const std::string& svr;
    const std::string& now;
    std::string& out;

    // Leaves the L_CAT value open, without its closing quote. Whatever is appended next has to
    // begin with that quote, as Counted and the skin and chest branches do.
    void Begin(std::int64_t id, const char* category)
    {
        out += "{ \"L_SVR\": \"HERO";
        out += svr;
        out += "\", \"L_IUID\": \"";
        out += std::to_string(id);
        out += "\", \"L_IID\": \"";
        out += std::to_string(id);
        out += "\", \"L_CAT\": \"";
        out += category;
    }
    // Writes the rest of the entry, End included, so a caller of Counted must not call End itself.
    // The holders go in as bare numbers: "12,15" becomes [12,15], and an empty text becomes [].
    void Counted(const char* state, std::int64_t count, const std::string& holders)
    {
        out += "\", \"L_STAT\": \"";
        out += state;
        out += "\", \"L_CNT\": \"";
        out += std::to_string(count);
        out += "\", \"L_CID\": [";
        out += holders;
        out += "]";
        End();
    }
    void End()
    {
        out += ", \"L_CDT\": \"";
        out += now;
        out += "\"},";
    }
};

} // namespace

SpriglyProfile::Holders SpriglyProfile::HoldersOf(ManagerHero& heroes)
{
    // Each hero id is stored with its comma already attached, so appending is enough to build a
    // list; HoldersText removes the last comma when reading.
    Holders holders;
    for (SingleHero* hero : heroes.GetSortHeros(0, true, false)) {
        if (!hero)
            continue;
        const std::string id = std::to_string(hero->ID()) + ",";
        for (std::int32_t i = 0; i < hero->GetWeaponPageCount(); ++i)
            if (const SingleEquipWeapon* page = hero->GetWeaponPage(i))
                AppendOnce(holders, WeaponType, page->EquipList, id);
        for (std::int32_t i = 0; i < hero->RunePageCount(); ++i)
            if (const SingleEquipRune* page = hero->GetRunePage(i))
                AppendOnce(holders, RuneType, page->equipRuneID(), id);
        const auto& skins = hero->SkinList();
        // Only the skin in use counts as held, and an index outside the list or an empty slot adds
        // nothing.
        if (hero->UseSkinIndex >= 0 && static_cast<std::size_t>(hero->UseSkinIndex) < skins.size() &&
            skins[static_cast<std::size_t>(hero->UseSkinIndex)])
            holders[KeyOf(SkinType, skins[static_cast<std::size_t>(hero->UseSkinIndex)]->ID())] += id;
        // Both summon slots go through AppendOnce as one list, so a spell set in both slots names
        // the hero once.
        const std::int32_t spells[] = {hero->GetSummonSkill(0), hero->GetSummonSkill(1)};
        AppendOnce(holders, SpellType, spells, id);
    }
    return holders;
}

std::string SpriglyProfile::HoldersText(const Holders& holders, int ItemType, int ItemId)
{
    const auto found = holders.find(KeyOf(ItemType, ItemId));
    if (found == holders.end())
        return {};
    // Trims a copy; the map keeps its trailing commas and can be read again for the same item.
    std::string text = found->second;
    TrimCommas(text);
    return text;
}

// Walks all the heroes' pages again on each call. For many items, build the map once and use
// HoldersText, as Build does.
std::string SpriglyProfile::CheckIsEquip(int ItemType, int ItemId)
{
    if (ItemType != WeaponType && ItemType != RuneType && ItemType != SkinType && ItemType != SpellType)
        return {};
    return HoldersText(HoldersOf(ManagerHero::Instance()), ItemType, ItemId);
}

// Ranks 0 to 5 map to BRONZE up to MASTER; any other number is returned as its digits, so 6 gives
// "6" and -1 gives "-1".
std::string SpriglyProfile::getPlayRankName(int rank)
{
    static constexpr const char* Names[] = {"BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "MASTER"};
    return rank >= 0 && rank < 6 ? Names[rank] : std::to_string(rank);
}

std::string SpriglyProfile::Build(int nSvr)
{
    const std::string svr = std::to_string(nSvr);
    ManagerHero& heroes = ManagerHero::Instance();
    const Holders holders = HoldersOf(heroes);
    const std::vector<SingleHero*> sorted = heroes.GetSortHeros(0, true, false);

    std::string characters;
    for (const SingleHero* hero : sorted) {
        // The sorted list is filtered here and again for the skins; heroes that are not bought
        // appear in neither array.
        if (!hero || !hero->isBought)
            continue;
        characters += "{ \"L_SVR\": \"HERO" + svr;
        characters += "\", \"L_CUID\": \"" + std::to_string(hero->ID());
        characters += "\", \"L_CID\": \"" + std::to_string(hero->ID());
        characters += "\", \"L_CAT\":\"" + ClassOf(hero->TypeFlag);
        characters += "\", \"L_STAT\":\"OWN";
        characters += "\", \"L_HP\":\"" + HitPoints(*hero);
        characters += "\", \"L_CDT\": \"" + SpriglyText::Now() + "\"},";
    }
    // Every entry ends in a comma, and JSON allows none before the closing bracket. With no
    // entries the text stays empty and the array becomes [].
    TrimCommas(characters);

    std::string items;
    for (const SingleWeapon& weapon : ManagerWeapon::Instance().GetItems()) {
        if (weapon.Count() <= 0)
            continue;
        // State and holder list come from the same lookup, so EQUIP always goes with at least one
        // hero id and OWN with an empty list.
        const std::string held = HoldersText(holders, WeaponType, weapon.ID());
        const std::string now = SpriglyText::Now();
        ItemEntry line{svr, now, items};
        line.Begin(weapon.ID(), "ITEM");
        line.Counted(held.empty() ? "OWN" : "EQUIP", weapon.Count(), held);
    }
    for (const SingleRune& rune : ManagerRune::Instance().GetItems()) {
        if (rune.Count <= 0)
            continue;
        const std::string held = HoldersText(holders, RuneType, rune.ID());
        const std::string now = SpriglyText::Now();
        ItemEntry line{svr, now, items};
        line.Begin(rune.ID(), "RUNE");
        line.Counted(held.empty() ? "OWN" : "EQUIP", rune.Count, held);
    }
    for (const SingleSkill& skill : ManagerSkill::Instance().GetList()) {
        if (!skill.State)
            continue;
        const std::string held = HoldersText(holders, SpellType, skill.SkillID);
        const std::string now = SpriglyText::Now();
        ItemEntry line{svr, now, items};
        line.Begin(skill.SkillID, "SPELL");
        // A spell has no quantity here, so its count is the constant 1.
        line.Counted(held.empty() ? "OWN" : "EQUIP", 1, held);
    }
    for (const SingleHero* hero : sorted) {
        if (!hero || !hero->isBought)
            continue;
        for (const auto& skin : hero->SkinList()) {
            if (!skin || !skin->isBought())
                continue;
            // Worn is decided by the skin's index within its hero, not by the holder map, so L_CID
            // holds at most the one hero.
            const bool worn = hero->UseSkinIndex == skin->IndexInHero();
            const std::string now = SpriglyText::Now();
            ItemEntry line{svr, now, items};
            line.Begin(skin->ID(), "SKIN");
            items += worn ? "\", \"L_STAT\": \"EQUIP" : "\", \"L_STAT\": \"OWN";
            items += "\", \"L_CNT\": \"1\", \"L_CID\": [";
            if (worn)
                items += std::to_string(skin->heroID());
            items += "]";
            line.End();
        }
    }
    const ManagerChest& chests = ManagerChest::Instance();
    // Collects each chest type once, in order of first appearance, for the slots here and for the
    // unlocking chests below.
    std::vector<int> slotTypes;
    for (const ManagerChest::Chest& chest : chests.ChestArray)
        if (std::find(slotTypes.begin(), slotTypes.end(), chest.ChestType) == slotTypes.end())
            slotTypes.push_back(chest.ChestType);
    std::vector<int> unlockingTypes;
    for (const ManagerChest::Chest& chest : chests.UnlockList)
        if (std::find(unlockingTypes.begin(), unlockingTypes.end(), chest.ChestType) == unlockingTypes.end())
            unlockingTypes.push_back(chest.ChestType);
    // Both lists share one loop and differ only in the state word. A type found in both gives two
    // entries, one OWN and one EQUIP.
    for (const auto& [types, state] : {std::pair{&slotTypes, "OWN"}, std::pair{&unlockingTypes, "EQUIP"}}) {
        for (int type : *types) {
            if (type == 0)
                continue;
            const std::string now = SpriglyText::Now();
            ItemEntry line{svr, now, items};
            line.Begin(type, "CHEST");
            items += "\", \"L_STAT\": \"";
            items += state;
            items += "\", \"L_CNT\": \"" + std::to_string(types->size()) + "\", \"L_CID\": []";
            line.End();
        }
    }
    TrimCommas(items);

    PlayerGlobal& player = *PlayerGlobal::Instance();
    const ManagerGuild& guild = ManagerGuild::Instance();
    std::string text = "{ \"L_SVR\": \"HERO" + svr;
    // The provider key and the guild name are free text and pass through SpriglyText::Value; the
    // other values are numbers or fixed words that need no escaping.
    text += "\", \"L_MID\": \"" + SpriglyText::Value(QXOrvoGamePlugin::ownerProviderKey);
    text += "\", \"L_ULV\": \"" + std::to_string(player.level());
    text += "\", \"L_PCASH\": \"0";
    text += "\", \"L_FCASH\": \"" + std::to_string(ManagerPayStore::Instance().nTotalPoint());
    text += "\", \"L_PGOLD\": \"0";
    text += "\", \"L_FGOLD\": \"" + std::to_string(player.Money());
    text += "\", \"L_APNT\": \"" + std::to_string(player.Energy());
    text += "\", \"L_NUM1\": \"" + std::to_string(player.Crafting());
    text += "\", \"L_NUM2\": \"" + std::to_string(player.UpgradeStone());
    text += "\", \"L_STR1\": \"" + getPlayRankName(player.GetPlayerRank());
    text += "\", \"L_FRN\": \"" + std::to_string(ManagerFriend::Instance().FriendList.size());
    text += "\", \"L_LFRN\": \"" + std::to_string(QXOrvoGamePlugin::gameFriendsUserKeyList.size());
    text += "\", \"L_TUTORIAL\": \"";
    text += FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_GUIDE_NEW_PLAYER) ? "Y" : "N";
    text += "\", \"L_GID\": \"" + (guild.HasGuild() ? SpriglyText::Value(guild.SelfGuild->GuildName) : std::string());
    text += "\", \"L_GLV\": \"0";
    text += "\", \"L_GSTAT\": \"";
    // Membership is tested first: a player in a guild is COMPLETE, one with only a non-zero guild
    // id is REQUEST, and the rest are NONE.
    text += guild.HasGuild() ? "COMPLETE" : guild.SelfGuildID != 0 ? "REQUEST" : "NONE";
    text += "\", \"L_CHAR\": [" + characters + "]";
    text += ", \"L_ITEM\": [" + items + "]";
    text += ", \"L_CDT\": \"" + SpriglyText::Now() + "\"}";
    return text;
}

void SpriglyProfile::spriglySendProfile(int nSvr)
{
    // Both early returns leave the two flags untouched, so a pending request still stands at the
    // next call.
    if (!QXOrvoGamePlugin::varnelInitialized())
        return;
    const std::shared_ptr<varnel::SpriglyService> service = QXOrvoGamePlugin::getSpriglyService();
    // Without the service the profile is not built: the loop asks once a
    // frame, and a profile of 2,000 items each frame would cost the game.
    if (!service)
        return;
    const std::string text = Build(nSvr);
    QXOrvoGamePlugin::isNeedSendUserInfo = false;
    // The flag is passed before it is set, so this call reports the state left by earlier sends,
    // and later calls pass true unless other code resets it.
    service->sendProfile(text, QXOrvoGamePlugin::isUserInfoUpdate);
    QXOrvoGamePlugin::isUserInfoUpdate = true;
}

} // namespace game
