/*
 * Turns a purchase request into a Sale: the answer's bytes plus the messages to send after it. Buy
 * and ChargeGacha share one path: check the body's length, decode it with ReadPurchase, look the
 * offer up in the sample and let Pay take the price from the caller's purse. Buy writes its answer
 * only once Pay succeeds and then has HandOver add the product's message, while ChargeGacha starts
 * from a ready answer that Pay overwrites on a refusal. A refused sale leaves the purse as it was
 * and pushes nothing.
 */
#include "devserver/DevShop.h"

#include "devserver/DevLoginBurst.h"
#include "devserver/DevOffers.h"
#include "devserver/DevRecords.h"
#include "net/NetByteReader.h"
#include "net/NetByteWriter.h"

#include <optional>

namespace devserver {

namespace {

// The product types HandOver has a message for; an offer of another type is still paid for and
// answered, without a product message.
constexpr std::int32_t HeroProduct = 2;
constexpr std::int32_t SkinProduct = 11;
constexpr std::int32_t SkillProduct = 14;

struct Purchase {
    std::uint16_t id = 0;
    std::uint8_t priceType = 0;
};

// Serves requests 299 and 306 alike, as both lay out id, amount and price type in the same five
// bytes. Callers check the length first.
Purchase ReadPurchase(std::span<const std::uint8_t> body)
{
    game::NetByteReader reader(body.data(), 0, static_cast<int>(body.size()));
    Purchase purchase;
    purchase.id = reader.ReadOr<std::uint16_t>();
    // The amount is read only to step over it, so that the next read lands on the price type at
    // byte 4; prices and product counts come from the offer.
    reader.ReadOr<std::uint16_t>();
    purchase.priceType = reader.ReadOr<std::uint8_t>();
    return purchase;
}

std::string Currency(std::uint8_t priceType)
{
    // Every type but 7 reads as gold, the same split DevWallet::Spend makes, so the note names the
    // purse that was really asked.
    return priceType == DevWallet::MoneyPrice ? "money" : "gold (price type " + std::to_string(priceType) + ")";
}

// Takes the price of `what` in the purchase's currency: false, with the
// refusal as the sale's answer, when it is not sold for it or the purse
// cannot pay it; else true, with the balance message unless it was free.
bool Pay(DevWallet::Purse& purse, const Purchase& purchase, std::optional<std::int32_t> price, const std::string& what,
         DevShop::Sale& sale, std::string& note)
{
    // An empty price means no sale in this currency, which differs from a price of 0: that one
    // passes through Spend and succeeds.
    if (!price) {
        note = what + " is not sold for " + Currency(purchase.priceType);
        sale.fields = {DevShop::NotOnSale};
        return false;
    }
    if (const std::uint8_t code = DevWallet::Spend(purse, purchase.priceType, *price); code != 0) {
        note = what + " costs " + std::to_string(*price) + " " + Currency(purchase.priceType) +
               ", more than the player holds";
        sale.fields = {code};
        return false;
    }
    // On success sale.fields stays untouched, because Buy fills it afterwards and ChargeGacha
    // already holds its packs there. The balance is pushed here, ahead of HandOver, so the client
    // gets it before the product.
    if (*price > 0)
        sale.pushes.push_back(purchase.priceType == DevWallet::MoneyPrice ? DevWallet::MoneyMessage(purse)
                                                                         : DevWallet::GoldMessage(purse));
    return true;
}

// The message that hands the product over, if its kind has one.
void HandOver(const nlohmann::json& sample, DevWallet::Purse& purse, const DevShopOffer& offer, DevShop::Sale& sale,
              std::string& note)
{
    std::string why;
    if (offer.productType == HeroProduct) {
        if (auto message = DevLoginBurst::HeroBought(sample, offer.productID1, why)) {
            note += "; hero " + std::to_string(offer.productID1) + " is bought";
            sale.pushes.push_back(std::move(*message));
        } else {
            note += "; hero " + std::to_string(offer.productID1) + " not sent: " + why;
        }
    } else if (offer.productType == SkinProduct) {
        // The skin joins the purse before the message is built, since SkinsBought is given the
        // whole list of bought skins and not just the new one.
        purse.skins.push_back(offer.productID1);
        if (auto message = DevLoginBurst::SkinsBought(sample, purse.skins, why)) {
            note += "; skin " + std::to_string(offer.productID1) + " is bought";
            sale.pushes.push_back(std::move(*message));
        } else {
            note += "; skin " + std::to_string(offer.productID1) + " not sent: " + why;
        }
    } else if (offer.productType == SkillProduct) {
        note += "; skill " + std::to_string(offer.productID1) + " is owned";
        // The skill's id is the record's key and the byte 1 its value.
        sale.pushes.push_back(Records(507).Record(offer.productID1).Put(std::uint8_t{1}).Bytes());
    }
}

} // namespace

DevShop::Sale DevShop::Buy(const nlohmann::json& sample, DevWallet::Purse& purse, std::span<const std::uint8_t> body,
                           std::string& note)
{
    Sale sale;
    if (body.size() < BuyBody) {
        note = "shop buy shorter than its fields; refused";
        // Malformed and NotOnSale are both 1, so the client sees the same code; only the note
        // tells the two refusals apart.
        sale.fields = {Malformed};
        return sale;
    }
    const Purchase purchase = ReadPurchase(body);
    game::JsonFieldReader reader;
    std::optional<DevShopOffer> found;
    // The loop has no break, so if two open offers share an id the later one is sold. The match is
    // copied to stay usable after the loop.
    for (const DevShopOffer& offer : ReadShopOffers(reader, sample))
        if (offer.id == purchase.id && offer.open == 1) found = offer;
    // A fault while reading the offers refuses the sale even when a match was found.
    if (!found || reader.fault) {
        note = "shop item " + std::to_string(purchase.id) + " is not on offer";
        sale.fields = {NotOnSale};
        return sale;
    }
    const std::optional<std::int32_t> price =
        PriceIn(purchase.priceType, found->priceType1, found->price1, found->priceType2, found->price2);
    if (!Pay(purse, purchase, price, "shop item " + std::to_string(purchase.id), sale, note))
        return sale;
    note = "shop item " + std::to_string(purchase.id) + " bought with price type " +
           std::to_string(purchase.priceType) + " for " + std::to_string(*price);
    // Eleven bytes in the order the class comment gives. The casts narrow to the wire's widths, so
    // a product type must stay below 256 and an id or count below 65536 to arrive unchanged.
    game::NetByteWriter fields(16);
    fields.Append(std::uint8_t{0});
    fields.Append(std::uint8_t{1});
    fields.Append(std::uint8_t{1});
    fields.Append(static_cast<std::uint8_t>(found->productType));
    fields.Append(static_cast<std::uint16_t>(found->productID1));
    fields.Append(static_cast<std::uint16_t>(found->productCount));
    fields.Append(std::uint8_t{0});
    fields.Append(std::uint16_t{0});
    sale.fields = fields.Bytes();
    HandOver(sample, purse, *found, sale, note);
    return sale;
}

DevShop::Sale DevShop::ChargeGacha(const nlohmann::json& sample, DevWallet::Purse& purse,
                                   std::span<const std::uint8_t> body, std::vector<std::uint8_t> answer,
                                   std::string& note)
{
    Sale sale;
    sale.fields = std::move(answer);
    // Only an answer with code 0 and a full body is priced; an answer that already refuses goes
    // out as it came, with no charge.
    if (sale.fields.empty() || sale.fields[0] != 0 || body.size() < GachaBody) return sale;
    const Purchase purchase = ReadPurchase(body);
    game::JsonFieldReader reader;
    std::optional<std::int32_t> price;
    for (const DevGachaOffer& offer : ReadGachaOffers(reader, sample))
        if (offer.id == purchase.id)
            price = PriceIn(purchase.priceType, offer.priceType1, offer.price1, offer.priceType2, offer.price2);
    // Dropping the price makes Pay refuse with NotOnSale, the same result as for a gacha id that
    // matches no offer.
    if (reader.fault)
        price.reset();
    if (!Pay(purse, purchase, price, "gacha " + std::to_string(purchase.id), sale, note))
        return sale;
    // Appended, unlike in Buy, to keep what the caller already wrote in the note; a refusal in Pay
    // replaces that text.
    note += " for " + std::to_string(*price) + " " + Currency(purchase.priceType);
    return sale;
}

} // namespace devserver
