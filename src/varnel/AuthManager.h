#pragma once

#include "varnel/VarnelError.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace varnel {

// Sign-in providers.
enum AuthProvider { AuthProviderNone = 0, AuthProviderGuest = 1, AuthProviderORVO = 3 };

// Answers to the data-migration question.
enum AuthMigrationOption { AuthLoadExistingUserData = 0, AuthMigrationUserCancel = 2 };

// The signed-in user of the SDK: sign-in and refresh are exchanges with the
// service; the access token they hand out is kept here, in memory only.
// There is an instance while the SDK has one (VarnelSDK::getInstance), so
// that handlers can be registered before the SDK has started.
class AuthManager {
public:
    using AuthCallback = std::function<void(bool isSuccess, const Error* error)>;
    // The service asks whether a guest's data may be reset; the handler gets
    // the callback that carries the answer back (true: reset).
    using GuestResetHandler = std::function<void(std::function<void(bool)> answer)>;
    // The service asks whether to load the platform user's existing data in
    // place of the guest's; the answer is an AuthMigrationOption.
    using MigrationHandler = std::function<void(std::function<void(int)> answer)>;
    using CredentialsChanged = std::function<void(bool isSignedIn, const std::string& userKey, int providerId,
                                                  const std::string& providerKey, const std::string& providerToken)>;

    // Null without an SDK.
    static AuthManager* getInstance();

    // Asks the service to sign in with `provider`; the player decides on the
    // service's page, so the exchange may take up to an hour.
    void signIn(int provider, AuthCallback callback);
    // Renews the held access token.
    void refresh(AuthCallback callback);
    bool isAuthorized() const { return !accessToken_.empty(); }
    const std::string& getAccessToken() const { return accessToken_; }
    const std::string& userKey() const { return userKey_; }
    int providerId() const { return providerId_; }
    const std::string& providerKey() const { return providerKey_; }
    std::int64_t createTime() const { return createTime_; }
    std::int64_t expireTime() const { return expireTime_; }

    void setAuthResetGuestUserHandler(GuestResetHandler handler) { guestReset_ = std::move(handler); }
    void setAuthUserDataMigrationOptionHandler(MigrationHandler handler) { migration_ = std::move(handler); }
    void setCredentialsChangedCallback(CredentialsChanged callback) { credentialsChanged_ = std::move(callback); }

    // Forgets the user and the handlers (a new process, tests).
    static void Shutdown();

private:
    void Authorize(const char* operation, double timeout, nlohmann::json body, AuthCallback callback);
    void Ask(const std::string& question);

    std::string accessToken_;
    std::string userKey_;
    std::string providerKey_;
    int providerId_ = AuthProviderNone;
    std::int64_t createTime_ = 0;
    std::int64_t expireTime_ = 0;
    GuestResetHandler guestReset_;
    MigrationHandler migration_;
    CredentialsChanged credentialsChanged_;
};

} // namespace varnel
