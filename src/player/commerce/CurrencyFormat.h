#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Amounts of money as a culture writes them, through ICU.
class CurrencyFormat {
public:
    // A whole amount in the culture's own currency without decimals ("en_US",
    // 150: "$150"). An empty culture means the device's. A culture ICU does
    // not know falls back to ICU's root rules, a culture without a currency
    // of its own (the POSIX one) to US dollars; never empty.
    static std::string WholeAmount(std::int64_t amount, std::string_view culture = {});
    // The culture of the device: ICU's default locale, which follows the
    // environment (LANG and the like); "en_US" where that is the bare POSIX
    // locale.
    static std::string DeviceCulture();
};

} // namespace game
