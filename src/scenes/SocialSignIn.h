#pragma once

#include <functional>
#include <string>

namespace game {

// The social sign-in SDK as the game uses it: started once, before the login
// screen can offer its button, and asked for the access token that the
// account binder's social login takes. A desktop has no such SDK: it starts
// at once and has no token, so a social login is refused by the binder.
class SocialSignIn {
public:
    static bool IsInitialized() { return initialized_; }
    // Starts the SDK; `onInitialized` runs when it is up (here: at once).
    static void Initialize(std::function<void()> onInitialized);
    // The access token of the signed-in social account; empty when none.
    static const std::string& CurrentAccessToken() { return accessToken_; }

    // Forgets the start (tests).
    static void ResetForTests();

private:
    static inline bool initialized_ = false;
    static inline std::string accessToken_;
};

} // namespace game
