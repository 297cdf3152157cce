/*
 * Handles analytics events and the module records of two platform managers. An analytics message
 * is driven by tables: its tag picks a row of SpriglyRows, the row's field table says which values
 * to read and in what order, and the row's function receives the filled list. The two module
 * handlers walk keyed records through ReadKeyedRecords instead and store what key 1 carries.
 */
#include "receiver/NetReceiverGlobal.h"

#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/platform/ManagerWyGame.h"
#include "scenes/QXOrvoGamePlugin.h"

#include <span>
#include <string_view>

namespace game {

namespace {

// The fields of an analytics event as message 37 carries them.
enum class FieldType { I32, U32, Str };
// The type picks the read call and the name only labels the value. Table order is wire order, so
// adding, removing or swapping an entry shifts the values read after it.
struct EventField {
    std::string_view name;
    FieldType type;
};
constexpr EventField MoneyFields[] = {
    {"nRewardType", FieldType::I32}, {"nSvr", FieldType::I32},      {"nULv", FieldType::I32},
    {"nMrsn", FieldType::I32},       {"nPMoney_c", FieldType::I32}, {"nFMoney_c", FieldType::I32},
    {"nPMoney_a", FieldType::I32},   {"nFMoney_a", FieldType::I32}, {"nParam1", FieldType::I32},
    {"nParam2", FieldType::I32},     {"nParam3", FieldType::I32},   {"szParam1", FieldType::Str},
    {"szParam2", FieldType::Str},    {"szParam3", FieldType::Str},
};
constexpr EventField SocialFields[] = {
    {"szTag", FieldType::Str}, {"nSvr", FieldType::I32},      {"nULv", FieldType::I32},
    {"szRsn", FieldType::Str}, {"szFrn_Mid", FieldType::Str}, {"szFrn_UserKey", FieldType::Str},
};
constexpr EventField ItemFields[] = {
    {"szTag", FieldType::Str},    {"nSvr", FieldType::I32},     {"nULv", FieldType::I32},
    {"nRewardType", FieldType::I32}, {"nItem", FieldType::I32}, {"nILv", FieldType::I32},
    {"nILv_s", FieldType::I32},   {"nItem_c", FieldType::I32},  {"nRsn", FieldType::I32},
    {"nStr2", FieldType::I32},    {"nStr2_s", FieldType::I32},  {"nParam1", FieldType::I32},
    {"nParam2", FieldType::I32},  {"nParam3", FieldType::I32},  {"szParam1", FieldType::Str},
    {"szParam2", FieldType::Str}, {"szParam3", FieldType::Str},
};
constexpr EventField AchievementFields[] = {
    {"szTag", FieldType::Str}, {"nSvr", FieldType::I32}, {"nULv", FieldType::I32},
    {"szCat", FieldType::Str}, {"szAnm", FieldType::Str}, {"szArlt", FieldType::Str},
};
// nGuildRank is the one unsigned field of these tables: 4294967295 stays that number, where I32
// would give -1.
constexpr EventField SpecificFields[] = {
    {"szTag", FieldType::Str},   {"nSvr", FieldType::I32},        {"nULv", FieldType::I32},
    {"szStr1", FieldType::Str},  {"nGuildID", FieldType::I32},    {"szGuildName", FieldType::Str},
    {"nGuildRank", FieldType::U32},
};
// The USERINFO row takes nServerId by index 0. The text after it is read but not used.
constexpr EventField UserInfoFields[] = {{"nServerId", FieldType::I32}, {"szIgnored", FieldType::Str}};
// The USERINFLOW row takes these by index, 0 for the text and 1 for the number, so a change of
// order must be made there too.
constexpr EventField UserInflowFields[] = {{"szTag", FieldType::Str}, {"nID", FieldType::I32}};

// The index must lie within the list and name an I32 or U32 field: std::get throws
// std::bad_variant_access on a text, and fields[at] is not range checked.
std::int64_t Number(const AnalyticsFields& fields, std::size_t at) { return std::get<std::int64_t>(fields[at].value); }

// The analytics rows of message 37, in the order their tags are compared.
struct SpriglyRow {
    std::string_view tag;
    std::span<const EventField> fields;
    // A plain function pointer, so a lambda used in the table cannot capture anything.
    void (*call)(AnalyticsFields fields);
};
const SpriglyRow SpriglyRows[] = {
    {"MONEY", MoneyFields, QXOrvoGamePlugin::spriglyEventMoney},
    {"SOCIAL", SocialFields, QXOrvoGamePlugin::spriglyEventSocial},
    {"ITEM", ItemFields, QXOrvoGamePlugin::spriglyEventItem},
    {"ACHIEVEMENT", AchievementFields, QXOrvoGamePlugin::spriglyEventAchievement},
    {"SPECIFIC", SpecificFields, QXOrvoGamePlugin::spriglyEventSpecific},
    // The server asks for the player's analytics profile again, with its id.
    {"USERINFO", UserInfoFields,
     [](AnalyticsFields fields) {
         QXOrvoGamePlugin::isNeedSendUserInfo = true;
         QXOrvoGamePlugin::nServerId = static_cast<int>(Number(fields, 0));
     }},
    {"USERINFLOW", UserInflowFields,
     [](AnalyticsFields fields) {
         QXOrvoGamePlugin::spriglySequentialEvents(std::get<std::string>(fields[0].value),
                                                   static_cast<int>(Number(fields, 1)));
     }},
};

// A failed read gives "", so the field still takes its place in the list and the indexes of later
// fields hold.
std::string ReadText(FlashResponseBase& reader) { return reader.ReadC_String(reader.ReadC_WORD()).value_or(""); }

} // namespace

// The tag that picks the row is not added to the fields; a szTag field is a further text of its
// own. For USERINFLOW the message is the tag, a text and an int, and the last two reach
// spriglySequentialEvents. An unknown tag leaves the rest of the message unread, since its layout
// is not known.
void NetReceiverGlobal::OnOrvoSprigly(FlashResponseBase& reader)
{
    const std::string tag = ReadText(reader);
    for (const SpriglyRow& row : SpriglyRows) {
        if (row.tag != tag) continue;
        AnalyticsFields fields;
        fields.reserve(row.fields.size());
        for (const EventField& field : row.fields) {
            // Both integer kinds widen to std::int64_t without loss, so Number can read either
            // one.
            switch (field.type) {
            case FieldType::I32: fields.push_back({std::string(field.name), std::int64_t{reader.ReadC_Int()}}); break;
            case FieldType::U32: fields.push_back({std::string(field.name), std::int64_t{reader.ReadC_DWORD()}}); break;
            case FieldType::Str: fields.push_back({std::string(field.name), ReadText(reader)}); break;
            }
        }
        row.call(std::move(fields));
        return;
    }
    Log::Info("OnOrvoSprigly: tag \"{0}\" reports nothing", tag);
}

void NetReceiverGlobal::OnOrvoGameModule(FlashResponseBase& reader)
{
    // The flag is ignored, and keys other than 1 read nothing from the message.
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key == 1) ManagerOrvoGame::Instance().nOrvoInviteCount(reader.ReadC_Int());
    });
}

void NetReceiverGlobal::OnWyGameModule(FlashResponseBase& reader)
{
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key != 1) return;
        ManagerWyGame& hall = ManagerWyGame::Instance();
        // The int and the two bytes must be read in this order; a byte other than 0 counts as
        // true.
        hall.HallVipLevel = reader.ReadC_Int();
        hall.IsYearVip = reader.ReadC_BYTE() != 0;
        hall.IsSuperVip = reader.ReadC_BYTE() != 0;
    });
}

} // namespace game
