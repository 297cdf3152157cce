#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// The rule for what the inset web view may open: a page is loaded only
// from an https address; a development build also takes http on the
// loopback host (the development server's pages). The address is read
// whole: the scheme, then a host of letters, digits, dots and dashes (or
// a bracketed IPv6 address) with an optional port, then a path, query or
// fragment; no byte of it is a control character or a space, and it is at
// most MaxLength bytes long. Anything else is refused.
class WebViewAddress {
public:
    static constexpr std::size_t MaxLength = 4096;

    static bool IsAllowed(std::string_view url);
    // IsAllowed, and a warning naming the page that refused the address.
    static bool Accept(std::string_view page, std::string_view url);
};

} // namespace game
