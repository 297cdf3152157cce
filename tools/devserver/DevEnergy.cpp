/*
 * Holds each player's energy and the refill prices in memory and builds the message that shows a
 * balance. Changes are made through the reference Of hands out, then sent with EnergyMessage.
 */
#include "devserver/DevEnergy.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRecords.h"

#include <algorithm>

namespace devserver {

bool DevEnergy::LoadPrices(const std::string& useNum, std::string& error)
{
    return csv::UseNumberPrices(useNum, "v2", prices_, error);
}

std::int32_t DevEnergy::PriceOf(std::int32_t buyCount) const
{
    return csv::UseNumberPrice(prices_, buyCount, MostUses);
}

DevEnergy::Held& DevEnergy::Of(std::uint32_t player, const Held& sample)
{
    return held_.try_emplace(player, sample).first->second;
}

std::vector<std::uint8_t> DevEnergy::EnergyMessage(const Held& held)
{
    const std::int64_t untilFull =
        held.energy >= held.maxEnergy ? 0 : std::int64_t(held.maxEnergy - held.energy) * held.secondsPerPoint;
    // Both values travel as 16 bits, so the clamp keeps 70000 from wrapping to 4464.
    return Records(366)
        .Record(2)
        .Put(static_cast<std::uint16_t>(std::clamp(held.energy, 0, 65535)))
        .Put(static_cast<std::uint16_t>(std::clamp(held.maxEnergy, 0, 65535)))
        .Put(held.secondsPerPoint)
        .Put(untilFull)
        .Record(8)
        .Put(held.buyCount)
        .Bytes();
}

} // namespace devserver
