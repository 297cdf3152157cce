#pragma once

#include <string_view>

namespace game {

// The rule for what the inset web view may open: a page is loaded only
// from an https address; a development build also takes http on the
// loopback host (the development server's pages). Anything else is refused.
class WebViewAddress {
public:
    static bool IsAllowed(std::string_view url);
    // IsAllowed, and a warning naming the page that refused the address.
    static bool Accept(std::string_view page, std::string_view url);
};

} // namespace game
