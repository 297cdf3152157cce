/*
 * Turns a sign-in reply in JSON into typed fields, one lookup for each. A key that is absent or
 * holds another type gives an empty string, 0 or false instead of an exception, so a constructed
 * object does not prove that the reply was complete.
 */
#include "scenes/SignInReply.h"

#include <limits>

namespace game {

// With a null accountKey, account stays empty and no key is looked up.
SignInReply::SignInReply(const nlohmann::json& reply, const char* accountKey)
    : account(accountKey ? Text(reply, accountKey) : std::string()), gameId(Text(reply, "szGID")),
      authCode(Text(reply, "authcode")), address(Text(reply, "data")), port(Int(reply, "data2")),
      password(Text(reply, "szLoginPwd")), accountId(WholeNumber(reply, "llAccount")),
      showConsole(Flag(reply, "data3")) {}

std::string SignInReply::Text(const nlohmann::json& reply, const char* key) {
    const auto found = reply.find(key);
    if (found == reply.end() || !found->is_string()) return std::string();
    return found->get<std::string>();
}

std::int64_t SignInReply::WholeNumber(const nlohmann::json& reply, const char* key) {
    const auto found = reply.find(key);
    if (found == reply.end()) return 0;
    if (found->is_number_integer()) return found->get<std::int64_t>();
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(value);
    }
    if (found->is_number_float()) {
        const double value = found->get<double>();
        // Written as a negated range so that NaN is refused too. The bound lies just inside the
        // 64-bit limit of about 9.223e18: 1e19 gives 0, while 12.7 is cut to 12.
        if (!(value > -9.2e18 && value < 9.2e18)) return 0;
        return static_cast<std::int64_t>(value);
    }
    return 0;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int SignInReply::Int(const nlohmann::json& reply, const char* key) {
    const std::int64_t value = WholeNumber(reply, key);
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Only a JSON true counts; the number 1 and the string "true" both give false.
bool SignInReply::Flag(const nlohmann::json& reply, const char* key) {
    const auto found = reply.find(key);
    return found != reply.end() && found->is_boolean() && found->get<bool>();
}

} // namespace game
