/*
 * Splits a HOST:PORT text at its last colon, checks the two halves separately and returns an
 * address only when both hold; otherwise the caller gets no address and a reason that quotes the
 * whole text.
 */
#include "client/ServerAddress.h"

#include <algorithm>
#include <charconv>

namespace game {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text, std::string& error)
{
    // Searching from the back keeps a bracketed IPv6 host whole: "[::1]:7000" splits into "[::1]"
    // and "7000", and the brackets come off below.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        error = "'" + std::string(text) + "' is not HOST:PORT";
        return std::nullopt;
    }
    std::string_view host = text.substr(0, colon);
    const std::string_view port = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const bool blank = std::any_of(host.begin(), host.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '[' || c == ']' || c == '/';
    });
    if (host.empty() || blank) {
        error = "the host of '" + std::string(text) + "' is empty or not a host name";
        return std::nullopt;
    }
    ServerAddress address;
    address.host = std::string(host);
    // The end pointer must reach the last character, so "80x" fails, and a number too large for
    // int fails through the code.
    const auto [end, code] = std::from_chars(port.data(), port.data() + port.size(), address.port);
    if (port.empty() || code != std::errc() || end != port.data() + port.size() || address.port < 1 ||
        address.port > 65535) {
        error = "the port of '" + std::string(text) + "' is not a number from 1 to 65535";
        return std::nullopt;
    }
    return address;
}

} // namespace game
