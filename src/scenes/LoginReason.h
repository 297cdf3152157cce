#pragma once

#include <string>

namespace game {

// Why the client came back to login; the transit scene "temp" shows it.
enum class LoginReasonType {
    Nono = 0,
    ChangeLanguage = 1,
    AccbinderError = 2,
    LoginError = 3,
    AuthFail = 4,
    Maintenance = 5,
    LoginBind = 6,
};

struct LoginReason {
    LoginReason(LoginReasonType type, std::string msg) : type(type), msg(std::move(msg)) {}

    LoginReasonType type;
    std::string msg;

    // The record's text form, as the log shows it.
    std::string ToString() const;
};

} // namespace game
