#include "devserver/DevShop.h"

#include "net/NetByteReader.h"
#include "net/NetByteWriter.h"

namespace devserver {

namespace {

std::int64_t Field(const nlohmann::json& offer, const char* name)
{
    const auto it = offer.find(name);
    return it != offer.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

} // namespace

std::vector<std::uint8_t> DevShop::Buy(const nlohmann::json& samplePlayer, std::span<const std::uint8_t> body,
                                       std::string& note)
{
    game::NetByteWriter fields(16);
    if (body.size() < BuyBody) {
        note = "shop buy shorter than its fields; refused";
        fields.Append(Malformed);
        return fields.Bytes();
    }
    game::NetByteReader reader(body.data(), 0, static_cast<int>(body.size()));
    const auto id = reader.ReadOr<std::uint16_t>();
    reader.ReadOr<std::uint16_t>();
    const auto priceType = reader.ReadOr<std::uint8_t>();
    const nlohmann::json* found = nullptr;
    if (const auto shop = samplePlayer.find("shop"); shop != samplePlayer.end() && shop->is_array())
        for (const nlohmann::json& offer : *shop)
            if (offer.is_object() && Field(offer, "id") == id && Field(offer, "open") == 1)
                found = &offer;
    if (!found) {
        note = "shop item " + std::to_string(id) + " is not on offer";
        fields.Append(NotOnSale);
        return fields.Bytes();
    }
    note = "shop item " + std::to_string(id) + " bought with price type " + std::to_string(priceType);
    fields.Append(std::uint8_t{0});
    fields.Append(std::uint8_t{1});
    fields.Append(std::uint8_t{1});
    fields.Append(static_cast<std::uint8_t>(Field(*found, "productType")));
    fields.Append(static_cast<std::uint16_t>(Field(*found, "productID1")));
    fields.Append(static_cast<std::uint16_t>(Field(*found, "productCount")));
    fields.Append(std::uint8_t{0});
    fields.Append(std::uint16_t{0});
    return fields.Bytes();
}

std::optional<std::int32_t> DevShop::HeroSold(std::span<const std::uint8_t> fields)
{
    // u8 code, u8 packs, u8 items, u8 product type, u16 product id.
    constexpr std::uint8_t HeroProduct = 2;
    if (fields.size() < 6 || fields[0] != 0 || fields[3] != HeroProduct) return std::nullopt;
    return static_cast<std::int32_t>(fields[4] | (fields[5] << 8));
}

} // namespace devserver
