/*
 * Turns the sample player's JSON into the messages a client receives at login, and into three
 * smaller ones that update the shown state, a bought hero or bought skins. Each public function
 * first has Read parse the whole JSON into a Sample and encodes only if no fault came back, so a
 * bad sample gives an error and no partial output. Most messages are built with Records: Record
 * opens an entry under a key and the Put and Bits calls after it add its fields in wire order. No
 * state survives a call, so the later messages read the sample again.
 */
#include "devserver/DevLoginBurst.h"

#include "core/JsonFieldReader.h"
#include "core/SamplePlayerProfile.h"
#include "core/ServerBitArray.h"
#include "devserver/DevOffers.h"
#include "devserver/DevRecords.h"
#include "net/NetByteWriter.h"

#include <array>
#include <limits>
#include <vector>

namespace devserver {

namespace {

using game::NetByteWriter;
using game::ServerBitArray;
using Json = game::JsonFieldReader::Json;

// Message 118's key of the skin bits, and the slots of a full weapon page.
constexpr std::int32_t HeroSkinKey = 10000;
constexpr std::uint8_t WeaponPageSlots = 12;
// An activity's action that hands out a reward.
constexpr std::int32_t ActivityRewardAction = 8;

// The stage and stage-group arrays of message 489 key 8.
struct StageProgress {
    // The members stand in the order in which FromSample writes them into one record, but the
    // calls there set the wire order, not this declaration.
    ServerBitArray stageOpen;
    std::array<ServerBitArray, 3> stageStar;
    ServerBitArray stageSpecial;
    ServerBitArray groupOpen;
    std::array<ServerBitArray, 3> groupStar;
    ServerBitArray groupSpecial;
    std::int32_t maxDaily = 0;
    std::int32_t dailyCompleted = 0;
};

using Reader = game::JsonFieldReader;

// Everything the sample carries, read before any of it is applied.
struct Sample : game::SampleProfile<StageProgress> {
    // The collection: equipment counts (505 runes, 506 weapons), summon
    // skills (507), heroes and skins (118), shop offers (132).
    struct Count {
        std::int32_t id = 0, count = 0;
    };
    std::vector<Count> weapons, runes;
    ServerBitArray skills, skins;
    // A listed hero is bought unless the sample says "bought": false; a
    // hero not bought may still be free to use ("freeUse": 1 PvP, 2 PvE, 3 both).
    struct Hero {
        // The member order matters: Read and HeroBought fill the first four by position, so a
        // member inserted among them would shift the values.
        std::int32_t id = 0, wins = 0;
        std::uint8_t weaponPages = 0, runePages = 0;
        bool bought = true;
        std::uint8_t freeUse = 0;
    };
    // One mask serves all heroes; PutHero repeats it in each hero's record.
    std::int32_t runeSlotMask = 0;
    std::vector<Hero> heroes;
    std::vector<DevShopOffer> shop;
    // The gacha offers (407), each open, once.
    std::vector<DevGachaOffer> gacha;
    // The activities the player takes part in (483): missions of the
    // daily (4), expert (2) and achievement (6) boards, each with its
    // condition's count, the progress made and its reward; or, in place of
    // the reward, another action on a target (a shop or gacha sale that
    // times the item it names).
    struct Activity {
        std::int32_t id = 0, post = 0, ifType = 0, ifNum = 0, matchNum = 0;
        std::int32_t rewardType = 0, rewardID = 0, rewardCount = 0;
        // The default lets an entry with just a "reward" go out as a reward action without naming
        // a type.
        std::int32_t actionType = ActivityRewardAction, actionTarget = 0;
        std::int32_t endSeconds = 0;
        bool done = false;
    };
    std::vector<Activity> activities;
};

// Returns the fault, so an empty result means success. Reading goes on after a fault and the
// outcome is looked at once, at the end; the contents of s are of use only when no fault is
// returned.
std::optional<std::string> Read(const Json& root, Sample& s)
{
    Reader r;
    ReadSampleProfile(r, root, s);
    r.Objects(root, "weapons", [&](const Json& item) {
        s.weapons.push_back({r.Number<std::int32_t>(item, "id"), r.Number<std::int32_t>(item, "count")});
    });
    r.Objects(root, "runes", [&](const Json& item) {
        s.runes.push_back({r.Number<std::int32_t>(item, "id"), r.Number<std::int32_t>(item, "count")});
    });
    if (const Json* skills = r.At(root, "skills"))
        s.skills = r.Bits(*skills, "skills");
    if (const Json* heroes = r.At(root, "heroes")) {
        s.skins = r.Bits(*heroes, "skins", "skins");
        s.runeSlotMask = r.Number<std::int32_t>(*heroes, "runeSlotMask");
        r.Objects(*heroes, "owned", [&](const Json& item) {
            Sample::Hero hero{r.Number<std::int32_t>(item, "id"), r.Number<std::int32_t>(item, "wins"),
                              r.Number<std::uint8_t>(item, "weaponPages"), r.Number<std::uint8_t>(item, "runePages")};
            // Both keys are optional and are read only when present, which leaves the defaults of
            // bought and not free to use for a plain entry.
            if (item.contains("bought")) hero.bought = r.Flag(item, "bought");
            if (item.contains("freeUse")) {
                hero.freeUse = r.Number<std::uint8_t>(item, "freeUse");
                if (hero.freeUse > 3) r.Fail("\"freeUse\" is not 0 to 3");
            }
            s.heroes.push_back(hero);
        });
    }
    s.shop = ReadShopOffers(r, root);
    s.gacha = ReadGachaOffers(r, root);
    // A sample without "activities" is valid and leaves the list empty, for which FromSample sends
    // no message 483.
    if (root.is_object() && root.contains("activities"))
        r.Objects(root, "activities", [&](const Json& item) {
            Sample::Activity a;
            a.id = r.Number<std::int32_t>(item, "id");
            a.post = r.Number<std::int32_t>(item, "post");
            a.ifType = r.Number<std::int32_t>(item, "ifType");
            a.ifNum = r.Number<std::int32_t>(item, "ifNum");
            a.matchNum = r.Number<std::int32_t>(item, "matchNum");
            // An "action" takes precedence: a "reward" beside it is not read and the reward fields
            // stay 0. Type 8 is refused in an "action" because it would go out as a reward with
            // nothing in it.
            if (!item.contains("action")) {
                if (const Json* reward = r.At(item, "reward")) {
                    a.rewardType = r.Number<std::int32_t>(*reward, "type");
                    a.rewardID = r.Number<std::int32_t>(*reward, "id");
                    a.rewardCount = r.Number<std::int32_t>(*reward, "count");
                }
            } else if (const Json* action = r.At(item, "action")) {
                a.actionType = r.Number<std::int32_t>(*action, "type");
                a.actionTarget = r.Number<std::int32_t>(*action, "id");
                if (a.actionType == ActivityRewardAction) r.Fail("an activity's reward action has no \"reward\"");
            }
            a.endSeconds = r.Number<std::int32_t>(item, "endSeconds");
            a.done = r.Flag(item, "done");
            // With an "ifNum" of 3 the progress may be 0 to 3, while 4 is a fault. Full progress
            // does not set the done mark, which comes from its own key.
            if (a.ifNum < 1 || a.matchNum < 0 || a.matchNum > a.ifNum)
                r.Fail("an activity's \"matchNum\" is not 0 to its \"ifNum\"");
            s.activities.push_back(a);
        });
    return r.fault;
}

// One activity's record of message 483: in time, its condition (no values),
// the reward or the other action as its first action (the others empty),
// progress, done mark.
void PutActivity(Records& records, const Sample::Activity& a)
{
    // The record has a fixed length, so unused fields are written as zeros and not left out. The
    // three zeros here hold the places of the condition's values.
    records.Record(a.id).Put(a.post).Put(a.ifType);
    for (int i = 0; i < 3; ++i) records.Put(std::int32_t{0});
    records.Put(a.actionType).Put(a.actionTarget).Put(a.rewardType).Put(a.rewardID).Put(a.rewardCount);
    // An action takes five numbers: type, target, reward type, reward id and reward count. The
    // first is written above, and this loop fills the other two with ten zeros.
    for (int action = 1; action < 3; ++action)
        for (int i = 0; i < 5; ++i) records.Put(std::int32_t{0});
    records.Put(a.ifNum).Put(a.matchNum).Put(std::uint8_t{1}).Put(static_cast<std::uint8_t>(a.done ? 1 : 0))
        .Put(a.endSeconds).Put(std::int32_t{0});
}

// One hero's record of message 118: bought and free-use state, its page
// counts, every slot of every weapon page open, the rune slots and wins.
void PutHero(Records& heroes, const Sample& s, const Sample::Hero& hero)
{
    heroes.Record(hero.id)
        .Put(static_cast<std::uint8_t>(hero.bought ? 1 : 0))
        .Put(hero.freeUse)
        .Put(hero.weaponPages)
        .Put(hero.runePages);
    // The record's length depends on the page count written above, so exactly that many bytes must
    // follow: a hero with 2 weapon pages gets 12, 12. Rune pages have no such bytes, just the one
    // slot mask.
    for (int page = 0; page < hero.weaponPages; ++page) heroes.Put(WeaponPageSlots);
    heroes.Put(s.runeSlotMask).Put(hero.wins).Put(std::int32_t{0}).Put(std::int32_t{0});
}

// Written field by field, without Records, because this message has a single object word in place
// of keyed entries. The two lengths precede the two texts, as in DevLogin::SelfMessageOf.
std::vector<std::uint8_t> OwnPlayer(const Sample& s)
{
    NetByteWriter out(64);
    out.Append(std::uint16_t{33});
    out.Append(std::uint32_t{0});
    out.Append(s.flag);
    out.Append(s.playerID);
    out.Append(s.createTime);
    out.Append(static_cast<std::uint16_t>(s.name.size()));
    out.Append(static_cast<std::uint16_t>(s.playerGID.size()));
    out.AppendText(s.name);
    out.AppendText(s.playerGID);
    return out.Bytes();
}

} // namespace

std::optional<std::vector<std::vector<std::uint8_t>>> DevLoginBurst::FromSample(const nlohmann::json& root,
                                                                                std::string& error)
{
    Sample s;
    if (std::optional<std::string> fault = Read(root, s)) {
        error = "the sample player has " + *fault;
        return std::nullopt;
    }
    std::vector<std::vector<std::uint8_t>> burst;
    // The own player first, as the login's answer; its state comes last:
    // once the state (366) is stamped, the whole burst is in.
    burst.push_back(OwnPlayer(s));
    burst.push_back(Records(371)
                        .Record(1).Bits(s.functions)
                        .Record(2).Bits(s.functionTutorials)
                        .Record(3).Bits(s.screenTutorials)
                        .Record(4).Put(s.vip)
                        .Bytes());
    // The season's end is cast because Put takes the field's width from the argument's type; the
    // same goes for the other casts in these chains.
    burst.push_back(Records(76)
                        .Record(1).Put(s.freeWins).Put(s.freeKillHero).Put(s.freeKillMinion)
                        .Record(2).Put(s.rankWins).Put(s.rankKillHero).Put(s.rankKillMinion).Put(s.masterCount)
                        .Record(3).Put(s.rank).Put(s.rankScore).Put(s.seasonHigh).Put(s.lifeHigh)
                        .Put(static_cast<std::uint64_t>(s.secondsUntilSeasonEnd))
                        .Record(4).Put(s.pvpMoneyToday).Put(s.pvpMoneyMax)
                        .Record(5).Put(s.pvpEnergyToday).Put(s.pvpEnergyMax)
                        .Bytes());
    // All of the stage progress is one record under key 8. A named variable is needed because the
    // loops over the three star arrays interrupt the chain of calls.
    Records stages(489);
    stages.Record(8).Bits(s.stages.stageOpen);
    for (const ServerBitArray& star : s.stages.stageStar) stages.Bits(star);
    stages.Bits(s.stages.stageSpecial).Bits(s.stages.groupOpen);
    for (const ServerBitArray& star : s.stages.groupStar) stages.Bits(star);
    stages.Bits(s.stages.groupSpecial).Put(s.stages.maxDaily).Put(s.stages.dailyCompleted);
    burst.push_back(stages.Bytes());
    burst.push_back(Records(111)
                        .Record(1).Put(s.storePoints).Put(s.freePoints).Put(static_cast<std::uint8_t>(s.firstPay ? 1 : 0))
                        .Record(2).Bits(s.onSale)
                        .Bytes());
    // Runes and weapons share one layout and differ just in the message id. An empty list still
    // produces its message, without records.
    const auto counts = [](std::uint16_t id, const std::vector<Sample::Count>& items) {
        Records records(id);
        for (const Sample::Count& item : items) records.Record(item.id).Put(item.count).Put(std::uint8_t{0});
        return records.Bytes();
    };
    burst.push_back(counts(505, s.runes));
    burst.push_back(counts(506, s.weapons));
    Records skills(507);
    // Skills go out as one record for each set bit, unlike the skins, which are sent as a bit
    // array. The count is in words of 32 bits: two words cover ids 0 to 63, and bits 3 and 40 give
    // the records 3 and 40.
    for (int id = 0; id < s.skills.GetRawDataNum() * 32; ++id)
        if (s.skills.GetBit(id)) skills.Record(id).Put(std::uint8_t{1});
    burst.push_back(skills.Bytes());
    Records shop(132);
    for (const DevShopOffer& o : s.shop)
        shop.Record(o.id).Put(o.group).Put(o.open).Put(o.productType).Put(o.productCount).Put(o.priceType1)
            .Put(o.price1).Put(o.productID1).Put(o.priceType2).Put(o.price2).Put(o.productID2);
    burst.push_back(shop.Bytes());
    Records gacha(407);
    for (const DevGachaOffer& g : s.gacha)
        gacha.Record(g.id).Put(std::uint8_t{1}).Put(std::int32_t{1}).Put(g.priceType1).Put(g.price1).Put(g.priceType2)
            .Put(g.price2);
    burst.push_back(gacha.Bytes());
    // Heroes: the skins, then each owned hero, bought, with every slot of
    // every weapon page open.
    Records heroes(118);
    // The skins share the message's key space with the heroes, whose records are keyed by id, so
    // no hero may have the id 10000.
    heroes.Record(HeroSkinKey).Bits(s.skins);
    for (const Sample::Hero& hero : s.heroes) PutHero(heroes, s, hero);
    burst.push_back(heroes.Bytes());
    // With no activities this message is left out altogether, while the lists above are sent even
    // when empty.
    if (!s.activities.empty()) {
        Records activities(483);
        for (const Sample::Activity& a : s.activities) PutActivity(activities, a);
        burst.push_back(activities.Bytes());
    }
    // The keys stand for separate parts of the state, so a later 366 can carry a single one, as
    // ShownState does with key 5. The zero in the middle of key 5 is the place of the support
    // weapon, which the sample does not supply.
    burst.push_back(Records(366)
                        .Record(1).Put(s.money)
                        .Record(2).Put(s.energy).Put(s.maxEnergy)
                        .Put(static_cast<std::int64_t>(s.secondsPerPoint))
                        .Put(static_cast<std::int64_t>(s.secondsUntilFull))
                        .Record(3).Put(s.crafting)
                        .Record(4).Put(s.upgradeStone)
                        .Record(5).Put(static_cast<std::uint32_t>(s.showSkin)).Put(std::uint32_t{0}).Put(s.inviteConfig)
                        .Record(6).Put(static_cast<std::uint8_t>(s.level)).Put(s.exp).Put(s.expBottom).Put(s.expTop)
                        .Record(7).Put(s.renameCount)
                        .Record(8).Put(s.buyEnergyCount)
                        .Bytes());
    return burst;
}

// Builds key 5 alone, with the skin setting still taken from the sample. The whole sample is read
// for it, so a fault in an unrelated part, say the shop, makes this fail too.
std::optional<std::vector<std::uint8_t>> DevLoginBurst::ShownState(const nlohmann::json& sample,
                                                                   std::uint32_t supportWeapon,
                                                                   std::optional<std::uint32_t> inviteBits,
                                                                   std::string& error)
{
    Sample s;
    if (std::optional<std::string> fault = Read(sample, s)) {
        error = "the sample player has " + *fault;
        return std::nullopt;
    }
    // Invite bits that are given as 0 are sent as 0; the sample's setting is used only when none
    // are given.
    return Records(366)
        .Record(5).Put(static_cast<std::uint32_t>(s.showSkin)).Put(supportWeapon).Put(inviteBits.value_or(s.inviteConfig))
        .Bytes();
}

// Builds the record of one hero as it stands after the purchase. Its wins and page counts come
// from the sample if the hero is listed there, and the rune slot mask comes from the sample either
// way.
std::optional<std::vector<std::uint8_t>> DevLoginBurst::HeroBought(const nlohmann::json& sample, std::int32_t heroId,
                                                                   std::string& error)
{
    Sample s;
    if (std::optional<std::string> fault = Read(sample, s)) {
        error = "the sample player has " + *fault;
        return std::nullopt;
    }
    // A hero the sample does not list arrives with one page of each kind.
    Sample::Hero hero{heroId, 0, 1, 1};
    // The loop runs to the end, so the last entry wins if the sample lists the hero twice.
    for (const Sample::Hero& listed : s.heroes)
        if (listed.id == heroId) hero = listed;
    // These must follow the copy, which may bring in the state from before the purchase: a hero
    // listed as not bought with "freeUse" 3 goes out as bought with 0.
    hero.bought = true;
    hero.freeUse = 0;
    Records heroes(118);
    PutHero(heroes, s, hero);
    return heroes.Bytes();
}

// Sends the full set of skins, the sample's own and the bought ones together, not just the
// additions. Nothing is remembered here, so a skin bought earlier is included only if the sample
// or the list names it.
std::optional<std::vector<std::uint8_t>> DevLoginBurst::SkinsBought(const nlohmann::json& sample,
                                                                    const std::vector<std::int32_t>& bought,
                                                                    std::string& error)
{
    Sample s;
    if (std::optional<std::string> fault = Read(sample, s)) {
        error = "the sample player has " + *fault;
        return std::nullopt;
    }
    // Ids outside 0 to 65535 are skipped without an error, which keeps negative indexes and very
    // large ones away from the bit array. Setting a bit twice changes nothing, so duplicates do no
    // harm.
    for (const std::int32_t skin : bought)
        if (skin >= 0 && skin <= 65535) s.skins.SetBit(skin, true);
    Records heroes(118);
    // The message holds only the skin record; no hero's record is repeated.
    heroes.Record(HeroSkinKey).Bits(s.skins);
    return heroes.Bytes();
}

} // namespace devserver
