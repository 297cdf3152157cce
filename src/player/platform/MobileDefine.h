#pragma once

#include <cstdint>

namespace game {

// The mobile game hall's constants, passed to its platform class as integers
// or, where so noted, as the member's name.
struct MobileDefine {
    // Game kinds 0 to 2 (passed by name); the game sends only APK.
    enum class eGameType : std::int32_t { APK = 2 };
    enum class eLoginType : std::int32_t { CURRENT = 0, Wy = 1, KIVRA = 2 };
    // Ticket kinds (passed by name).
    enum class eTicketType : std::int32_t { OPEN_ID = 0 };
    enum class ReportEvent : std::int32_t { EVENT_ID_GAME_START_RESULT = 10001 };
    enum class RequestType : std::int32_t { REQUEST_TYPE_LOGIN = 1, REQUEST_TYPE_PAY = 2 };

    static constexpr const char* GameTypeName = "APK";
    static constexpr const char* TicketTypeName = "OPEN_ID";
};

} // namespace game
