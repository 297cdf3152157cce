/*
 * Turns one JSON text into player data in two phases. Reading fills a local Sample through a
 * shared reader that keeps a fault, so the sections are read one after another and the fault is
 * checked once at the end. Applying then hands the sections to the PlayerApply functions, and it
 * starts only when no fault was kept, so a bad text leaves the player data as it was. The order of
 * applying matters: loadouts are stored before the heroes that read them, and the hero chosen by
 * that step is kept for later callers.
 */
#ifdef TACTICS_DEVELOPMENT

#include "player/dev/SamplePlayer.h"

#include "core/SamplePlayerProfile.h"
#include "core/SampleShopOffer.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/PayStoreApply.h"
#include "player/equip/EquipApply.h"
#include "player/equip/HeroLoadoutRecord.h"
#include "player/equip/ManagerHero.h"
#include "core/JsonFieldReader.h"
#include "core/SyncValueSystem.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/ProfileApply.h"
#include "player/profile/StageApply.h"
#include "player/social/SocialApply.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace game {

namespace {

using Json = JsonFieldReader::Json;

using Reader = JsonFieldReader;

// The sections of the rest of the player data, each optional.
struct Economy {
    std::vector<PlayerApply::GashaOfferEntry> gacha;
    // The has flags tell a section that was left out from one whose values are zero. A board
    // without its flag is not applied at all.
    bool hasLoginBonus = false;
    std::uint32_t bonusPicks = 0, bonusResets = 0, bonusState = 0;
    std::uint64_t bonusResetSeconds = 0;
    // The board has a fixed size, and ReadCards accepts only a list with exactly this many cards.
    std::array<PlayerApply::BonusCardEntry, ManagerLoginBonusCard::MAX_DAILY_BONUS_CARD_NUM> bonusCards{};
    bool hasLottery = false;
    std::uint32_t lotteryCharged = 0, lotteryPicks = 0;
    std::uint8_t lotteryFree = 0;
    std::array<PlayerApply::BonusCardEntry, ManagerLottery::MAX_LOTTERY_CARD_NUM> lotteryCards{};
    std::vector<PlayerApply::DailyBonusEntry> dailyBonus;
    // Stays empty without a friends section, so the friend limit is then not applied, where a
    // plain 0 would look like a real limit.
    std::optional<std::int32_t> maxFriends;
    std::vector<PlayerApply::FriendEntry> friends;
    std::vector<PlayerApply::RecommendEntry> recommended;
    bool hasGuild = false;
    std::uint32_t guildID = 0;
    std::uint64_t legendSeconds = 0;
    PlayerApply::GuildRecord guild;
    std::vector<PlayerApply::GuildMemberEntry> members;
    std::vector<PlayerApply::GuildChatEntry> chat;
    std::vector<PlayerApply::MailEntry> mail;
    bool hasChests = false;
    std::array<std::uint8_t, ManagerChest::MAX_CHEST_NUM> chestSlots{};
    std::vector<std::uint8_t> chestQueue;
    std::uint64_t chestSeconds = 0;
    std::uint8_t chestQueueSize = 0;
};

// A list of the objects under `key`, each read by `read`; none without the key.
template <class Item, class ReadItem>
std::vector<Item> ReadList(Reader& r, const Json& object, const char* key, ReadItem read)
{
    std::vector<Item> items;
    const Json* list = r.At(object, key);
    if (list == nullptr)
        return items;
    if (!list->is_array()) {
        // value_or keeps a fault that is already there, so the reason reported is the earliest one
        // and not a later consequence of it.
        r.fault = r.fault.value_or(std::string("\"") + key + "\" is not a list");
        return items;
    }
    // The entries are not checked for their kind here; the read function has to deal with an entry
    // that is not what it expects, through the reader.
    for (const Json& entry : *list)
        items.push_back(read(entry));
    return items;
}

// Fills a whole card board or leaves it alone. The cards are gathered in a list first and copied
// to the array only when there is no fault and the count is right. The result becomes the
// section's has flag, so a board that was refused is not marked as present. The slot is read only
// for boards that carry one.
template <std::size_t N>
bool ReadCards(Reader& r, const Json& object, std::array<PlayerApply::BonusCardEntry, N>& cards, bool withSlot)
{
    auto list = ReadList<PlayerApply::BonusCardEntry>(r, object, "cards", [&](const Json& c) {
        PlayerApply::BonusCardEntry card;
        card.rewardType = r.Number<std::int32_t>(c, "type");
        card.rewardID = r.Number<std::int32_t>(c, "id");
        card.count = r.Number<std::int32_t>(c, "count");
        card.state = r.Number<std::int32_t>(c, "state");
        card.craftCount = r.Number<std::int32_t>(c, "crafting");
        if (withSlot)
            card.slot = r.Number<std::int32_t>(c, "slot");
        return card;
    });
    // A fault from an earlier section ends this too, so the message about the card count below
    // cannot replace it.
    if (r.fault)
        return false;
    // The copy below writes as many cards as the list holds, so a longer list would run past the
    // end of the array without this test.
    if (list.size() != N) {
        r.fault = "a card board of " + std::to_string(list.size()) + " cards, not " + std::to_string(N);
        return false;
    }
    std::copy(list.begin(), list.end(), cards.begin());
    return true;
}

// Looks for each section on its own, so one that is left out keeps the defaults of Economy. Faults
// are left in the reader for the caller to check, and reading goes on after them; the values in
// Economy mean nothing while a fault is set.
void ReadEconomy(Reader& r, const Json& root, Economy& e)
{
    // The sections are fetched with root.at, which throws for a missing key or a root that is not
    // an object, so this test has to pass first.
    const auto has = [&root](const char* key) { return root.is_object() && root.contains(key); };
    if (has("gacha")) {
        e.gacha = ReadList<PlayerApply::GashaOfferEntry>(r, root.at("gacha"), "offers", [&](const Json& o) {
            PlayerApply::GashaOfferEntry offer;
            offer.id = r.Number<std::int32_t>(o, "id");
            // An offer counts as open, with a count of one, simply by being listed; neither value
            // is read from the text.
            offer.open = true;
            offer.count = 1;
            offer.priceType1 = r.Number<std::int32_t>(o, "priceType1");
            offer.price1 = r.Number<std::int32_t>(o, "price1");
            offer.priceType2 = r.Number<std::int32_t>(o, "priceType2");
            offer.price2 = r.Number<std::int32_t>(o, "price2");
            return offer;
        });
    }
    if (has("loginBonus")) {
        const Json& b = root.at("loginBonus");
        e.bonusPicks = r.Number<std::uint32_t>(b, "pickCount");
        e.bonusResets = r.Number<std::uint32_t>(b, "resetCount");
        e.bonusResetSeconds = r.Number<std::uint64_t>(b, "resetSeconds");
        e.bonusState = r.Number<std::uint32_t>(b, "state");
        e.hasLoginBonus = ReadCards(r, b, e.bonusCards, false);
    }
    if (has("lottery")) {
        const Json& l = root.at("lottery");
        e.lotteryCharged = r.Number<std::uint32_t>(l, "charged");
        e.lotteryPicks = r.Number<std::uint32_t>(l, "pickCount");
        e.lotteryFree = r.Number<std::uint8_t>(l, "free");
        e.hasLottery = ReadCards(r, l, e.lotteryCards, true);
    }
    if (has("dailyBonus")) {
        // The list is the section itself, so it is looked up from the root. The gacha offers sit
        // one level deeper, under their own key.
        e.dailyBonus = ReadList<PlayerApply::DailyBonusEntry>(r, root, "dailyBonus", [&](const Json& d) {
            return PlayerApply::DailyBonusEntry{r.Number<std::int32_t>(d, "group"), r.Number<std::int32_t>(d, "lastDay"),
                                                r.Number<std::int32_t>(d, "nextIndex")};
        });
    }
    if (has("friends")) {
        const Json& f = root.at("friends");
        e.maxFriends = r.Number<std::int32_t>(f, "max");
        e.friends = ReadList<PlayerApply::FriendEntry>(r, f, "list", [&](const Json& p) {
            PlayerApply::FriendEntry entry;
            entry.playerID = r.Number<std::uint32_t>(p, "playerID");
            entry.relation = r.Number<std::int32_t>(p, "relation");
            entry.name = r.Text(p, "name");
            entry.heroID = r.Number<std::uint32_t>(p, "skin");
            entry.weapon = r.Number<std::uint32_t>(p, "weapon");
            const Json* usable = r.At(p, "weaponCanUse");
            // Anything but a JSON true counts as false here. The type is tested before get, which
            // throws when asked for a bool from another type.
            entry.weaponCanUse = usable != nullptr && usable->is_boolean() && usable->get<bool>();
            entry.mapServer = r.Number<std::uint8_t>(p, "mapServer");
            entry.map = r.Number<std::uint32_t>(p, "map");
            entry.rankScore = r.Number<std::uint32_t>(p, "rankScore");
            entry.guildName = r.Text(p, "guild");
            return entry;
        });
        // Players the server recommends, who may lend a weapon too.
        if (f.is_object() && f.contains("recommended"))
            e.recommended = ReadList<PlayerApply::RecommendEntry>(r, f, "recommended", [&](const Json& p) {
                PlayerApply::RecommendEntry entry;
                entry.playerID = r.Number<std::uint32_t>(p, "playerID");
                entry.name = r.Text(p, "name");
                entry.heroID = r.Number<std::uint32_t>(p, "skin");
                entry.weapon = r.Number<std::uint32_t>(p, "weapon");
                const Json* usable = r.At(p, "weaponCanUse");
                entry.weaponCanUse = usable != nullptr && usable->is_boolean() && usable->get<bool>();
                entry.rankScore = r.Number<std::uint32_t>(p, "rankScore");
                return entry;
            });
    }
    if (has("guild")) {
        const Json& g = root.at("guild");
        // Set before the fields are read. That is enough, because a fault in one of them stops the
        // whole sample and a half-read guild is not applied.
        e.hasGuild = true;
        e.guildID = r.Number<std::uint32_t>(g, "id");
        e.legendSeconds = r.Number<std::uint64_t>(g, "legendSeconds");
        // The id is kept in two places, since the guild update and the guild record are applied by
        // separate calls; copying it makes them agree.
        e.guild.guildID = e.guildID;
        e.guild.name = r.Text(g, "name");
        e.guild.message = r.Text(g, "message");
        e.guild.config = r.Number<std::uint32_t>(g, "config");
        e.guild.rank = r.Number<std::int32_t>(g, "rank");
        e.guild.chiefID = r.Number<std::uint32_t>(g, "chief");
        e.guild.power = r.Number<std::uint32_t>(g, "power");
        e.guild.picture = r.Number<std::uint32_t>(g, "picture");
        e.members = ReadList<PlayerApply::GuildMemberEntry>(r, g, "members", [&](const Json& m) {
            PlayerApply::GuildMemberEntry member;
            member.playerID = r.Number<std::uint32_t>(m, "playerID");
            member.name = r.Text(m, "name");
            member.grade = r.Number<std::uint8_t>(m, "grade");
            member.power = r.Number<std::uint32_t>(m, "power");
            member.heroID = r.Number<std::uint32_t>(m, "skin");
            member.devotion = r.Number<std::uint32_t>(m, "devotion");
            member.mapServer = r.Number<std::uint8_t>(m, "mapServer");
            return member;
        });
        e.chat = ReadList<PlayerApply::GuildChatEntry>(r, g, "chat", [&](const Json& c) {
            PlayerApply::GuildChatEntry line;
            line.chatID = r.Number<std::uint32_t>(c, "id");
            line.speakerID = r.Number<std::uint32_t>(c, "speaker");
            line.speakerName = r.Text(c, "name");
            line.speakerRankScore = r.Number<std::uint32_t>(c, "rankScore");
            line.speakerHero = r.Number<std::uint32_t>(c, "skin");
            line.time = r.Number<std::uint32_t>(c, "time");
            line.text = r.Text(c, "text");
            return line;
        });
    }
    if (has("mail")) {
        e.mail = ReadList<PlayerApply::MailEntry>(r, root, "mail", [&](const Json& m) {
            PlayerApply::MailEntry mail;
            mail.mailNo = r.Number<std::uint32_t>(m, "mailNo");
            mail.from = r.Number<std::uint32_t>(m, "from");
            mail.title = r.Text(m, "title");
            mail.sendDate = r.Number<std::uint32_t>(m, "sendDate");
            mail.deadSeconds = r.Number<std::int32_t>(m, "deadSeconds");
            mail.rewardType = r.Number<std::uint8_t>(m, "rewardType");
            mail.rewardID = r.Number<std::uint32_t>(m, "rewardId");
            mail.rewardCount = r.Number<std::uint32_t>(m, "rewardCount");
            return mail;
        });
    }
    if (has("chests")) {
        const Json& c = root.at("chests");
        const auto slots = ReadList<std::uint8_t>(r, c, "slots", [&](const Json& v) {
            return v.is_number_unsigned() && v.get<std::uint64_t>() <= 255 ? static_cast<std::uint8_t>(v.get<std::uint64_t>())
                                                                            : std::uint8_t{0};
        });
        e.chestQueue = ReadList<std::uint8_t>(r, c, "queue", [&](const Json& v) {
            return v.is_number_unsigned() && v.get<std::uint64_t>() <= 255 ? static_cast<std::uint8_t>(v.get<std::uint64_t>())
                                                                            : std::uint8_t{0};
        });
        e.chestSeconds = r.Number<std::uint64_t>(c, "queueSeconds");
        e.chestQueueSize = r.Number<std::uint8_t>(c, "queueSize");
        // The slots were read as a list of any length, so the size has to be checked before the
        // copy into the fixed array. With an earlier fault the size is not looked at, and that
        // fault stays the reason.
        if (!r.fault && slots.size() != e.chestSlots.size())
            r.fault = "\"slots\" of the chests is not four chest types";
        if (!r.fault) {
            std::copy(slots.begin(), slots.end(), e.chestSlots.begin());
            e.hasChests = true;
        }
    }
}

// Hands the sections over in turn. The boards, the guild and the chests are skipped when their
// section was left out. The gacha offers, daily bonus, friends and mail are passed on in any case,
// so a missing list and an empty one look the same to the functions called.
void ApplyEconomy(Economy& e)
{
    using namespace PlayerApply;
    GashaOffers(e.gacha);
    if (e.hasLoginBonus)
        LoginBonusBoard(e.bonusPicks, e.bonusResets, e.bonusResetSeconds, e.bonusCards, e.bonusPicks, e.bonusState);
    if (e.hasLottery)
        LotteryBoard(e.lotteryCharged, e.lotteryPicks, e.lotteryFree, e.lotteryCards);
    DailyBonus(e.dailyBonus);
    if (e.maxFriends)
        PlayerStateMaxFriend(*e.maxFriends);
    Friends(e.friends, false);
    for (const PlayerApply::RecommendEntry& entry : e.recommended)
        Recommendation(entry, false);
    if (e.hasGuild) {
        GuildUpdate(e.guildID, e.legendSeconds);
        GuildData(e.guild, e.members);
        GuildChat(e.chat, false);
    }
    Mails(e.mail);
    if (e.hasChests) {
        ChestInfo(e.chestSeconds, e.chestQueueSize);
        ChestSlots(e.chestSlots);
        ChestQueue(e.chestQueue);
    }
}

// Everything the sample carries, read before any of it is applied.
struct Sample : SampleProfile<PlayerApply::StageProgress> {
    // The gacha offers, card boards, daily bonus, friends, guild, mail and
    // chests; each section may be left out.
    Economy economy;
    // The collection.
    std::vector<PlayerApply::EquipCount> weapons, runes;
    // Holds only skills that are owned; a skill whose bit is not set gets no entry.
    std::vector<PlayerApply::SkillState> skills;
    // Starts with the entry that carries the skins, followed by one entry for each owned hero. It
    // is empty without a heroes section.
    std::vector<PlayerApply::HeroEntry> heroes;
    // Per hero, the weapons of the first weapon page of its stored loadout.
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> loadouts;
    std::vector<PlayerApply::ShopOffer> shop;
};

// Gathers equipment, skills, heroes and shop offers into the sample. A hero and its loadout go
// into separate lists tied by the hero id, because the loadout is stored through another system
// and has to be there before the hero is applied.
void ReadCollection(Reader& r, const Json& root, Sample& s)
{
    auto counts = [&](const char* key, std::vector<PlayerApply::EquipCount>& out) {
        r.Objects(root, key, [&](const Json& item) {
            // The sample only states what is owned, so its items are neither removed nor locked.
            out.push_back({r.Number<std::int32_t>(item, "id"), false, r.Number<std::int32_t>(item, "count"), false});
        });
    };
    counts("weapons", s.weapons);
    counts("runes", s.runes);
    if (const Json* skills = r.At(root, "skills")) {
        const ServerBitArray owned = r.Bits(*skills, "skills");
        // The bit array is counted in 32-bit words, and a bit's position is the skill id: two
        // words cover the ids 0 to 63, and bit 33 stands for skill 33.
        for (int id = 0; id < owned.GetRawDataNum() * 32; ++id)
            if (owned.GetBit(id))
                s.skills.push_back({id, false, 1});
    }
    if (const Json* heroes = r.At(root, "heroes")) {
        // The skins travel as an entry of their own under a reserved id. Heroes recognises that id
        // and hands the bits to the manager instead of looking up a hero.
        PlayerApply::HeroEntry skins;
        skins.id = ManagerHero::SUB_TYPE_SKIN;
        skins.skins = r.Bits(*heroes, "skins", "skins");
        s.heroes.push_back(std::move(skins));
        // Read once and copied into each hero, because Heroes passes the mask to the manager and
        // not to the single hero. With one value for all, the order of the heroes does not matter.
        const auto runeSlotMask = r.Number<std::int32_t>(*heroes, "runeSlotMask");
        r.Objects(*heroes, "owned", [&](const Json& item) {
            PlayerApply::HeroEntry hero;
            hero.id = r.Number<std::int32_t>(item, "id");
            hero.bought = true;
            hero.weaponPages = r.Number<std::uint8_t>(item, "weaponPages");
            hero.runePages = r.Number<std::uint8_t>(item, "runePages");
            // Needs the page count read above: a hero with two weapon pages gets the limits 12 and
            // 12. Heroes gives a page without an entry in this list a limit of 0.
            hero.slotLimits.assign(static_cast<std::size_t>(hero.weaponPages), 12);
            hero.runeSlotMask = runeSlotMask;
            hero.wins = r.Number<std::int32_t>(item, "wins");
            // A hero may leave the page out, and then no loadout is stored for it. An empty list
            // is different: it stores a loadout with an empty page.
            if (item.contains("weaponPage")) {
                // Weapon ids in page order, copies repeated.
                std::vector<std::int32_t> page;
                const Json& ids = item.at("weaponPage");
                // The ids are checked as 64-bit numbers from 1 to the largest signed 32-bit value,
                // so the cast below cannot change one. A single bad id refuses the whole page,
                // since dropping it would shift the weapons after it.
                if (!ids.is_array() || !std::all_of(ids.begin(), ids.end(), [](const Json& id) {
                        return id.is_number_integer() && id.get<std::int64_t>() > 0 && id.get<std::int64_t>() <= 0x7FFFFFFF;
                    }))
                    r.fault = r.fault.value_or("\"weaponPage\" is not a list of weapon ids");
                else
                    for (const Json& id : ids)
                        page.push_back(static_cast<std::int32_t>(id.get<std::int64_t>()));
                s.loadouts.emplace_back(hero.id, std::move(page));
            }
            // The entry is moved away here, so anything that needs the hero's id, such as the
            // loadout above, has to come first.
            s.heroes.push_back(std::move(hero));
        });
    }
    r.Objects(root, "shop", [&](const Json& item) {
        PlayerApply::ShopOffer offer;
        ReadSampleShopOffer(r, item, offer);
        s.shop.push_back(offer);
    });
}

// The loadouts the server keeps for the sample's heroes: stored before the
// hero message, whose handling reads them.
void StoreLoadouts(const Sample& s)
{
    for (const auto& [heroID, weapons] : s.loadouts) {
        // This hero exists only to be written out as a record. Going through the same writer as a
        // real hero keeps the stored format in one place.
        SingleHero hero(heroID);
        hero.isBought = true;
        // One page is enough because the sample describes only the first. The count comes before
        // the weapons, since page 0 is fetched and used just below.
        hero.SetWeaponPageCount(1);
        hero.RunePageCount(1);
        hero.GetWeaponPage(0)->EquipList = weapons;
        // When no record comes back, nothing is stored for this hero and the loop goes on with the
        // next.
        if (auto record = HeroLoadoutRecord::Write(hero))
            SyncValueSystem::SetHeroEquip(heroID, *record, static_cast<int>(record->size()));
    }
}

// Keeps the chosen hero for the life of the program. It returns a reference so that ApplySample
// can write the value and ChosenHero can read it from the same place. The value is 0 until a
// sample has been applied.
int& ChosenHeroID()
{
    static int hero = 0;
    return hero;
}

// Runs the three readers over the same root with one reader object, so they share a single fault.
// An empty result means that none was recorded; otherwise the sample is only partly filled and
// must not be applied.
std::optional<std::string> Read(const Json& root, Sample& s)
{
    Reader r;
    ReadSampleProfile(r, root, s);
    ReadEconomy(r, root, s.economy);
    ReadCollection(r, root, s);
    return r.fault;
}

// In the order the server sends its modules at login.
void ApplySample(Sample& s)
{
    using namespace PlayerApply;
    // Several lists are moved out of the sample from here on, so a sample can be applied only
    // once.
    FunctionStateUnlocks(std::move(s.functions));
    FunctionStateTutorials(std::move(s.functionTutorials));
    FunctionStateScreenTutorials(std::move(s.screenTutorials));
    FunctionStateVip(s.vip);
    FunctionStateEnd();
    OwnPlayer(s.flag, s.playerID, s.createTime, s.name, s.playerGID);
    PlayerStateMoney(s.money);
    PlayerStateEnergy(s.energy, s.maxEnergy, s.secondsPerPoint, static_cast<float>(s.secondsUntilFull));
    PlayerStateCrafting(s.crafting);
    PlayerStateUpgradeStone(s.upgradeStone);
    PlayerStateShow(s.showSkin, s.inviteConfig);
    PlayerStateLevel(s.level, s.exp, s.expBottom, s.expTop);
    PlayerStateRenameCount(s.renameCount);
    PlayerStateBuyEnergyCount(s.buyEnergyCount);
    PlayerStateEnd();
    MatchModuleFree(s.freeWins, s.freeKillHero, s.freeKillMinion);
    MatchModuleRank(s.rankWins, s.rankKillHero, s.rankKillMinion, s.masterCount);
    MatchModuleSeason(s.rank, s.rankScore, s.seasonHigh, s.lifeHigh, static_cast<float>(s.secondsUntilSeasonEnd));
    MatchModulePvpMoney(s.pvpMoneyToday, s.pvpMoneyMax);
    MatchModulePvpEnergy(s.pvpEnergyToday, s.pvpEnergyMax);
    StageModuleAll(std::move(s.stages));
    // The end call has to follow the balances and the sale list, because it makes the platform
    // take the user information again.
    PayStoreBalances(s.storePoints, s.freePoints, s.firstPay);
    PayStoreOnSale(std::move(s.onSale));
    PayStoreEnd();
    ApplyEconomy(s.economy);
    // Weapons, runes and skills come before the heroes. Each of these calls has the hero manager
    // equip automatically, and the run inside Heroes then finds the whole collection in place.
    Weapons(s.weapons);
    Runes(s.runes);
    Skills(s.skills);
    StoreLoadouts(s);
    // The id of the hero with the most wins when this is the first hero message, otherwise 0.
    ChosenHeroID() = Heroes(s.heroes);
    ShopItems(s.shop);
}

} // namespace

std::optional<std::string> SamplePlayer::Apply(std::string_view json)
{
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value and
    // can be reported as a reason like other faults.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded())
        return std::string("the sample player is not JSON");
    // Everything is read into this local object, so returning early with a fault simply drops it.
    Sample sample;
    // The fault texts are worded to follow "has", as in "the sample player has a card board of 3
    // cards, not 5". A new fault text should read on from there in the same way.
    if (std::optional<std::string> fault = Read(root, sample))
        return "the sample player has " + *fault;
    ApplySample(sample);
    return std::nullopt;
}

// Loads the whole file and leaves the judging to Apply. Only a file that cannot be opened is
// reported here; an empty file is opened, gives empty text and comes back as not being JSON.
std::optional<std::string> SamplePlayer::ApplyFile(const std::filesystem::path& file)
{
    // Binary mode hands over the bytes as they are stored, without translating line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "the sample player " + file.string() + " cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    return Apply(text.str());
}

int SamplePlayer::ChosenHero() { return ChosenHeroID(); }

// Only joins the path and does not look whether the file exists; ApplyFile reports that.
std::filesystem::path SamplePlayer::DefaultFile(const std::filesystem::path& resources)
{
    return resources / "devserver" / "sample-player.json";
}

} // namespace game

#endif
