/*
 * Signs the player in and holds the resulting credentials. signIn and refresh both go through
 * Authorize, which sends the request, checks the whole reply, and only then stores the
 * credentials, reports the change, raises any question the service attached and calls back. A
 * failed call or a bad reply leaves the earlier credentials as they were.
 */
#include "varnel/AuthManager.h"

#include "core/JsonFieldReader.h"
#include "varnel/ServiceChannel.h"
#include "varnel/VarnelSDK.h"

namespace varnel {

namespace {

AuthManager& TheManager() {
    static AuthManager manager;
    return manager;
}

} // namespace

AuthManager* AuthManager::getInstance() { return VarnelSDK::getInstance() ? &TheManager() : nullptr; }

// Assigning a fresh manager drops the credentials and the installed handlers together. The object
// itself stays in place, so pointers from getInstance keep pointing at it.
void AuthManager::Shutdown() { TheManager() = AuthManager(); }

void AuthManager::signIn(int provider, AuthCallback callback) {
    VarnelSDK* sdk = VarnelSDK::getInstance();
    nlohmann::json body = {{"provider", provider}, {"uuid", sdk ? sdk->getUUID() : std::string()}};
    Authorize("signIn", ServiceChannel::PersonTimeout, std::move(body), std::move(callback));
}

void AuthManager::refresh(AuthCallback callback) {
    // Without a token nothing is sent, and the callback runs before refresh returns. The error is
    // a local, so a callback has to copy what it wants to keep.
    if (accessToken_.empty()) {
        const Error none(Error::NotReadyError, "nobody has signed in");
        if (callback) callback(false, &none);
        return;
    }
    Authorize("refresh", ServiceChannel::CallTimeout, {{"accessToken", accessToken_}}, std::move(callback));
}

// The callback gets true with a null error, or false with an error that lives only for the
// duration of the call.
void AuthManager::Authorize(const char* operation, double timeout, nlohmann::json body, AuthCallback callback) {
    ServiceChannel::Call(operation, std::move(body), timeout,
                         [this, callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
                             if (error) {
                                 if (callback) callback(false, error);
                                 return;
                             }
                             game::JsonFieldReader reader;
                             const nlohmann::json* auth = reader.At(*reply, "auth");
                             // The reply is collected in locals so that a fault found late cannot
                             // leave the members half updated.
                             std::string token, userKey, providerKey;
                             int providerId = 0;
                             std::int64_t created = 0, expires = 0;
                             if (auth) {
                                 token = reader.Text(*auth, "accessToken");
                                 userKey = reader.Text(*auth, "userKey");
                                 providerKey = reader.Text(*auth, "providerKey");
                                 providerId = reader.Number<int>(*auth, "providerId");
                                 created = reader.Number<std::int64_t>(*auth, "createTime");
                                 expires = reader.Number<std::int64_t>(*auth, "expireTime");
                             }
                             // Each check runs only while there is no fault, so the first one
                             // found is the one reported. An empty provider key passes this check.
                             if (!reader.fault && (token.empty() || userKey.empty()))
                                 reader.Fail("no access token or user key");
                             if (!reader.fault && providerId != AuthProviderGuest && providerId != AuthProviderORVO)
                                 reader.Fail("an unknown provider");
                             std::string question;
                             // The question is optional; without one the string stays empty and
                             // Ask is not called.
                             if (!reader.fault && reply->contains("question")) question = reader.Text(*reply, "question");
                             if (reader.fault) {
                                 const Error bad(Error::BadReplyError, *reader.fault);
                                 if (callback) callback(false, &bad);
                                 return;
                             }
                             // All members are set before anyone is told. The handler below is
                             // given the members because the local strings have been moved from.
                             accessToken_ = std::move(token);
                             userKey_ = std::move(userKey);
                             providerKey_ = std::move(providerKey);
                             providerId_ = providerId;
                             createTime_ = created;
                             expireTime_ = expires;
                             if (credentialsChanged_)
                                 credentialsChanged_(true, userKey_, providerId_, providerKey_, accessToken_);
                             // This has to follow the storing of the token, which Ask copies into
                             // its answer.
                             if (!question.empty()) Ask(question);
                             if (callback) callback(true, nullptr);
                         });
}

void AuthManager::Ask(const std::string& question) {
    // The answer goes back to the service whenever the player has given it;
    // nothing waits for its reply.
    auto send = [question, token = accessToken_](nlohmann::json answer) {
        ServiceChannel::Call("answer", {{"accessToken", token}, {"question", question}, {"answer", std::move(answer)}},
                             ServiceChannel::CallTimeout, nullptr);
    };
    // resetGuest is answered with a bool, migrateData with an int. An unknown question, or one
    // without a handler, gets no answer sent.
    if (question == "resetGuest" && guestReset_) guestReset_([send](bool reset) { send(reset); });
    else if (question == "migrateData" && migration_) migration_([send](int option) { send(option); });
}

} // namespace varnel
