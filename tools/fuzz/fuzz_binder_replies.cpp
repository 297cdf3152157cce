// The account binder's replies as the client reads them: any body, routed
// as an answer to each request the client sends.
#include "scenes/QXBinderReply.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::optional<nlohmann::json> reply = game::ParseBinderBody(body, error);
    if (!reply) return 0;
    for (const int expected : {9, 11, 211}) {
        const game::BinderOutcome outcome = game::RouteBinderReply(*reply, expected);
        if (outcome.event != game::BinderOutcome::Event::Error && !outcome.reply) __builtin_trap();
    }
    return 0;
}
