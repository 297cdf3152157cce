/*
 * Writes a whole amount of money as a locale does, through ICU. The locale's own currency is
 * looked up first and US dollars stand in when that fails; the number formatter then adds symbol
 * and grouping, and bare digits are the last resort.
 */
#include "player/commerce/CurrencyFormat.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

namespace game {

namespace {

bool IsBareLocale(const icu::Locale& locale)
{
    const std::string_view variant = locale.getVariant();
    const std::string_view language = locale.getLanguage();
    return language.empty() || variant == "POSIX";
}

} // namespace

std::string CurrencyFormat::DeviceCulture()
{
    const icu::Locale& locale = icu::Locale::getDefault();
    if (IsBareLocale(locale))
        return "en_US";
    return locale.getName();
}

std::string CurrencyFormat::WholeAmount(std::int64_t amount, std::string_view culture)
{
    const std::string name = culture.empty() ? DeviceCulture() : std::string(culture);
    const icu::Locale locale(name.c_str());

    // Room for a three-letter currency code and its terminating zero.
    UChar currency[4] = {0, 0, 0, 0};
    UErrorCode status = U_ZERO_ERROR;
    ucurr_forLocale(locale.getName(), currency, 4, &status);
    if (U_FAILURE(status) || currency[0] == 0 || IsBareLocale(locale)) {
        currency[0] = u'U';
        currency[1] = u'S';
        currency[2] = u'D';
        currency[3] = 0;
    }

    // ICU calls do nothing when handed a failed status, so a failed currency lookup must be wiped
    // before the dollar fallback can work.
    status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit(currency, status);
    std::string text;
    if (U_SUCCESS(status)) {
        const auto formatted = icu::number::NumberFormatter::withLocale(locale)
                                   .unit(unit)
                                   .precision(icu::number::Precision::integer())
                                   .formatInt(amount, status);
        const icu::UnicodeString shown = formatted.toString(status);
        if (U_SUCCESS(status))
            shown.toUTF8String(text);
    }
    // Reached empty when ICU failed: 150 then becomes "150".
    if (text.empty())
        text = std::to_string(amount);
    return text;
}

} // namespace game
