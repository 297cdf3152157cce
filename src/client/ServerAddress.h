#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The game server named on the command line as HOST:PORT: a host that is
// not empty (a name, an IPv4 address or a bracketed IPv6 address) and a
// port from 1 to 65535.
struct ServerAddress {
    std::string host;
    int port = 0;

    // None, with the reason in `error`, for text of any other form.
    static std::optional<ServerAddress> Parse(std::string_view text, std::string& error);
};

} // namespace game
