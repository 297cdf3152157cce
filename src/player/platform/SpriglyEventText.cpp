/*
 * Turns an analytics event into the name and text of a customised event. Build picks the builder
 * by the event's kind; the builder reads the fields by name, where a missing one counts as 0 or as
 * empty text, and writes its own fixed sequence of fields. Money and Item also send their log type
 * and parameters through getRsn, which finds a code and a readable detail in ReasonRows. Names,
 * rarities and counts are looked up in the managers at that moment, so the text depends on the
 * player data at the time of building as well as on the event.
 */
#include "player/platform/SpriglyEventText.h"

#include "design/ActivityDataPacket.h"
#include "design/GameData.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/platform/SpriglyText.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerGuild.h"
#include "scenes/QXOrvoGamePlugin.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

namespace game {

namespace {

// What the detail of a reason is made of.
enum class Detail {
    None,
    ShopOrPayItem,    // U: the shop item p1's name; G: the pay item p1's store product
    Param1,           // p1 in decimal
    HeroName,         // hero p1
    Discraft,         // U: magic dust x p3; G: the weapon (49) or rune (52) p1
    Craft,            // U: the rune p1; G: magic dust x -p3
    Refine,           // U: the weapon p1; G: reward p2 x -p3
    Pvp,              // "PVP"
    ReturnReward,     // the inner log type's code, reward (p1, p2) x p3
    ActivityName,     // activity p1
    StageName,        // stage p1
    Param2Text,       // szParam2
    ChestName,        // chest p1
    GachaName,        // gacha p1
};

// first and last both belong to the range. When other is null, buy serves both directions, so it
// can hold a "G_" code: log type 14 gives "G_AUTO_REGENERATION" even for a spending.
struct ReasonRow {
    int first;
    int last;
    const char* buy;
    const char* other;  // null: the same either way
    Detail detail;
};

// The first matching row wins, so ranges must not overlap; apart from that the order is free. A
// number in a gap, such as 85, has no row and is reported as the number itself.
constexpr ReasonRow ReasonRows[] = {
    {7, 7, "U_BUY_AT_SHOP", "G_BUY_AT_SHOP", Detail::ShopOrPayItem},
    {14, 14, "G_AUTO_REGENERATION", nullptr, Detail::None},
    {19, 19, "U_OPERATOR_REWARD", "G_OPERATOR_REWARD", Detail::None},
    {30, 30, "G_LEVEL_UP_REWARD", nullptr, Detail::Param1},
    {41, 41, "U_BUY_ITEM_PAGE", nullptr, Detail::HeroName},
    {44, 44, "U_BUY_RUNE_PAGE", nullptr, Detail::HeroName},
    {45, 45, "U_BUY_ENERGY", "G_BUY_ENERGY", Detail::None},
    {47, 47, "G_MAIL_REWARD", nullptr, Detail::None},
    {49, 49, "U_DISCRAFT_RESULT", "G_DISCRAFT_RESULT", Detail::Discraft},
    {52, 52, "U_DISCRAFT_RESULT", "G_DISCRAFT_RESULT", Detail::Discraft},
    {50, 50, "U_CRAFT_RESULT", "G_CRAFT_RESULT", Detail::Craft},
    {54, 54, "U_CRAFT_RESULT", "G_CRAFT_RESULT", Detail::Craft},
    {55, 55, "U_USE_REFINE", "G_REFINING_RESULT", Detail::Refine},
    {60, 62, "U_GAME_PLAY", "G_GAME_PLAY", Detail::Pvp},
    {65, 65, "G_CHOICE_REWARD", nullptr, Detail::None},
    {70, 70, "G_RETURN_REWARD", nullptr, Detail::ReturnReward},
    {76, 76, "G_QUEST_REWARD", nullptr, Detail::ActivityName},
    {78, 83, "U_GAME_PLAY", "G_GAME_PLAY", Detail::StageName},
    {86, 86, "U_GAME_PLAY", "G_GAME_PLAY", Detail::StageName},
    {84, 84, "U_USE_REVIVE", nullptr, Detail::StageName},
    {87, 87, "U_USE_CREATEGUILD", nullptr, Detail::Param2Text},
    {89, 89, "G_SPECIAL_REWARD", nullptr, Detail::StageName},
    {90, 90, "U_ADD_CHEST_SIZE", nullptr, Detail::None},
    {91, 91, "U_USE_CHEST", "G_CHEST_REWARD", Detail::ChestName},
    {92, 92, "U_ADD_FRIEND_MAX", nullptr, Detail::None},
    {94, 94, "G_GUILD_REWARD", nullptr, Detail::Param2Text},
    {134, 134, "U_USE_RENAME", nullptr, Detail::Param2Text},
    {213, 213, "U_USE_ENERGYSLOT", "G_ENERGY_SLOT", Detail::None},
    {214, 214, "U_USE_RESETSLOT", nullptr, Detail::None},
    {215, 215, "G_LOGIN_REWARD", nullptr, Detail::None},
    {216, 216, "U_USE_GACHA", "G_GACHA", Detail::GachaName},
    {217, 217, "U_USE_RESET_LOGINBONUS", nullptr, Detail::None},
};

// The count is 64 bits wide so that callers can negate any int before passing it. A name "A" and a
// count of 5 give "Ax5".
std::string Times(const std::string& name, std::int64_t count) { return name + "x" + std::to_string(count); }

std::string StageName(int id)
{
    const SingleStage* stage = id != 0 ? StageManager::Instance().GetItem(id) : nullptr;
    return stage ? stage->Name : std::string();
}

// The log type that follows "LogType=" in log type 70's first text; none
// for anything but a whole number.
std::optional<int> InnerLogType(std::string_view text)
{
    std::string rest(text);
    // Each search starts again from the front, so a mark that only forms when another is taken out
    // is removed too. "LogType=30" leaves "30".
    for (std::size_t at = rest.find("LogType="); at != std::string::npos; at = rest.find("LogType="))
        rest.erase(at, 8);
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the whole rest: "30 " or "30;1" gives none, and so does an empty rest.
    if (error != std::errc() || end != rest.data() + rest.size() || rest.empty())
        return std::nullopt;
    return value;
}

// A parameter of 0 counts as not given, and an id that its manager does not know gives an empty
// detail; neither is an error. What p1, p2 and p3 mean depends on the row's Detail and, for
// several of them, on the direction.
std::string DetailOf(Detail detail, int logType, bool isBuy, int p1, int p2, int p3, std::string_view szParam1,
                     std::string_view szParam2)
{
    switch (detail) {
    case Detail::None:
        return {};
    case Detail::ShopOrPayItem:
        if (p1 == 0)
            return {};
        // The two directions look p1 up in different places: a spending in the shop, anything else
        // in the pay store.
        if (isBuy) {
            const SingleShopItemInfo* item = ManagerShop::Instance().GetItem(p1);
            return item ? item->szName : std::string();
        } else {
            const auto product = ManagerPayStore::Instance().GetSellVProduct(p1);
            return product ? product->VProductID : std::string();
        }
    case Detail::Param1:
        return p1 != 0 ? std::to_string(p1) : std::string();
    case Detail::HeroName: {
        const SingleHero* hero = p1 != 0 ? ManagerHero::Instance().GetItem(p1) : nullptr;
        return hero ? hero->Name() : std::string();
    }
    case Detail::Discraft:
        if (isBuy)
            return p3 != 0 ? Times(GameData::GetRewardName(5, 0), p3) : std::string();
        // Log types 49 and 52 share this case, so the log type has to tell whether p1 is a weapon
        // (reward type 3) or a rune (4).
        return p1 != 0 ? GameData::GetRewardName(logType == 49 ? 3 : 4, p1) : std::string();
    case Detail::Craft:
        if (isBuy)
            return p1 != 0 ? GameData::GetRewardName(4, p1) : std::string();
        // The sign is turned round: a p3 of -40 is written as "x40". Widening before the minus
        // keeps the smallest int from overflowing.
        return p3 != 0 ? Times(GameData::GetRewardName(5, 0), -static_cast<std::int64_t>(p3)) : std::string();
    case Detail::Refine:
        if (isBuy)
            return p1 != 0 ? GameData::GetRewardName(3, p1) : std::string();
        // Here p2 is the reward type itself. Both values must be given, as a type without an
        // amount, or the reverse, makes no detail.
        return p2 != 0 && p3 != 0 ? Times(GameData::GetRewardName(p2, 0), -static_cast<std::int64_t>(p3))
                                  : std::string();
    case Detail::Pvp:
        return "PVP";
    case Detail::ReturnReward: {
        if (szParam1.empty())
            return {};
        // Anything but "LogType=" and a whole number names no inner reason:
        // the detail stays empty rather than guess one.
        const std::optional<int> inner = InnerLogType(szParam1);
        if (!inner)
            return {};
        // Only the code of the inner reason is used, so its parameters are passed as 0. Code and
        // reward are joined without a separator: "LogType=30" with a p3 of 5 gives
        // "G_LEVEL_UP_REWARD", the reward's name and "x5". An inner type without a row starts the
        // detail with its number.
        return SpriglyEventText::getRsn(*inner, false, 0, 0, 0)[0] + Times(GameData::GetRewardName(p1, p2), p3);
    }
    case Detail::ActivityName: {
        const ActivityGameData* activity = p1 != 0 ? GameData::Instance().GetActivityData(p1) : nullptr;
        return activity ? std::string(activity->name.c_str(), activity->name.size()) : std::string();
    }
    case Detail::StageName:
        return StageName(p1);
    case Detail::Param2Text:
        return std::string(szParam2);
    case Detail::ChestName:
        return p1 != 0 ? GameData::GetRewardName(24, p1) : std::string();
    case Detail::GachaName: {
        const auto gacha = p1 != 0 ? ManagerGashapon::Instance().GetItem(p1) : nullptr;
        return gacha ? gacha->szName : std::string();
    }
    }
    // Each case above returns, so only a value outside the enum gets here.
    return {};
}

// Server 3 becomes "HERO3"; an event without the field gives "HERO0".
std::string Server(std::int64_t server) { return "HERO" + std::to_string(server); }

// A value without a word comes out in decimal, so a number that is new to the table still reaches
// the report and can be told apart. The table's size is deduced from the array.
template <std::size_t N>
std::string Word(const std::pair<int, const char*> (&table)[N], int value)
{
    for (const auto& [key, word] : table)
        if (key == value)
            return word;
    return std::to_string(value);
}

std::string Trim(std::string text)
{
    // Taken as unsigned char because std::isspace is undefined for negative values, which the
    // bytes of non-ASCII text can be where char is signed.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    // base() points just past the last character that is no space. Text made of spaces alone is
    // already empty after the step before, and this one then removes nothing.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

// Brings a 64-bit field into the range of int by clamping: 3000000000 becomes 2147483647 instead
// of wrapping round to a negative number, which Money and Item would take for a spending.
int I(const AnalyticsFields& fields, std::string_view name)
{
    return static_cast<int>(std::clamp<std::int64_t>(SpriglyEventText::Number(fields, name),
                                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// A field with the right name that holds text is passed over, and the search goes on. The result 0
// therefore stands for a sent 0, a missing field and a field of the wrong type alike.
std::int64_t SpriglyEventText::Number(const AnalyticsFields& fields, std::string_view name)
{
    for (const AnalyticsField& field : fields)
        if (field.name == name)
            if (const auto* number = std::get_if<std::int64_t>(&field.value))
                return *number;
    return 0;
}

// The counterpart of Number: a field that holds a number is not converted, and the result is
// empty.
std::string SpriglyEventText::Text(const AnalyticsFields& fields, std::string_view name)
{
    for (const AnalyticsField& field : fields)
        if (field.name == name)
            if (const auto* text = std::get_if<std::string>(&field.value))
                return *text;
    return {};
}

// The first string is the code and the second the detail. Log type 80 as a spending with nParam1 5
// falls into the row 78 to 83 and gives "U_GAME_PLAY" with the name of stage 5.
std::array<std::string, 2> SpriglyEventText::getRsn(int logType, bool isBuy, int nParam1, int nParam2, int nParam3,
                                                     std::string_view szParam1, std::string_view szParam2)
{
    for (const ReasonRow& row : ReasonRows) {
        if (logType < row.first || logType > row.last)
            continue;
        const char* code = isBuy || !row.other ? row.buy : row.other;
        return {code, DetailOf(row.detail, logType, isBuy, nParam1, nParam2, nParam3, szParam1, szParam2)};
    }
    // With no row the number itself serves as the code, so the reason is not lost; the detail
    // stays empty.
    return {std::to_string(logType), std::string()};
}

// Gives the word for a whole category, where GameData::GetRewardName also takes an id. Types 8 and
// 9 share one word, and a type not listed, such as 10, comes out as "10".
std::string SpriglyEventText::getRewardName(int rewardType)
{
    static constexpr std::pair<int, const char*> Words[] = {
        {1, "ENERGY"},  {2, "CHARACTER"},  {3, "ITEM"},  {4, "RUNE"},          {5, "MAGIC_DUST"}, {6, "REFINING_GEM"},
        {7, "GOLD"},    {8, "DIAMOND"},    {9, "DIAMOND"}, {11, "SKIN"},       {13, "FRIEND_LIMIT"}, {14, "SPELL"},
        {24, "CHEST"},
    };
    return Word(Words, rewardType);
}

std::string SpriglyEventText::getItemRarity(int rarity)
{
    static constexpr std::pair<int, const char*> Words[] = {{1, "BASIC"}, {2, "RARE"}, {3, "EPIC"}, {4, "LEGENDARY"}};
    return Word(Words, rarity);
}

std::string SpriglyEventText::getItemPrefix(int prefix)
{
    static constexpr std::pair<int, const char*> Words[] = {
        {1, "REBIRTH"}, {2, "VIGOR"}, {3, "SHARPNESS"}, {4, "SAVAGE"}, {5, "LETHALITY"},
        {6, "WISDOM"},  {7, "PROTECTION"}, {8, "DEFENSE"}, {9, "THIRST"},
    };
    return Word(Words, prefix);
}

// Several fight types share a word (7 and 14, 10 and 11), so the number cannot be recovered from
// the text.
std::string SpriglyEventText::getFightType(int fightType)
{
    static constexpr std::pair<int, const char*> Words[] = {
        {1, "PASSIVE_CHALLENGE"}, {2, "PVP_1v1_RANKED"},  {3, "PVP_1v1_CASUAL"}, {7, "TUTORIAL"},
        {14, "TUTORIAL"},         {8, "PVE_ADVENTURE"},   {9, "DAILY_CHALLENGE"}, {10, "LEGENDS"},
        {11, "LEGENDS"},          {12, "PVE_TRIALS"},     {13, "EVENT_CHALLENGE"},
    };
    return Word(Words, fightType);
}

std::string SpriglyEventText::Money(const AnalyticsFields& f)
{
    const int paid = I(f, "nPMoney_c");
    const int free = I(f, "nFMoney_c");
    // A fall in either balance makes it a spending: a paid change of 0 with a free change of -30
    // picks the "U_" code where the row has one.
    const auto reason = getRsn(I(f, "nMrsn"), paid < 0 || free < 0, I(f, "nParam1"), I(f, "nParam2"), I(f, "nParam3"),
                               Text(f, "szParam1"), Text(f, "szParam2"));
    SpriglyText text;
    text.Field("L_TAG", getRewardName(I(f, "nRewardType")));
    text.Field("L_SVR", Server(Number(f, "nSvr")));
    text.Field("L_ULV", Number(f, "nULv"));
    text.Field("L_MRSN", reason[0]);
    text.Field("L_MRSN_DTL", reason[1]);
    text.Field("L_PMONEY_C", paid);
    text.Field("L_FMONEY_C", free);
    text.Field("L_PMONEY_A", Number(f, "nPMoney_a"));
    text.Field("L_FMONEY_A", Number(f, "nFMoney_a"));
    // This is the time at which the text is built, not a time taken from the event.
    text.Field("L_CDT", SpriglyText::Now());
    return text.Text();
}

std::string SpriglyEventText::Item(const AnalyticsFields& f)
{
    const int rewardType = I(f, "nRewardType");
    const int item = I(f, "nItem");
    const int change = I(f, "nItem_c");
    // The sign of the change gives the direction: -1 is a use of the item, while 0 and above count
    // as a gain.
    const auto reason = getRsn(I(f, "nRsn"), change < 0, I(f, "nParam1"), I(f, "nParam2"), I(f, "nParam3"),
                               Text(f, "szParam1"), Text(f, "szParam2"));
    std::string str1;
    std::string str2;
    std::int64_t result = 0;
    // Works out L_RSLT and the two extra texts by reward type. Types 2, 11 and 14 report a fixed
    // 1. Weapons, runes and chests are looked up in their managers, and a weapon or rune that is
    // not found leaves 0 and empty texts.
    switch (rewardType) {
    case 2:
    case 11:
    case 14:
        result = 1;
        break;
    case 3:
        if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(item)) {
            str1 = getItemRarity(weapon->Rarity());
            // nStr2 holds a second weapon id, used just for its prefix. An unknown id or a prefix
            // of 0 leaves L_STR2 empty.
            const SingleWeapon* variant = ManagerWeapon::Instance().GetItem(I(f, "nStr2"));
            if (variant && variant->PrefixID() != 0)
                str2 = getItemPrefix(variant->PrefixID());
            // The change is added to the count the manager holds: 3 held and a change of 1 give 4.
            // The sum is done in 64 bits so that it cannot overflow.
            result = std::int64_t{weapon->Count()} + change;
        }
        break;
    case 4:
        if (const SingleRune* rune = ManagerRune::Instance().GetItem(item)) {
            str1 = getItemRarity(rune->Rarity());
            result = rune->Count;
        }
        break;
    case 24: {
        const ManagerChest& chests = ManagerChest::Instance();
        // For chests the event's item number is the chest type, so chests are counted by type and
        // not by identity.
        auto ofType = [item](const ManagerChest::Chest& chest) { return chest.ChestType == item; };
        // A chest may stand in either list, so both are counted: 2 in ChestArray, 1 in UnlockList
        // and a change of -1 give 2.
        result = std::count_if(chests.ChestArray.begin(), chests.ChestArray.end(), ofType) +
                 std::count_if(chests.UnlockList.begin(), chests.UnlockList.end(), ofType) + change;
        break;
    }
    // Other reward types, such as gold, have no count here and report 0.
    default:
        break;
    }
    SpriglyText text;
    text.Field("L_TAG", Text(f, "szTag"));
    text.Field("L_SVR", Server(Number(f, "nSvr")));
    text.Field("L_ULV", Number(f, "nULv"));
    text.Field("L_ICAT", getRewardName(rewardType));
    text.Field("L_ITEM", item);
    text.Field("L_ITEM_NM", GameData::GetRewardName(rewardType, item));
    text.Field("L_ILV", Number(f, "nILv"));
    text.Field("L_ILV_S", Number(f, "nILv_s"));
    text.Field("L_ITEM_C", change);
    text.Field("L_RSLT", result);
    text.Field("L_RSN", reason[0]);
    text.Field("L_RSN_DTL", reason[1]);
    text.Field("L_STR1", str1);
    text.Field("L_STR2", str2);
    text.Field("L_CDT", SpriglyText::Now());
    return text.Text();
}

std::string SpriglyEventText::Social(const AnalyticsFields& f)
{
    const std::string reason = Text(f, "szRsn");
    std::string key = Text(f, "szFrn_UserKey");
    bool friendInGame = false;
    if (key.empty()) {
        // Without a key there is nobody to look up, so the reason alone decides between "Y" and
        // "N".
        friendInGame = reason == "INVITE_FRIENDS";
    } else {
        // Each "@orvo" is cut out wherever it stands, 5 being its length; the search starts from
        // the front again to catch one formed by the cut.
        for (std::size_t at = key.find("@orvo"); at != std::string::npos; at = key.find("@orvo"))
            key.erase(at, 5);
        // Trimmed after the cut, since a space may have stood before the mark: "abc @orvo" becomes
        // "abc". The comparison below is exact, so a leftover space would turn a friend into "N".
        key = Trim(std::move(key));
        const auto& friends = QXOrvoGamePlugin::gameFriendsUserKeyList;
        friendInGame = std::find(friends.begin(), friends.end(), key) != friends.end();
    }
    SpriglyText text;
    text.Field("L_TAG", Text(f, "szTag"));
    text.Field("L_SVR", Server(Number(f, "nSvr")));
    text.Field("L_ULV", Number(f, "nULv"));
    text.Field("L_RSN", reason);
    text.Field("L_FRN_MID", Text(f, "szFrn_Mid"));
    text.Field("L_STR1", friendInGame ? "Y" : "N");
    text.Field("L_CDT", SpriglyText::Now());
    return text.Text();
}

// Copies the event's own fields and looks nothing up, so the player data has no influence on this
// text.
std::string SpriglyEventText::Achievement(const AnalyticsFields& f)
{
    SpriglyText text;
    text.Field("L_TAG", Text(f, "szTag"));
    text.Field("L_SVR", Server(Number(f, "nSvr")));
    text.Field("L_ULV", Number(f, "nULv"));
    text.Field("L_CAT", Text(f, "szCat"));
    text.Field("L_ANM", Text(f, "szAnm"));
    text.Field("L_ARLT", Text(f, "szArlt"));
    text.Field("L_CDT", SpriglyText::Now());
    return text.Text();
}

std::string SpriglyEventText::Specific(const AnalyticsFields& f)
{
    const std::int64_t guildId = Number(f, "nGuildID");
    std::string guildName = Text(f, "szGuildName");
    std::int64_t guildRank = Number(f, "nGuildRank");
    // A negative id skips the lookup. A missing field reads as 0 and is still looked up.
    if (guildId >= 0) {
        for (const auto& guild : ManagerGuild::Instance().GuildList) {
            // The list can hold empty entries, hence the test before the id is read. When no guild
            // matches, the name and rank sent with the event stand.
            if (guild && guild->GuildID == guildId) {
                guildName = guild->GuildName;
                guildRank = guild->GuildRank;
                break;
            }
        }
    }
    SpriglyText text;
    text.Field("L_TAG", Text(f, "szTag"));
    text.Field("L_SVR", Server(Number(f, "nSvr")));
    text.Field("L_ULV", Number(f, "nULv"));
    text.Field("L_STR1", Text(f, "szStr1"));
    text.Field("L_STR2", guildName);
    // The rank goes out one higher than it is held: 0 becomes 1, also when the event carried no
    // rank.
    text.Field("L_NUM1", guildRank + 1);
    text.Field("L_CDT", SpriglyText::Now());
    return text.Text();
}

SpriglyEventText::Built SpriglyEventText::Build(const AnalyticsEvent& event)
{
    using Builder = std::string (*)(const AnalyticsFields&);
    // Kinds are matched exactly, including case. A new kind needs a row here with its event name
    // and a builder of the same signature.
    static constexpr std::pair<std::string_view, std::pair<const char*, Builder>> Kinds[] = {
        {"money", {"MONEY", &Money}},
        {"item", {"ITEM", &Item}},
        {"social", {"SOCIAL", &Social}},
        {"achievement", {"ACHIEVEMENT", &Achievement}},
        {"specific", {"SPECIFIC", &Specific}},
    };
    for (const auto& [kind, row] : Kinds)
        if (kind == event.kind)
            return {row.first, row.second(event.fields)};
    // The empty name is the sign for the caller that the kind is unknown; no builder has run.
    return {};
}

} // namespace game
