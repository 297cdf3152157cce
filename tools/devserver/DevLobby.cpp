/*
 * Encodes the "lobby" object of a fixture account into ready-to-send messages, patches the sample
 * player with it, and decodes the bodies of a naming request and of simple commands.
 * FixtureMessages checks and encodes in one pass, so DevLogin::LoadAccounts can call it just for
 * its verdict and drop the messages. The "player" part takes another path: it is only checked
 * there and is applied by PatchedSample. Nothing is kept between calls; each result depends on the
 * arguments alone.
 */
#include "devserver/DevLobby.h"

#include "devserver/DevChoice.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace devserver {

namespace {

// A whole number of the fixture within the range of its wire field.
template <class T>
bool WholeNumber(const nlohmann::json& object, const char* key, T& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        error = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    // A JSON number above the int64 maximum would wrap when read as int64: 18446744073709551615
    // would become -1 and pass as an int32. Clamping it to the int64 maximum makes the range check
    // below refuse it, which holds as long as T is narrower than 64 bits.
    const bool huge = found->is_number_unsigned() &&
                      found->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max());
    const std::int64_t value = huge ? std::numeric_limits<std::int64_t>::max() : found->get<std::int64_t>();
    if (value < std::int64_t(std::numeric_limits<T>::min()) || value > std::int64_t(std::numeric_limits<T>::max())) {
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

} // namespace

std::optional<std::vector<std::vector<std::uint8_t>>> DevLobby::FixtureMessages(const nlohmann::json& lobby,
                                                                               std::string& error) {
    if (!lobby.is_object()) {
        error = "the lobby fixture is not an object";
        return std::nullopt;
    }
    // PatchedSample silently ignores a "player" of the wrong kind, so this is where it gets
    // reported.
    if (const auto player = lobby.find("player"); player != lobby.end() && !player->is_object()) {
        error = "the lobby fixture's \"player\" is not an object";
        return std::nullopt;
    }
    std::vector<std::vector<std::uint8_t>> messages;
    if (const auto bonus = lobby.find("dailyBonus"); bonus != lobby.end()) {
        if (!bonus->is_array()) {
            error = "\"dailyBonus\" is not a list";
            return std::nullopt;
        }
        // Keyed records: the object word, the count, then per group its key,
        // a flag byte, the last day taken and the next index.
        game::NetByteWriter body(64);
        // An empty list still yields a message, with a count of 0; only a missing key sends
        // nothing. One bad group rejects the whole fixture.
        for (const nlohmann::json& group : *bonus) {
            std::int32_t id = 0, lastDay = 0, nextIndex = 0;
            if (!group.is_object()) {
                error = "\"dailyBonus\" holds something other than an object";
                return std::nullopt;
            }
            if (!WholeNumber(group, "group", id, error) || !WholeNumber(group, "lastDay", lastDay, error) ||
                !WholeNumber(group, "nextIndex", nextIndex, error))
                return std::nullopt;
            body.Append(id);
            body.Append(std::uint8_t{0});
            body.Append(lastDay);
            body.Append(nextIndex);
        }
        game::NetByteWriter message(16 + body.Bytes().size());
        message.Append(DailyBonusMessage);
        message.Append(std::int32_t{0});
        message.Append(static_cast<std::int32_t>(bonus->size()));
        message.AppendBytes(body.Bytes().data(), body.Bytes().size());
        messages.push_back(message.Bytes());
    }
    // A null value counts as present here, so it fails as not a whole number instead of being
    // skipped.
    if (lobby.contains("rankResult")) {
        std::int32_t rank = 0;
        if (!WholeNumber(lobby, "rankResult", rank, error)) return std::nullopt;
        // One update pair for the player's own object.
        game::NetByteWriter message(12);
        message.Append(UpdateMessage);
        message.Append(std::uint32_t{0});
        message.Append(std::uint8_t{1});
        message.Append(RankResultKey);
        message.Append(rank);
        messages.push_back(message.Bytes());
    }
    if (lobby.contains("choice")) {
        std::int32_t bundle = 0;
        if (!WholeNumber(lobby, "choice", bundle, error)) return std::nullopt;
        messages.push_back(DevChoice::OfferMessage(bundle));
    }
    return messages;
}

nlohmann::json DevLobby::PatchedSample(const nlohmann::json& sample, const nlohmann::json& lobby) {
    // The patch works on a copy. By merge patch rules nested objects merge, a null removes its key
    // and an array is replaced whole, so a patch that adds one element must list the old ones too.
    // An account without a lobby holds a null here and gets the plain copy.
    nlohmann::json patched = sample;
    if (lobby.is_object()) {
        if (const auto player = lobby.find("player"); player != lobby.end() && player->is_object())
            patched.merge_patch(*player);
    }
    return patched;
}

std::optional<std::string> DevLobby::ParseCreateChar(std::span<const std::uint8_t> body) {
    if (body.size() < 2) return std::nullopt;
    // The count is little-endian: 03 00 41 6E 6E gives length 3 and the name "Ann". Bytes after
    // the name are ignored.
    const std::size_t length = std::size_t(body[0]) | std::size_t(body[1]) << 8;
    if (length == 0 || length > MaxNameBytes || body.size() < 2 + length) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(body.data() + 2), length);
    // The bytes are compared as unsigned, since with a signed char the UTF-8 bytes from 0x80 up
    // would be negative and fail the test for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return name;
}

std::string DevLobby::SimpleCommandNote(std::uint16_t command, std::span<const std::uint8_t> body) {
    // One-way simple commands (326 to 328) carry the string table's count
    // byte before the sub-type; the awaitable ones (329 to 331) do not.
    const std::size_t at = command <= 328 ? 1 : 0;
    if (body.size() < at + 4) return {};
    auto reader = ReaderOf(body.subspan(at));
    const std::uint32_t subType = reader.ReadOr<std::uint32_t>();
    std::string note = " sub-type " + std::to_string(subType);
    // Request 326's one value tells the lobby's notices apart; the others'
    // values stay out of the log, but for a screen tutorial (a lesson among
    // them) marked done, which says which.
    if (command == 326 && body.size() >= at + 8) note += " value " + std::to_string(reader.ReadOr<std::int32_t>());
    constexpr std::uint32_t TutorialCommand = 19;
    constexpr std::int32_t ScreenTutorial = 3;
    // The size test must come before the read, and the read in the condition moves the reader on
    // to the tutorial's id. Values 19, 3 and 7 after the count byte give " sub-type 19 screen
    // tutorial 7".
    if (command == 327 && subType == TutorialCommand && body.size() >= at + 12 &&
        reader.ReadOr<std::int32_t>() == ScreenTutorial)
        note += " screen tutorial " + std::to_string(reader.ReadOr<std::int32_t>());
    return note;
}

} // namespace devserver
