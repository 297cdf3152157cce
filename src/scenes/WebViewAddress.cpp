#include "scenes/WebViewAddress.h"

#include "core/Log.h"
#include "varnel/ServiceChannel.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {

// Refused anywhere in an address: the control characters, the space and DEL.
bool IsControlOrSpace(unsigned char c)
{
    return c <= 0x20 || c == 0x7F;
}

bool IsHostCharacter(unsigned char c)
{
    return std::isalnum(c) != 0 || c == '-' || c == '.';
}

// host [":" port], where host is a name or a bracketed IPv6 address.
bool IsHostAndPort(std::string_view authority)
{
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || close < 2) return false;
        const std::string_view inside = authority.substr(1, close - 1);
        if (!std::all_of(inside.begin(), inside.end(),
                         [](unsigned char c) { return std::isxdigit(c) != 0 || c == ':' || c == '.'; }))
            return false;
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
            if (port.empty()) return false;
        }
    } else {
        const std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter)) return false;
    }
    return port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

bool WebViewAddress::IsAllowed(std::string_view url) {
    if (url.size() > MaxLength ||
        std::any_of(url.begin(), url.end(), [](char c) { return IsControlOrSpace(static_cast<unsigned char>(c)); }))
        return false;
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("https://", 0) == 0) {
        std::string_view authority = std::string_view(url).substr(8);
        authority = authority.substr(0, authority.find_first_of("/?#"));
        // The host follows a user part, if there is one.
        if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
        return IsHostAndPort(authority);
    }
#ifdef TACTICS_DEVELOPMENT
    return varnel::ServiceChannel::IsSecureAddress(url);
#else
    return false;
#endif
}

bool WebViewAddress::Accept(std::string_view page, std::string_view url) {
    if (IsAllowed(url)) return true;
    // The log names as much of the address as a line can take; the log
    // writes its control characters escaped.
    Log::Warn("{0}: the page {1}{2} is not an https address; it is not opened", page, url.substr(0, 200),
              url.size() > 200 ? "..." : "");
    return false;
}

} // namespace game
