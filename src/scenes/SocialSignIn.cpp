/*
 * Fakes the start of a sign-in SDK with two static members, so the state is shared by the whole
 * process and the token stays empty here.
 */
#include "scenes/SocialSignIn.h"

#include "core/Log.h"

namespace game {

void SocialSignIn::Initialize(std::function<void()> onInitialized) {
    if (initialized_) return;
    // Set before the callback runs, so a callback that calls Initialize again returns at once. A
    // repeated call does not run its callback.
    initialized_ = true;
    Log::Info("social sign-in started (no social SDK on this platform: no access token)");
    if (onInitialized) onInitialized();
}

void SocialSignIn::ResetForTests() {
    initialized_ = false;
    accessToken_.clear();
}

} // namespace game
