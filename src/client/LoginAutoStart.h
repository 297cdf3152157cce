#pragma once

#include <string>

namespace game {

// For unattended runs (--account NAME): once the login screen is up it opens
// the developer's page (which only development builds show), types NAME and
// presses the first game server, as a developer would. Step it once per frame; it acts once.
class LoginAutoStart {
public:
    explicit LoginAutoStart(std::string account) : account_(std::move(account)) {}
    void Step();
    bool Pressed() const { return pressed_; }

private:
    std::string account_;
    bool pressed_ = false;
};

} // namespace game
