/*
 * Builds the log text of a login reason, such as "LoginReason{type=AuthFail, msg=x}" for type
 * AuthFail and the text "x".
 */
#include "scenes/LoginReason.h"

namespace game {

namespace {
const char* TypeName(LoginReasonType type) {
    switch (type) {
    case LoginReasonType::Nono: return "Nono";
    case LoginReasonType::ChangeLanguage: return "ChangeLanguage";
    case LoginReasonType::AccbinderError: return "AccbinderError";
    case LoginReasonType::LoginError: return "LoginError";
    case LoginReasonType::AuthFail: return "AuthFail";
    case LoginReasonType::Maintenance: return "Maintenance";
    case LoginReasonType::LoginBind: return "LoginBind";
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer.
    return "Unknown";
}
} // namespace

std::string LoginReason::ToString() const {
    return std::string("LoginReason{type=") + TypeName(type) + ", msg=" + msg + "}";
}

} // namespace game
