/*
 * Turns request bytes into answer fields for two card games, played on a state held for each
 * player. SetSample has to load both boards first; until then requests are refused and no boards
 * go out at login. A player's state is copied from the sample at first use, and picks, draws and
 * payments then change that copy alone. A refused request leaves purse, board and gauge as they
 * were. The points are one purse for both games, and one random generator serves all players.
 */
#include "devserver/DevCardGames.h"

#include "net/NetByteWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace devserver {

namespace {

constexpr std::uint8_t PickCommand = 1;
constexpr std::uint8_t RetryCommand = 3;
constexpr std::uint8_t DrawCommand = 1;
constexpr std::uint8_t ResetCommand = 2;
constexpr std::uint8_t KindEnergy = 1;
constexpr std::uint8_t KindPoints = 8;
constexpr int WaitForPick = 1;
constexpr int WaitForGet = 2;
constexpr std::int32_t BoardKey = 1;

// Little-endian, as every message of the protocol.
template <class T>
void Put(std::vector<std::uint8_t>& bytes, T value)
{
    game::NetByteWriter writer(sizeof(T));
    writer.Append(value);
    bytes.insert(bytes.end(), writer.Bytes().begin(), writer.Bytes().end());
}

void Append32(std::vector<std::uint8_t>& bytes, std::int32_t value) { Put(bytes, value); }

// A keyed record list of one record.
std::vector<std::uint8_t> BoardMessage(std::uint16_t id)
{
    // Both boards append their fields straight behind this prefix of 15 bytes (2 + 3 * 4 + 1), so
    // a change of order or width here shifts everything after it.
    std::vector<std::uint8_t> bytes;
    Put(bytes, id);
    Append32(bytes, 0);
    Append32(bytes, 1);
    Append32(bytes, BoardKey);
    bytes.push_back(0);
    return bytes;
}

// A missing key, a fraction or a string gives the fallback, so a sparse sample still loads.
int IntOf(const nlohmann::json& object, const char* key, int fallback)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// The sample's cards; false when a card is not an object of numbers.
template <std::size_t N>
bool ReadCards(const nlohmann::json& board, std::array<DevCardGames::Card, N>& cards, bool withSlot)
{
    // The count must match exactly, because the board messages carry no card count of their own.
    const auto list = board.find("cards");
    if (list == board.end() || !list->is_array() || list->size() != N)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        const nlohmann::json& card = (*list)[i];
        if (!card.is_object())
            return false;
        // A missing state reads as -1, the mark of a card not yet won; LoginBonus takes a state
        // from 0 up as the slot the card lies on.
        DevCardGames::Card read{static_cast<std::uint32_t>(IntOf(card, "type", 0)), IntOf(card, "id", 0),
                                IntOf(card, "count", 0), IntOf(card, "state", -1), IntOf(card, "crafting", 0)};
        // With withSlot a card names its own slot, so the list may come in any order; without a
        // slot key it keeps its list position. A negative slot turns into a huge size_t, so the
        // range check below refuses it as well.
        const std::size_t at = withSlot ? std::size_t(IntOf(card, "slot", int(i))) : i;
        if (at >= N)
            return false;
        cards[at] = read;
    }
    return true;
}

void PutCard(std::vector<std::uint8_t>& bytes, const DevCardGames::Card& card)
{
    Append32(bytes, static_cast<std::int32_t>(card.type));
    Append32(bytes, card.id);
    Append32(bytes, card.count);
    Append32(bytes, card.state);
    Append32(bytes, card.crafting);
}

// Unlike PutCard this leaves out state and crafting and ends in a fourth field, 16 bytes in all
// against 20.
void PutReward(std::vector<std::uint8_t>& fields, const DevCardGames::Card& card)
{
    Append32(fields, static_cast<std::int32_t>(card.type));
    Append32(fields, card.id);
    Append32(fields, card.count);
    Append32(fields, 0); // nothing given instead
}

} // namespace

// Drops the players' copies even when the new sample proves unusable, so a reference taken from
// Own must not be kept across this call.
void DevCardGames::SetSample(const nlohmann::json& sample)
{
    loaded_ = false;
    players_.clear();
    if (!sample.is_object())
        return;
    // Filled aside and stored only at the end: ReadCards can fail with some cards already written,
    // and that half-read board is thrown away with this local.
    Player read;
    const auto bonus = sample.find("loginBonus"), lottery = sample.find("lottery");
    if (bonus == sample.end() || lottery == sample.end() || !bonus->is_object() || !lottery->is_object() ||
        !ReadCards(*bonus, read.bonus, false) || !ReadCards(*lottery, read.lottery, true))
        return;
    read.picks = IntOf(*bonus, "pickCount", 0);
    read.resets = IntOf(*bonus, "resetCount", 0);
    read.bonusState = IntOf(*bonus, "state", WaitForPick);
    bonusResetSeconds_ = static_cast<std::uint32_t>(std::max(0, IntOf(*bonus, "resetSeconds", 0)));
    retryPrices_.clear();
    // An entry that is no integer becomes 0 instead of being skipped, since a retry finds its
    // price by position and a gap would shift the later prices.
    if (const auto prices = bonus->find("retryPrices"); prices != bonus->end() && prices->is_array())
        for (const nlohmann::json& price : *prices)
            retryPrices_.push_back(price.is_number_integer() ? price.get<int>() : 0);
    read.charge = std::clamp(IntOf(*lottery, "charged", 0), 0, FullCharge);
    read.lotteryPicks = IntOf(*lottery, "pickCount", 0);
    read.free = IntOf(*lottery, "free", 0);
    energyPrice_ = IntOf(*lottery, "energyPrice", 0);
    diamondPrice_ = IntOf(*lottery, "diamondPrice", 0);
    resetPrice_ = IntOf(*lottery, "resetPrice", 0);
    if (const auto profile = sample.find("profile"); profile != sample.end() && profile->is_object())
        if (const auto energy = profile->find("energy"); energy != profile->end() && energy->is_object())
            read.energy = IntOf(*energy, "value", 0);
    // Both kinds of points merge into one purse: 30 store points and 20 free points give 50 to
    // spend.
    if (const auto store = sample.find("payStore"); store != sample.end() && store->is_object())
        read.points = IntOf(*store, "storePoints", 0) + IntOf(*store, "freePoints", 0);
    sample_ = read;
    loaded_ = true;
}

// The first call for a player copies the sample. The reference stays valid while other players are
// added, as a std::map does not move its elements.
DevCardGames::Player& DevCardGames::Own(std::uint32_t player)
{
    const auto found = players_.find(player);
    return found != players_.end() ? found->second : players_.emplace(player, sample_).first->second;
}

std::vector<std::vector<std::uint8_t>> DevCardGames::LoginMessages(std::uint32_t player)
{
    if (!loaded_)
        return {};
    const Player& own = Own(player);
    return {LoginBonusBoard(own), LotteryBoard(own)};
}

std::vector<std::uint8_t> DevCardGames::LoginBonusBoard(const Player& own) const
{
    std::vector<std::uint8_t> bytes = BoardMessage(LoginBonusMessage);
    Append32(bytes, own.picks);
    Append32(bytes, own.resets);
    // The low half of a 64-bit little-endian time; the zero after it completes the value.
    Append32(bytes, static_cast<std::int32_t>(bonusResetSeconds_));
    Append32(bytes, 0); // the reset time's high word
    for (const Card& card : own.bonus)
        PutCard(bytes, card);
    Append32(bytes, own.picks);
    Append32(bytes, own.bonusState);
    return bytes;
}

std::vector<std::uint8_t> DevCardGames::LotteryBoard(const Player& own) const
{
    std::vector<std::uint8_t> bytes = BoardMessage(LotteryMessage);
    Append32(bytes, own.charge);
    Append32(bytes, own.lotteryPicks);
    bytes.push_back(static_cast<std::uint8_t>(own.free));
    // The slot sent is the array index, the same number a draw answers with, so the client can
    // find the won card on its board.
    for (std::size_t slot = 0; slot < own.lottery.size(); ++slot) {
        PutCard(bytes, own.lottery[slot]);
        Append32(bytes, static_cast<std::int32_t>(slot));
    }
    return bytes;
}

std::vector<std::uint8_t> DevCardGames::LoginBonus(std::uint32_t player, std::span<const std::uint8_t> body,
                                                   std::vector<std::vector<std::uint8_t>>& messages, std::string& note)
{
    (void)messages;
    if (body.size() < 2) {
        note = "login bonus request without its command and slot";
        return {Malformed};
    }
    if (!loaded_) {
        note = "login bonus refused: the sample has no board";
        return {Refused};
    }
    Player& own = Own(player);
    const int slot = body[1];
    if (body[0] == RetryCommand) {
        // A retry needs a pick that has just been made and fewer than six picks in all.
        if (own.picks >= MaxPicks || own.bonusState != WaitForGet) {
            note = "login bonus retry refused: no pick to retry";
            return {Refused};
        }
        // The price goes by picks already made: after the first pick it is retryPrices_[0], after
        // the third retryPrices_[2]. Past the end of the list a retry is free.
        const int price = own.picks >= 1 && std::size_t(own.picks - 1) < retryPrices_.size()
                              ? retryPrices_[std::size_t(own.picks - 1)]
                              : 0;
        if (own.points < price) {
            note = "login bonus retry refused: " + std::to_string(price) + " points needed";
            return {NoGold};
        }
        own.points -= price;
        own.bonusState = WaitForPick;
        note = "login bonus retry for " + std::to_string(price) + " points";
        return {0};
    }
    if (body[0] != PickCommand || slot >= static_cast<int>(own.bonus.size())) {
        note = "login bonus request " + std::to_string(body[0]) + " refused";
        return {Malformed};
    }
    if (own.bonusState != WaitForPick && own.bonusState != 3) {
        note = "login bonus pick refused: the pick is not open";
        return {Refused};
    }
    // The next offered card not yet won; its place among the cards not won is the pick index.
    int index = 0;
    Card* won = nullptr;
    for (Card& card : own.bonus) {
        if (card.state >= 0)
            continue;
        ++index;
        won = &card;
        break;
    }
    // A won card's state is its slot, so this finds an occupied one. The card chosen above is
    // still untouched, and a refusal here leaves the board unchanged.
    for (const Card& card : own.bonus)
        if (card.state == slot) {
            note = "login bonus pick refused: slot " + std::to_string(slot) + " is taken";
            return {Refused};
        }
    if (!won) {
        note = "login bonus pick refused: every card is won";
        return {Refused};
    }
    // One value marks the card as won and its slot as taken: after a first pick on slot 4 the
    // first card has state 4, and a second pick on slot 4 is refused.
    won->state = slot;
    ++own.picks;
    own.bonusState = WaitForGet;
    std::vector<std::uint8_t> fields{0, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(own.picks),
                                     static_cast<std::uint8_t>(own.resets)};
    PutReward(fields, *won);
    Append32(fields, static_cast<std::int32_t>(bonusResetSeconds_));
    note = "login bonus pick " + std::to_string(own.picks) + " on slot " + std::to_string(slot) + " won a card of type " +
           std::to_string(won->type);
    return fields;
}

// Pays first, then moves the gauge, then draws. From an empty gauge five draws give 20, 40, 60, 80
// and 100, and the sixth sets it back to 0.
std::vector<std::uint8_t> DevCardGames::Lottery(std::uint32_t player, std::span<const std::uint8_t> body,
                                                std::vector<std::vector<std::uint8_t>>& messages, std::string& note)
{
    if (body.size() < 2) {
        note = "lottery request without its command and kind";
        return {Malformed};
    }
    if (!loaded_) {
        note = "lottery refused: the sample has no board";
        return {Refused};
    }
    Player& own = Own(player);
    if (body[0] == ResetCommand) {
        if (own.points < resetPrice_) {
            note = "lottery reset refused: " + std::to_string(resetPrice_) + " points needed";
            return {NoGold};
        }
        own.points -= resetPrice_;
        std::shuffle(own.lottery.begin(), own.lottery.end(), random_);
        // The shuffle moves cards to other slots, so the client needs the new board before a later
        // draw names a slot. Gauge, pick count and free flag stay as they are.
        messages.push_back(LotteryBoard(own));
        note = "lottery board reset";
        return {0};
    }
    const std::uint8_t kind = body[1];
    if (body[0] != DrawCommand || (kind != KindEnergy && kind != KindPoints)) {
        note = "lottery request " + std::to_string(body[0]) + " of kind " + std::to_string(kind) + " refused";
        return {Malformed};
    }
    // The free flag pays for one energy draw and is then down. A points draw goes to the last
    // branch and leaves the flag up.
    if (kind == KindEnergy && own.free != 0) {
        own.free = 0;
    } else if (kind == KindEnergy) {
        if (own.energy < energyPrice_) {
            note = "lottery draw refused: " + std::to_string(energyPrice_) + " energy needed";
            return {NoEnergy};
        }
        own.energy -= energyPrice_;
    } else {
        if (own.points < diamondPrice_) {
            note = "lottery draw refused: " + std::to_string(diamondPrice_) + " points needed";
            return {NoGold};
        }
        own.points -= diamondPrice_;
    }
    // A full gauge is used up by the draw; any other draw fills a fifth of it.
    own.charge = own.charge >= FullCharge ? 0 : std::min(FullCharge, own.charge + ChargeStep);
    ++own.lotteryPicks;
    // Both bounds are inclusive, hence the size less one: slots 0 to 11.
    const int slot = std::uniform_int_distribution<int>(0, static_cast<int>(own.lottery.size()) - 1)(random_);
    // The counters go out as single bytes here, so pick 256 reads as 0, while the board message
    // carries 32 bits.
    std::vector<std::uint8_t> fields{0, static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(own.charge),
                                     static_cast<std::uint8_t>(own.lotteryPicks), static_cast<std::uint8_t>(own.free)};
    // The won card stays on the board and can be drawn again.
    PutReward(fields, own.lottery[std::size_t(slot)]);
    note = "lottery draw of kind " + std::to_string(kind) + " won slot " + std::to_string(slot) + ", charge " +
           std::to_string(own.charge);
    return fields;
}

} // namespace devserver
