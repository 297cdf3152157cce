// The account binder's replies as the client reads them: any body, routed
// as an answer to each request the client sends, and a success's fields read
// as each kind of sign-in reads them.
#include "scenes/QXBinderReply.h"
#include "scenes/SignInReply.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::optional<nlohmann::json> reply = game::ParseBinderBody(body, error);
    if (!reply) return 0;
    for (const int expected : {9, 11, 211}) {
        const game::BinderOutcome outcome = game::RouteBinderReply(*reply, expected);
        if (outcome.event != game::BinderOutcome::Event::Error && !outcome.reply) __builtin_trap();
        if (!outcome.reply || !outcome.reply->is_object()) continue;
        // The account field of a typed-in, a platform and a guest sign-in.
        for (const char* accountKey : {"szWebLoginUID", "szLoginWebUID", static_cast<const char*>(nullptr)}) {
            const game::SignInReply in(*outcome.reply, accountKey);
            if (!accountKey && !in.account.empty()) __builtin_trap();
            (void)game::SignInReply::Int(*outcome.reply, "code");
            (void)game::SignInReply::Int(*outcome.reply, "ret");
        }
    }
    return 0;
}
