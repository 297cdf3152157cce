#include "scenes/WebViewAddress.h"

#include "core/Log.h"
#include "varnel/ServiceChannel.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

bool WebViewAddress::IsAllowed(std::string_view url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
#ifdef TACTICS_DEVELOPMENT
    return varnel::ServiceChannel::IsSecureAddress(url);
#else
    return false;
#endif
}

bool WebViewAddress::Accept(std::string_view page, std::string_view url) {
    if (IsAllowed(url)) return true;
    Log::Warn("{0}: the page {1} is not an https address; it is not opened", page, url);
    return false;
}

} // namespace game
