#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// The choose-one cards as the development server plays them: how many
// cards each drop bundle deals, from the design data's drop table
// (drop.csv: the entries before the first without a type), and per player
// the bundle on offer, which a lobby fixture's "choice" sets and sends as
// message 488 (key 1). A choice (request 52: i32 bundle, i32 card) of the
// offered bundle with a card inside it is answered 1 and ends the offer;
// any other choice is answered 0 and leaves the offer as it was.
class DevChoice {
public:
    static constexpr std::uint16_t ChoiceRequest = 52;
    static constexpr std::uint16_t RewardModuleMessage = 488;
    static constexpr std::int32_t ChoiceKey = 1;
    static constexpr std::uint8_t Chosen = 1;
    static constexpr std::uint8_t Refused = 0;
    // A drop row holds at most this many entries.
    static constexpr int MaxEntries = 20;

    // Reads the table; false (with the reason) when it cannot be read, lacks
    // its id column or holds a field that is not a number where one belongs.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);
    std::size_t BundleCount() const { return cards_.size(); }

    // Message 488 offering `bundle` (0: nothing to choose).
    static std::vector<std::uint8_t> OfferMessage(std::int32_t bundle);
    void Offer(std::uint32_t player, std::int32_t bundle);
    std::int32_t Offered(std::uint32_t player) const;
    // The answer's fields.
    std::vector<std::uint8_t> Choose(std::uint32_t player, std::span<const std::uint8_t> body, std::string& note);

private:
    std::map<std::int32_t, int> cards_;
    std::map<std::uint32_t, std::int32_t> offers_;
};

} // namespace devserver
