/*
 * Keeps one purse per player in memory and does the arithmetic on it. Of hands out a reference to
 * the stored purse, so what Spend and AddGold change is what the next lookup finds. Neither sends
 * anything: the caller follows up with MoneyMessage or GoldMessage, which carry the full balance
 * and not the difference.
 */
#include "devserver/DevWallet.h"

#include "devserver/DevRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace devserver {

namespace {

// A missing section or key, or a value that is not an integer, counts as 0. Others are clamped: -5
// gives 0 and 3000000000 gives 2147483647.
std::int32_t Amount(const nlohmann::json& sample, const char* section, const char* key)
{
    const auto part = sample.is_object() ? sample.find(section) : sample.end();
    if (part == sample.end() || !part->is_object()) return 0;
    const auto value = part->find(key);
    if (value == part->end() || !value->is_number_integer()) return 0;
    const std::int64_t amount = value->get<std::int64_t>();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

DevWallet::Purse& DevWallet::Of(std::uint32_t player, const nlohmann::json& sample)
{
    const auto found = purses_.find(player);
    // Once a purse exists the sample is no longer read, so spent money does not come back. Map
    // references stay valid as other players are added.
    if (found != purses_.end()) return found->second;
    Purse purse;
    purse.money = Amount(sample, "profile", "money");
    purse.storePoints = Amount(sample, "payStore", "storePoints");
    purse.freePoints = Amount(sample, "payStore", "freePoints");
    if (const auto store = sample.is_object() ? sample.find("payStore") : sample.end();
        store != sample.end() && store->is_object())
        purse.firstPay = store->value("firstPay", false);
    return purses_.emplace(player, std::move(purse)).first->second;
}

std::uint8_t DevWallet::Spend(Purse& purse, std::uint8_t priceType, std::int32_t price)
{
    if (price <= 0) return 0;
    if (priceType == MoneyPrice) {
        if (purse.money < price) return NotEnoughMoney;
        purse.money -= price;
        return 0;
    }
    // Summed in 64 bits, as two large balances could overflow 32. Any type but money lands here.
    if (std::int64_t{purse.storePoints} + purse.freePoints < price) return NotEnoughGold;
    // With 30 free and 100 store points, a price of 50 takes 30 free and 20 store, leaving 0 and
    // 80.
    const std::int32_t fromFree = std::min(purse.freePoints, price);
    purse.freePoints -= fromFree;
    purse.storePoints -= price - fromFree;
    return 0;
}

void DevWallet::AddGold(Purse& purse, std::int32_t amount, bool bought)
{
    if (amount <= 0) return;
    std::int32_t& points = bought ? purse.storePoints : purse.freePoints;
    // The cap is what the other balance leaves below the 32-bit maximum, so the total fits as
    // well.
    const std::int64_t most = std::numeric_limits<std::int32_t>::max() - std::int64_t{bought ? purse.freePoints : purse.storePoints};
    points = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{points} + amount, most));
    if (bought) purse.firstPay = false;
}

std::vector<std::uint8_t> DevWallet::MoneyMessage(const Purse& purse)
{
    return Records(366).Record(1).Put(purse.money).Bytes();
}

std::vector<std::uint8_t> DevWallet::GoldMessage(const Purse& purse)
{
    return Records(111)
        .Record(1)
        .Put(purse.storePoints)
        .Put(purse.freePoints)
        .Put(static_cast<std::uint8_t>(purse.firstPay ? 1 : 0))
        .Bytes();
}

} // namespace devserver
