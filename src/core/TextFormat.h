#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/FormatArg.h"
#include "core/FormatResult.h"

namespace game {

// The one formatter of the system's own texts: numbered placeholders "{0}",
// "{1}", with an optional width "{0,5}" / "{0,-5}" and an optional specifier
// "{0:X4}". Doubled braces stand for a brace.
//
// Number specifiers: C (currency), D (digits), E (exponent), F (fixed),
// G (general), N (grouped), P (percent), R (round trip), X (hexadecimal), each
// with an optional precision, and simple pictures such as "0.00" or "#,##0".
// Texts, truth values and characters ignore the specifier.
//
// Formats often come from downloaded design data, so a format is parsed here
// and never handed to printf or fmt. Nothing in a format can crash the
// formatter: a fault (a lone brace, a placeholder past the arguments, a
// specifier that does not fit the value) comes back as a failure.
class TextFormat {
public:
    // A format given without arguments is used unchanged, braces included.
    static FormatResult Format(std::string_view format, std::span<const FormatArg> args);
    static FormatResult Format(std::string_view format, std::initializer_list<FormatArg> args)
    {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    template <std::size_t N>
    static FormatResult Format(std::string_view format, const FormatArg (&args)[N])
    {
        return Format(format, std::span<const FormatArg>(args, N));
    }
    template <class... Args>
    static FormatResult Format(std::string_view format, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0) {
            return Format(format, std::span<const FormatArg>());
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return Format(format, std::span<const FormatArg>(list));
        }
    }

    // Formats even when the list is empty, so that a placeholder without its
    // argument is reported rather than kept as it stands. For texts that must
    // be built from their arguments (coded error messages).
    static FormatResult FormatStrict(std::string_view format, std::span<const FormatArg> args);

    // One value with one specifier (the part after the colon).
    static FormatResult FormatValue(const FormatArg& value, std::string_view specifier);

    // The symbol that the currency specifier puts in front of the amount; the
    // platform sets the device's own.
    static void SetCurrencySymbol(std::string symbol);
    static const std::string& CurrencySymbol();
};

} // namespace game
