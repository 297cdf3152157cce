#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens a web address in the system's browser. Addresses come from settings
// and server data, so only http and https addresses with a host and without
// control characters or spaces are opened; anything else (file:, javascript:,
// intent: and the like) is refused with a log line.
class ExternalUrl {
public:
    static bool IsSafeToOpen(std::string_view url);
    // False when refused or when the system could not open it.
    static bool Open(std::string_view url);
};

} // namespace engine
