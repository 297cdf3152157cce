/*
 * Keeps the development server's guilds in memory and answers guild requests against them. Load
 * fills the list from the fixture; Request reads the sub-command byte and either answers a query
 * with a pushed message or hands over to a handler, whose returned code becomes the answer while
 * pushes, notices and the note collect in the Outcome. Applicants sit in the same vector as real
 * members, told apart by GradeApplicant, so code that counts or informs members has to filter
 * them. Find and MemberOf return pointers into vectors, which an insertion or erasure there can
 * invalidate.
 */
#include "devserver/DevGuilds.h"

#include "devserver/DevFixture.h"
#include "devserver/DevLogin.h"
#include "devserver/DevRecords.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <algorithm>
#include <stdexcept>

namespace devserver {

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;
using game::NetByteWriter;

// The Sub constants are the first byte of a request body; a value without a case in Request is
// answered 0.
constexpr std::uint8_t SubCreate = 1;
constexpr std::uint8_t SubSettings = 2;
constexpr std::uint8_t SubLeave = 5;
constexpr std::uint8_t SubGrade = 6;
constexpr std::uint8_t SubList = 3;
// A smaller number is a higher grade, which the comparisons in Settings, Leave and Grade rely on.
constexpr std::uint8_t GradeViceChief = 1;
constexpr std::uint8_t GradeMember = 3;
// The two cost types a creation may name; the choice also picks between moneyPrice_ and
// goldPrice_.
constexpr std::uint8_t MoneyCost = 7;
constexpr std::uint8_t GoldCost = 8;
constexpr std::uint8_t SubJoin = 4;
constexpr std::uint8_t SubSearch = 8;
constexpr std::uint8_t SubMembers = 9;
// Message 123's keys and message 122's parts.
constexpr std::int32_t UpdateKey = 1;
constexpr std::int32_t CooldownKey = 3;
// The parts are bits, not numbers: DataOf joins both into 3 because it writes both.
constexpr std::uint32_t DataPart = 1;
constexpr std::uint32_t MemberPart = 2;
constexpr std::size_t SearchNameMost = 64;
// The kinds of the chat's notice lines.
constexpr std::int32_t NoticePromoted = 1;
constexpr std::int32_t NoticeDemoted = 2;
constexpr std::int32_t NoticeLeft = 4;
constexpr std::int32_t NoticeRemoved = 5;
constexpr std::int32_t NoticeSettings = 6;
constexpr std::int32_t NoticeAccepted = 7;

Bytes Code(std::uint8_t code) { return {code}; }

// A pushed message to the asking player, answered with code 0.
DevGuilds::Outcome Pushed(std::uint32_t player, Bytes message, std::string note)
{
    DevGuilds::Outcome outcome;
    outcome.pushes.push_back({player, std::move(message)});
    outcome.note = std::move(note);
    outcome.fields = Code(0);
    return outcome;
}

} // namespace

// Applicants are left out, while the members the fixture gives only as a number are added. With 20
// unnamed, three members and one applicant the result is 23.
std::uint32_t DevGuilds::Guild::MemberCount() const
{
    const auto named = std::count_if(members.begin(), members.end(),
                                     [](const Member& member) { return member.grade != GradeApplicant; });
    return unnamed + static_cast<std::uint32_t>(named);
}

// Gives 0 when no listed member is chief, which a fixture guild can have, since Load does not ask
// for one.
std::uint32_t DevGuilds::Guild::ChiefID() const
{
    for (const Member& member : members)
        if (member.grade == GradeChief)
            return member.id;
    return 0;
}

// Everything is built in a local object and moved over at the end, so an error leaves the current
// guilds as they were. Any standard exception on the way becomes the error text and false. A root
// without the section is valid and gives no guilds.
bool DevGuilds::Load(const Json& root, const DevLogin& accounts, std::string& error)
{
    const auto section = root.is_object() ? root.find("guilds") : root.end();
    if (section == root.end()) {
        *this = DevGuilds();
        return true;
    }
    try {
        DevGuilds loaded;
        const Json& g = *section;
        if (!g.is_object())
            throw std::runtime_error("\"guilds\" is not an object");
        loaded.legendSeconds_ = FixtureWhole<std::uint64_t>(g, "legendSeconds", 0);
        if (const auto price = g.find("createPrice"); price != g.end() && price->is_object()) {
            loaded.moneyPrice_ = FixtureWhole<std::int32_t>(*price, "money", 0);
            loaded.goldPrice_ = FixtureWhole<std::int32_t>(*price, "gold", 0);
        }
        // Members and cooldowns both name their player through this, so the same rules of naming
        // hold for either.
        auto playerOf = [&](const Json& entry, Member& member) {
            FixturePlayer named = FixturePlayerOf(entry, accounts, "guild");
            member.id = named.id;
            member.name = std::move(named.name);
        };
        for (const Json& entry : g.value("list", Json::array())) {
            if (!entry.is_object())
                throw std::runtime_error("a fixture guild is not an object");
            Guild guild;
            guild.id = FixtureWhole<std::uint32_t>(entry, "id", 0);
            guild.name = entry.value("name", std::string());
            // Id 0 stands for "no guild" in GuildOf and StateOf, so no guild may have it. Find
            // looks among the guilds loaded so far, which catches a repeated id.
            if (guild.id == 0 || guild.name.empty() || loaded.Find(guild.id))
                throw std::runtime_error("a fixture guild needs a new id and a name");
            guild.message = entry.value("message", std::string());
            guild.rank = FixtureWhole<std::int32_t>(entry, "rank", 0);
            guild.lastRank = FixtureWhole<std::int32_t>(entry, "lastRank", guild.rank);
            guild.power = FixtureWhole<std::uint32_t>(entry, "power", 0);
            guild.config = FixtureWhole<std::uint32_t>(entry, "config", 2);
            guild.picture = FixtureWhole<std::uint32_t>(entry, "picture", 0);
            guild.unnamed = FixtureWhole<std::uint32_t>(entry, "unnamedMembers", 0);
            for (const Json& item : entry.value("members", Json::array())) {
                if (!item.is_object())
                    throw std::runtime_error("a member of guild " + guild.name + " is not an object");
                Member member;
                playerOf(item, member);
                // The default of 3 is a plain member.
                member.grade = FixtureWhole<std::uint8_t>(item, "grade", 3);
                if (member.grade > GradeApplicant)
                    throw std::runtime_error("a member of guild " + guild.name + " has a grade above 4");
                member.power = FixtureWhole<std::uint32_t>(item, "power", 0);
                member.hero = FixtureWhole<std::uint32_t>(item, "hero", 0);
                member.masterCount = FixtureWhole<std::uint32_t>(item, "masterCount", 0);
                member.devotion = FixtureWhole<std::uint32_t>(item, "devotion", 0);
                // An application counts as well, so a player cannot be a member of one fixture
                // guild and an applicant of another.
                if (loaded.GuildOf(member.id) != 0 || loaded.Applies(member.id))
                    throw std::runtime_error("guild fixture player " + member.name + " is in two guilds");
                guild.members.push_back(std::move(member));
            }
            // Checked after the whole list is read, because unnamed members count and applicants
            // do not: 28 unnamed and two members fit, 28 and three do not.
            if (guild.MemberCount() > MemberMax)
                throw std::runtime_error("guild " + guild.name + " has more than 30 members");
            loaded.guilds_.push_back(std::move(guild));
        }
        for (const Json& entry : g.value("cooldowns", Json::array())) {
            Member player;
            playerOf(entry, player);
            // The seconds are kept as given, and 0 counts as no cooldown wherever the map is read.
            // A later entry for the same player replaces the earlier one.
            loaded.cooldowns_[player.id] = FixtureWhole<std::uint64_t>(entry, "seconds", 0);
        }
        *this = std::move(loaded);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Settings, Leave and Grade pass in the result of GuildOf unchecked; for a guildless player that
// is 0, which no guild has, so they get null.
DevGuilds::Guild* DevGuilds::Find(std::uint32_t id)
{
    for (Guild& guild : guilds_)
        if (guild.id == id)
            return &guild;
    return nullptr;
}

// The cast only shares the search above, which changes nothing; the result is const again for the
// caller.
const DevGuilds::Guild* DevGuilds::Find(std::uint32_t id) const { return const_cast<DevGuilds*>(this)->Find(id); }

// An applicant is treated as guildless here and gets 0; Applies answers for applications.
std::uint32_t DevGuilds::GuildOf(std::uint32_t player) const
{
    for (const Guild& guild : guilds_)
        for (const Member& member : guild.members)
            if (member.id == player && member.grade != GradeApplicant)
                return guild.id;
    return 0;
}

// Unnamed members have no ids, so the list can be shorter than MemberCount. An unknown guild gives
// an empty list.
std::vector<std::uint32_t> DevGuilds::MembersOf(std::uint32_t guildID) const
{
    std::vector<std::uint32_t> ids;
    if (const Guild* guild = Find(guildID))
        for (const Member& member : guild->members)
            if (member.grade != GradeApplicant)
                ids.push_back(member.id);
    return ids;
}

bool DevGuilds::Applies(std::uint32_t player) const
{
    for (const Guild& guild : guilds_)
        for (const Member& member : guild.members)
            if (member.id == player && member.grade == GradeApplicant)
                return true;
    return false;
}

// The list and search messages share one layout, except that the list puts the rank in front of
// each id.
Bytes DevGuilds::GuildsMessage(std::uint16_t message, const std::vector<const Guild*>& guilds) const
{
    NetByteWriter out(64);
    out.Append(message);
    // The count is one byte, and the loop stops at the same 255, so the count and the entries
    // written always agree.
    out.Append(static_cast<std::uint8_t>(std::min<std::size_t>(guilds.size(), 255)));
    for (std::size_t i = 0; i < guilds.size() && i < 255; ++i) {
        const Guild& guild = *guilds[i];
        if (message == ListMessage)
            out.Append(guild.rank);
        out.Append(guild.id);
        AppendText(out, guild.name);
        AppendText(out, guild.message);
        out.Append(guild.lastRank);
        out.Append(guild.power);
        out.Append(guild.config);
        out.Append(guild.MemberCount());
        out.Append(guild.picture);
    }
    return out.Bytes();
}

Bytes DevGuilds::DataOf(const Guild& guild, const OnlineOf& online) const
{
    NetByteWriter out(128);
    out.Append(DataMessage);
    out.Append(DataPart | MemberPart);
    AppendText(out, guild.name);
    AppendText(out, guild.message);
    out.Append(guild.config);
    out.Append(guild.rank);
    out.Append(guild.ChiefID());
    out.Append(guild.power);
    out.Append(guild.picture);
    // Applicants are included, so this number can be above MemberCount; unnamed members are not,
    // so it can also be below. It has to match the loop that follows.
    out.Append(static_cast<std::int32_t>(guild.members.size()));
    for (const Member& member : guild.members) {
        AppendMember(out, member);
        // Both callbacks are optional: without them a member is written as offline and with a
        // configuration of 0.
        out.Append(static_cast<std::uint8_t>(online && online(member.id) ? 1 : 0));
        out.Append(std::uint32_t{0});
        out.Append(configOf_ ? configOf_(member.id) : std::uint32_t{0});
    }
    return out.Bytes();
}

// Used by DataOf, which adds more fields after each member, and by the member list, which does
// not. A change of the order here changes both messages.
void DevGuilds::AppendMember(game::NetByteWriter& out, const Member& member)
{
    out.Append(member.id);
    AppendText(out, member.name);
    out.Append(member.power);
    out.Append(member.hero);
    out.Append(member.masterCount);
    out.Append(member.grade);
    out.Append(member.devotion);
}

std::vector<Bytes> DevGuilds::AtLogin(std::uint32_t player, const OnlineOf& online) const
{
    const std::uint32_t guildID = GuildOf(player);
    const auto found = cooldowns_.find(player);
    const std::uint64_t cooldown = found != cooldowns_.end() ? found->second : 0;
    // A guildless player starts without a guild anyway.
    if (guildID == 0 && cooldown == 0)
        return {};
    // The state, which names the guild, goes ahead of the guild's data. A guildless player with a
    // cooldown gets the state alone.
    std::vector<Bytes> messages{StateOf(guildID, cooldown)};
    if (const Guild* guild = Find(guildID))
        messages.push_back(DataOf(*guild, online));
    return messages;
}

std::vector<std::uint8_t> DevGuilds::StateOf(std::uint32_t guildID, std::uint64_t cooldown) const
{
    NetByteWriter state(40);
    state.Append(StateMessage);
    state.Append(std::int32_t{0});
    // The number of keyed entries that follow. With a cooldown of 600 it is 2, and the second
    // entry is written below under the same condition; with 0 it is 1.
    state.Append(static_cast<std::int32_t>(cooldown > 0 ? 2 : 1));
    state.Append(UpdateKey);
    state.Append(std::uint8_t{0});
    state.Append(guildID);
    // One value from the fixture serves all guilds; a player without a guild is sent 0.
    state.Append(guildID != 0 ? legendSeconds_ : std::uint64_t{0});
    if (cooldown > 0) {
        state.Append(CooldownKey);
        state.Append(std::uint8_t{0});
        state.Append(cooldown);
    }
    return state.Bytes();
}

// Finds applicants as well, so a caller that needs a real member has to test the grade or start
// from GuildOf, as the asker's lookups do.
DevGuilds::Member* DevGuilds::MemberOf(Guild& guild, std::uint32_t player)
{
    for (Member& member : guild.members)
        if (member.id == player)
            return &member;
    return nullptr;
}

// Encodes the guild as it stands, so it has to run after the change it reports. The data is built
// once and pushed to each listed member, online or not, but not to applicants.
void DevGuilds::TellMembers(const Guild& guild, const OnlineOf& online, Outcome& outcome) const
{
    const Bytes data = DataOf(guild, online);
    for (const Member& member : guild.members)
        if (member.grade != GradeApplicant)
            outcome.pushes.push_back({member.id, data});
}

// The checks run from the body to the payment, and the guilds stay unchanged until all have
// passed. The returned value is the answer code, 0 for success.
std::uint8_t DevGuilds::Create(const Asker& asker, game::NetByteReader& body, const OnlineOf& online, const Pay& pay,
                               Outcome& outcome)
{
    std::uint16_t length = 0;
    // The length is checked before the text is read. An empty name is refused here, while an empty
    // message is accepted below.
    const auto name = body.Read(length) && length > 0 && length <= NameBytes ? body.ReadText(length) : std::nullopt;
    std::optional<std::string> message;
    if (name && body.Read(length) && length <= MessageBytes)
        message = length == 0 ? std::optional<std::string>(std::string()) : body.ReadText(length);
    std::int32_t config = 0, picture = 0, cost = 0;
    if (!message || !body.Read(config) || !body.Read(picture) || !body.Read(cost) ||
        (cost != MoneyCost && cost != GoldCost)) {
        outcome.note = "guild creation without a name, message, configuration, picture or cost type within bounds";
        return Malformed;
    }
    if (GuildOf(asker.id) != 0) {
        outcome.note = "player " + std::to_string(asker.id) + " has a guild already";
        return JoinError;
    }
    if (const auto cooldown = cooldowns_.find(asker.id); cooldown != cooldowns_.end() && cooldown->second > 0) {
        outcome.note = "player " + std::to_string(asker.id) + " waits out the guild cooldown";
        return Cooldown;
    }
    // Names are compared byte by byte, so two that differ only in case are different names.
    for (const Guild& guild : guilds_)
        if (guild.name == *name) {
            outcome.note = "guild name " + *name + " is taken";
            return NameTaken;
        }
    // Payment is the last check, so a refusal for any other reason costs nothing. The callback's
    // own code is passed on as the answer; without a callback founding is free.
    if (const std::uint8_t paid = pay ? pay(static_cast<std::uint8_t>(cost), cost == MoneyCost ? moneyPrice_ : goldPrice_) : 0;
        paid != 0) {
        outcome.note = "player " + std::to_string(asker.id) + " cannot pay for a guild";
        return paid;
    }
    // An application elsewhere ends with the new guild.
    for (Guild& guild : guilds_)
        std::erase_if(guild.members, [&asker](const Member& member) { return member.id == asker.id; });
    Guild guild;
    // The new id is one above the highest in use, not the number of guilds: 1, 2 and 7 lead to 8,
    // and an empty list leads to 1.
    for (const Guild& other : guilds_)
        guild.id = std::max(guild.id, other.id);
    guild.id += 1;
    guild.name = *name;
    guild.message = *message;
    guild.config = static_cast<std::uint32_t>(config);
    guild.picture = static_cast<std::uint32_t>(picture);
    // Taken before the guild is added, so with three guilds present the new one gets rank 3.
    guild.rank = guild.lastRank = static_cast<std::int32_t>(guilds_.size());
    Member chief;
    chief.id = asker.id;
    chief.name = asker.name;
    chief.grade = GradeChief;
    // A negative score would turn into a huge unsigned power, hence the floor of 0.
    chief.power = static_cast<std::uint32_t>(std::max(asker.rankScore, 0));
    guild.members.push_back(std::move(chief));
    guilds_.push_back(std::move(guild));
    // Looked up only after the insertion, which may move the stored guilds; the local guild has
    // been moved from by now.
    const Guild& made = guilds_.back();
    outcome.pushes.push_back({asker.id, StateOf(made.id)});
    outcome.pushes.push_back({asker.id, DataOf(made, online)});
    outcome.note = "player " + std::to_string(asker.id) + " founds guild " + made.name + " (" + std::to_string(made.id) + ")";
    return 0;
}

// The body is parsed before the permission is tested, so a short body gets Malformed whoever sends
// it.
std::uint8_t DevGuilds::Settings(const Asker& asker, game::NetByteReader& body, const OnlineOf& online, Outcome& outcome)
{
    std::uint16_t length = 0;
    std::optional<std::string> message;
    if (body.Read(length) && length <= MessageBytes)
        message = length == 0 ? std::optional<std::string>(std::string()) : body.ReadText(length);
    std::int32_t config = 0, picture = 0;
    if (!message || !body.Read(config) || !body.Read(picture)) {
        outcome.note = "guild settings without their fields";
        return Malformed;
    }
    Guild* guild = Find(GuildOf(asker.id));
    const Member* self = guild ? MemberOf(*guild, asker.id) : nullptr;
    // A null self means no guild. Otherwise grades up to vice chief pass, so 2 and 3 are refused.
    if (!self || self->grade > GradeViceChief) {
        outcome.note = "player " + std::to_string(asker.id) + " may not change guild settings";
        return PermError;
    }
    // All three values are replaced together; a request that means to change one has to repeat the
    // other two.
    guild->message = *message;
    guild->config = static_cast<std::uint32_t>(config);
    guild->picture = static_cast<std::uint32_t>(picture);
    TellMembers(*guild, online, outcome);
    outcome.notices.push_back({guild->id, asker.id, self->name, NoticeSettings, self->grade, {}});
    outcome.note = "guild " + guild->name + " settings changed";
    return 0;
}

// Serves both for leaving and for removing someone else; the first is the case where who is the
// asker.
std::uint8_t DevGuilds::Leave(const Asker& asker, std::uint32_t who, const OnlineOf& online, Outcome& outcome)
{
    Guild* guild = Find(GuildOf(asker.id));
    const Member* self = guild ? MemberOf(*guild, asker.id) : nullptr;
    if (!self) {
        outcome.note = "player " + std::to_string(asker.id) + " has no guild to leave";
        return NotExist;
    }
    if (who == asker.id) {
        // Unnamed members hold the chief back, applicants do not: with only applicants left the
        // count is 1, and the chief may go, which ends the guild below.
        if (self->grade == GradeChief && guild->MemberCount() > 1) {
            outcome.note = "the chief of " + guild->name + " cannot leave its members";
            return ChiefLeave;
        }
    } else {
        const Member* target = MemberOf(*guild, who);
        if (!target) {
            outcome.note = "player " + std::to_string(who) + " is not of guild " + guild->name;
            return NotExist;
        }
        // The target's grade has to be strictly lower in standing than the asker's. A vice chief
        // can remove grades 2 and 3 and applicants, but neither the chief nor another vice chief.
        if (self->grade > GradeViceChief || target->grade <= self->grade) {
            outcome.note = "player " + std::to_string(asker.id) + " may not remove player " + std::to_string(who);
            return PermError;
        }
    }
    const Member* gone = MemberOf(*guild, who);
    // Turning an applicant away leaves no notice. The names and grade are copied now, because the
    // erasure below invalidates gone and possibly self.
    if (gone->grade != GradeApplicant)
        outcome.notices.push_back({guild->id, who, gone->name, who == asker.id ? NoticeLeft : NoticeRemoved, gone->grade,
                                   who == asker.id ? std::string() : self->name});
    std::erase_if(guild->members, [who](const Member& member) { return member.id == who; });
    // The player is off the list by now and TellMembers will not reach them, so they get their own
    // state, with guild 0.
    outcome.pushes.push_back({who, StateOf(0)});
    outcome.note = "player " + std::to_string(who) + " leaves guild " + guild->name;
    if (guild->MemberCount() == 0 && guild->unnamed == 0) {
        // The chief alone ended the guild; its applicants hear nothing.
        const std::uint32_t ended = guild->id;
        // The id was copied because the erasure moves guilds about while the lambda runs.
        // Afterwards the guild pointer must not be used, hence the return ahead of TellMembers.
        std::erase_if(guilds_, [ended](const Guild& entry) { return entry.id == ended; });
        return 0;
    }
    TellMembers(*guild, online, outcome);
    return 0;
}

// Promotes, demotes and also accepts applicants, which is a change from the applicant grade to a
// member's.
std::uint8_t DevGuilds::Grade(const Asker& asker, std::uint32_t who, std::uint8_t from, std::uint8_t to,
                              const OnlineOf& online, Outcome& outcome)
{
    Guild* guild = Find(GuildOf(asker.id));
    const Member* self = guild ? MemberOf(*guild, asker.id) : nullptr;
    Member* target = guild ? MemberOf(*guild, who) : nullptr;
    // The grade named in from has to be the target's current one, so a request based on an older
    // view is refused. Both the old and the new grade must stay below the asker's, which also
    // keeps players from changing their own. A vice chief, at 1, can therefore set only 2 or 3,
    // and nobody can be turned back into an applicant.
    if (!self || !target || self->grade > GradeViceChief || target->grade != from || target->grade <= self->grade ||
        to <= self->grade || to > GradeMember) {
        outcome.note = "player " + std::to_string(asker.id) + " may not change player " + std::to_string(who) + "'s grade";
        return PermError;
    }
    // Kept in a variable because the grade it is read from changes before its last use.
    const bool accepting = target->grade == GradeApplicant;
    // Only an acceptance raises MemberCount, so a full guild can still promote and demote.
    if (accepting && guild->MemberCount() >= MemberMax) {
        outcome.note = "guild " + guild->name + " is full";
        return MemberFull;
    }
    // Applications to other guilds end with the acceptance. This guild is skipped, so target and
    // self stay valid for the lines below.
    if (accepting)
        for (Guild& other : guilds_)
            if (other.id != guild->id)
                std::erase_if(other.members, [who](const Member& member) { return member.id == who; });
    // A smaller number is the higher grade: from 3 to 2 is a promotion, from 2 to 3 a demotion.
    // The notice carries the new grade, not the old one.
    outcome.notices.push_back({guild->id, who, target->name, accepting ? NoticeAccepted : to < from ? NoticePromoted : NoticeDemoted,
                               to, self->name});
    target->grade = to;
    // A new member gets the state with the guild's id before the data from TellMembers, in the
    // same order as in Create and AtLogin.
    if (accepting)
        outcome.pushes.push_back({who, StateOf(guild->id)});
    TellMembers(*guild, online, outcome);
    outcome.note = "player " + std::to_string(who) + " of guild " + guild->name + " is now grade " + std::to_string(to);
    return 0;
}

// Files an application, not a membership: the player counts as a member only once Grade accepts
// them. Nothing is pushed; the caller gets just the code and the note.
std::uint8_t DevGuilds::Join(std::uint32_t player, std::int32_t rankScore, std::uint32_t guildID, std::string& note)
{
    Guild* guild = Find(guildID);
    if (!guild) {
        note = "guild " + std::to_string(guildID) + " does not exist";
        return NotExist;
    }
    if (const auto cooldown = cooldowns_.find(player); cooldown != cooldowns_.end() && cooldown->second > 0) {
        note = "player " + std::to_string(player) + " waits out the guild cooldown";
        return Cooldown;
    }
    if (guild->MemberCount() >= MemberMax) {
        note = "guild " + guild->name + " is full";
        return MemberFull;
    }
    // Each 20 points raise the step by one, up to 5 from 100 points on, and negative scores count
    // as 0. A score of 45 gives step 2 and a limit of 1 << 6, which is 64.
    const std::int32_t grade = rankScore < 120 ? std::max(rankScore, 0) / 20 : 5;
    const std::uint64_t limit = std::uint64_t{1} << (grade + 4);
    // The configuration is compared as a whole number: at a limit of 64, a value of 2 passes and
    // 100 is refused. A player who has a guild or an application anywhere is refused too, so one
    // has to end before the next.
    if ((guild->config & ConfigClose) || limit < guild->config || GuildOf(player) != 0 || Applies(player)) {
        note = "guild " + guild->name + " refuses player " + std::to_string(player);
        return JoinError;
    }
    Member applicant;
    applicant.id = player;
    // Join is given no name, so one is made from the id.
    applicant.name = "player " + std::to_string(player);
    applicant.grade = GradeApplicant;
    guild->members.push_back(std::move(applicant));
    note = "player " + std::to_string(player) + " applies to guild " + guild->name;
    return 0;
}

DevGuilds::Outcome DevGuilds::Request(const Asker& asker, std::span<const std::uint8_t> body, const OnlineOf& online,
                                      const Pay& pay)
{
    const std::uint32_t player = asker.id;
    const std::int32_t rankScore = asker.rankScore;
    Outcome outcome;
    auto reader = ReaderOf(body);
    std::uint8_t sub = 0;
    // Fills the shared outcome but returns a copy of it, so each short body can be refused in a
    // single return.
    auto refuse = [&outcome](const std::string& why) {
        outcome.note = why;
        outcome.fields = Code(Malformed);
        return outcome;
    };
    if (!reader.Read(sub))
        return refuse("guild request without its sub-command");
    switch (sub) {
    case SubCreate:
        // Create adds its pushes and note to the same outcome, and its code becomes the one-byte
        // answer.
        outcome.fields = Code(Create(asker, reader, online, pay, outcome));
        return outcome;
    case SubSettings:
        outcome.fields = Code(Settings(asker, reader, online, outcome));
        return outcome;
    case SubLeave: {
        std::int32_t who = 0;
        if (!reader.Read(who))
            return refuse("guild leave without its player");
        // Ids arrive signed and are cast back, so one above 2147483647 keeps its value.
        outcome.fields = Code(Leave(asker, static_cast<std::uint32_t>(who), online, outcome));
        return outcome;
    }
    case SubGrade: {
        std::int32_t who = 0;
        std::uint8_t from = 0, to = 0;
        if (!reader.Read(who) || !reader.Read(from) || !reader.Read(to))
            return refuse("guild grade change without its fields");
        outcome.fields = Code(Grade(asker, static_cast<std::uint32_t>(who), from, to, online, outcome));
        return outcome;
    }
    case SubList: {
        std::int32_t rank = 0;
        if (!reader.Read(rank))
            return refuse("guild list without its rank");
        std::vector<const Guild*> all;
        for (const Guild& guild : guilds_)
            all.push_back(&guild);
        return Pushed(player, GuildsMessage(ListMessage, all), "guild list of " + std::to_string(all.size()));
    }
    case SubJoin: {
        std::int32_t id = 0;
        if (!reader.Read(id))
            return refuse("guild join without its guild");
        outcome.fields = Code(Join(player, rankScore, static_cast<std::uint32_t>(id), outcome.note));
        return outcome;
    }
    case SubSearch: {
        std::uint16_t length = 0;
        std::optional<std::string> name;
        // An empty name is valid and matches every guild, since find returns 0 for an empty
        // string.
        if (reader.Read(length) && length <= SearchNameMost)
            name = length == 0 ? std::optional<std::string>(std::string()) : reader.ReadText(length);
        std::uint32_t fewest = 0, most = 0, power = 0;
        std::int32_t config = 0;
        if (!name || !reader.Read(fewest) || !reader.Read(most) || !reader.Read(power) || !reader.Read(config))
            return refuse("guild search without its fields");
        std::vector<const Guild*> found;
        for (const Guild& guild : guilds_) {
            const std::uint32_t count = guild.MemberCount();
            // Every configuration bit asked for has to be set in the guild: asking for 6 skips a
            // guild with 2, because 2 & 6 is 2, while asking for 0 sets no condition. Both member
            // bounds are inclusive.
            if (guild.name.find(*name) != std::string::npos && count >= fewest && count <= most &&
                guild.power >= power && (guild.config & static_cast<std::uint32_t>(config)) == static_cast<std::uint32_t>(config))
                found.push_back(&guild);
        }
        return Pushed(player, GuildsMessage(SearchMessage, found), "guild search found " + std::to_string(found.size()));
    }
    case SubMembers: {
        std::int32_t id = 0;
        if (!reader.Read(id))
            return refuse("guild member list without its guild");
        const Guild* guild = Find(static_cast<std::uint32_t>(id));
        if (!guild) {
            outcome.note = "guild " + std::to_string(id) + " does not exist";
            outcome.fields = Code(NotExist);
            return outcome;
        }
        NetByteWriter out(128);
        out.Append(MemberListMessage);
        // Applicants are listed too, with their grade, and the asker need not belong to the guild.
        out.Append(static_cast<std::int32_t>(guild->members.size()));
        for (const Member& member : guild->members)
            AppendMember(out, member);
        return Pushed(player, out.Bytes(), "guild " + guild->name + " members: " + std::to_string(guild->members.size()));
    }
    // An unknown sub-command gets the code of a success; only the note tells the two apart.
    default:
        outcome.note = "guild request " + std::to_string(sub) + " answered 0";
        outcome.fields = Code(0);
        return outcome;
    }
}

} // namespace devserver
