/*
 * Counts the cards each drop bundle deals and checks a player's pick against that count and the
 * offer held for the player. Parse fills the counts, Offer sets the one bundle a player may pick
 * from, and Choose needs both to agree before it accepts. Offer keeps state and OfferMessage
 * builds bytes, and neither calls the other, so a caller has to do both to keep server and client
 * in step.
 */
#include "devserver/DevChoice.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <sstream>

namespace devserver {

bool DevChoice::Load(const std::string& path, std::string& error)
{
    return csv::LoadTable(path, "drop", error,
                          [this](const std::string& text, std::string& why) { return Parse(text, why); });
}

bool DevChoice::Parse(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::vector<std::string> header;
    if (!csv::ReadHeader(lines, "drop", header, error))
        return false;
    const int id = csv::Column(header, "id");
    if (id < 0) {
        error = "the drop table has no id column";
        return false;
    }
    std::vector<int> types;
    // A header without one of these columns gives -1, which later reads as an empty field and so
    // ends the count there.
    for (int k = 0; k < MaxEntries; ++k)
        types.push_back(csv::Column(header, "type" + std::to_string(k)));
    std::map<std::int32_t, int> read;
    std::string line;
    int row = 1;
    while (std::getline(lines, line)) {
        ++row;
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = csv::Fields(line);
        std::int32_t bundle = 0;
        if (!csv::Number(csv::Field(fields, id), bundle)) {
            error = "drop table row " + std::to_string(row) + ": the id is not a number";
            return false;
        }
        // The bundle deals its entries up to the first without a type.
        int cards = 0;
        for (int column : types) {
            std::int32_t type = 0;
            if (!csv::Number(csv::Field(fields, column), type)) {
                error = "drop table row " + std::to_string(row) + ": a type is not a number";
                return false;
            }
            // Types 3, 7, empty, 5 make two cards: the empty field reads 0 and the 5 behind it is
            // not even parsed.
            if (type == 0)
                break;
            ++cards;
        }
        // When an id occurs twice, the later row wins.
        read[bundle] = cards;
    }
    // Replaced only after the whole text has parsed, so a failed load leaves the former counts in
    // place.
    cards_ = std::move(read);
    return true;
}

std::vector<std::uint8_t> DevChoice::OfferMessage(std::int32_t bundle)
{
    // Keyed records: the object word, the count, then the key, its flag
    // byte and the bundle.
    game::NetByteWriter message(19);
    // The field types add up to 2 + 4 + 4 + 4 + 1 + 4 = 19 bytes, the size given to the writer.
    message.Append(RewardModuleMessage);
    message.Append(std::int32_t{0});
    message.Append(std::int32_t{1});
    message.Append(ChoiceKey);
    message.Append(std::uint8_t{0});
    message.Append(bundle);
    return message.Bytes();
}

void DevChoice::Offer(std::uint32_t player, std::int32_t bundle)
{
    if (bundle == 0)
        offers_.erase(player);
    else
        offers_[player] = bundle;
}

std::int32_t DevChoice::Offered(std::uint32_t player) const
{
    const auto found = offers_.find(player);
    return found == offers_.end() ? 0 : found->second;
}

std::vector<std::uint8_t> DevChoice::Choose(std::uint32_t player, std::span<const std::uint8_t> body,
                                            std::string& note)
{
    if (body.size() < 8) {
        note = "choice without its bundle and card refused";
        return {Refused};
    }
    auto reader = ReaderOf(body);
    const auto bundle = reader.ReadOr<std::int32_t>();
    const auto card = reader.ReadOr<std::int32_t>();
    const std::string what = "choice of card " + std::to_string(card) + " of bundle " + std::to_string(bundle);
    const auto cards = cards_.find(bundle);
    // Offered gives 0 for a player without an offer, so a request for bundle 0 would match it if 0
    // were not ruled out first.
    if (bundle == 0 || Offered(player) != bundle) {
        note = what + " refused: not on offer";
        return {Refused};
    }
    // Cards count from 0: a bundle of three takes 0, 1 and 2.
    if (cards == cards_.end() || card < 0 || card >= cards->second) {
        note = what + " refused: no such card";
        return {Refused};
    }
    // Ending the offer here makes a repeat of the same request fail as not on offer.
    offers_.erase(player);
    note = what + " taken";
    return {Chosen};
}

} // namespace devserver
