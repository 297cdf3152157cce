#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace game {

// The fields every kind of sign-in reads from the binder's success reply;
// `accountKey` names the account field of the kind (none for guest and
// game-id accounts). The reply is outside input: a field of another type
// reads as absent, a number as the nearest value the field holds.
struct SignInReply {
    SignInReply(const nlohmann::json& reply, const char* accountKey);

    std::string account;
    std::string gameId;
    std::string authCode;
    std::string address;
    int port = 0;
    std::string password;
    std::int64_t accountId = 0;
    bool showConsole = false;

    // The readers of one field of a reply object, for every binder reply.
    static std::string Text(const nlohmann::json& reply, const char* key);
    // A whole number; a fraction is cut, one beyond 64 bits reads as 0 (or
    // the largest when unsigned).
    static std::int64_t WholeNumber(const nlohmann::json& reply, const char* key);
    // A whole number held to the range of int.
    static int Int(const nlohmann::json& reply, const char* key);
    static bool Flag(const nlohmann::json& reply, const char* key);
};

} // namespace game
