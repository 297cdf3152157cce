#include "varnel/GraphService.h"

#include "core/JsonFieldReader.h"
#include "varnel/AuthManager.h"
#include "varnel/ServiceChannel.h"

namespace varnel {

namespace {

std::string AccessToken() {
    AuthManager* auth = AuthManager::getInstance();
    return auth ? auth->getAccessToken() : std::string();
}

UserProfile ReadProfile(const nlohmann::json& item, game::JsonFieldReader& reader) {
    UserProfile profile;
    profile.userKey = reader.Text(item, "userKey");
    profile.displayName = reader.Text(item, "displayName");
    profile.pictureUrl = reader.Text(item, "pictureUrl");
    profile.providerId = reader.Number<int>(item, "providerId");
    profile.providerKey = reader.Text(item, "providerKey");
    return profile;
}

bool CacheFlag(const nlohmann::json& reply) {
    const auto cache = reply.find("cache");
    return cache != reply.end() && cache->is_boolean() && cache->get<bool>();
}

} // namespace

void GraphService::getProfile(ProfileCallback callback, bool fromNetwork, int cachePolicy) {
    ServiceChannel::Call(
        "profile", {{"accessToken", AccessToken()}, {"fromNetwork", fromNetwork}, {"cachePolicy", cachePolicy}},
        ServiceChannel::CallTimeout, [callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
            if (error) {
                if (callback) callback(false, false, nullptr, error);
                return;
            }
            game::JsonFieldReader reader;
            UserProfile profile;
            if (const nlohmann::json* item = reader.At(*reply, "profile")) profile = ReadProfile(*item, reader);
            if (!reader.fault && profile.userKey.empty()) reader.Fail("a profile without its user key");
            if (reader.fault) {
                const Error bad(Error::BadReplyError, *reader.fault);
                if (callback) callback(false, false, nullptr, &bad);
                return;
            }
            if (callback) callback(true, CacheFlag(*reply), &profile, nullptr);
        });
}

void GraphService::getGameFriendUserKeys(KeysCallback callback, int offset, int limit, int cachePolicy) {
    ServiceChannel::Call(
        "friendKeys",
        {{"accessToken", AccessToken()}, {"offset", offset}, {"limit", limit}, {"cachePolicy", cachePolicy}},
        ServiceChannel::CallTimeout,
        [callback = std::move(callback), limit](const nlohmann::json* reply, const Error* error) {
            if (error) {
                if (callback) callback(false, false, nullptr, error);
                return;
            }
            game::JsonFieldReader reader;
            std::vector<std::string> keys;
            const nlohmann::json* list = reader.At(*reply, "userKeys");
            if (list && !list->is_array()) reader.Fail("\"userKeys\" is not a list");
            if (!reader.fault && list->size() > static_cast<std::size_t>(std::max(limit, 0)))
                reader.Fail("more keys than the page holds");
            if (!reader.fault) {
                for (const nlohmann::json& key : *list) {
                    if (!key.is_string()) {
                        reader.Fail("a user key is not a text");
                        break;
                    }
                    keys.push_back(key.get<std::string>());
                }
            }
            if (reader.fault) {
                const Error bad(Error::BadReplyError, *reader.fault);
                if (callback) callback(false, false, nullptr, &bad);
                return;
            }
            if (callback) callback(true, CacheFlag(*reply), &keys, nullptr);
        });
}

void GraphService::getUserProfiles(const std::vector<std::string>& userKeys, ProfilesCallback callback,
                                   bool fromNetwork, int cachePolicy) {
    ServiceChannel::Call("profiles",
                         {{"accessToken", AccessToken()},
                          {"userKeys", userKeys},
                          {"fromNetwork", fromNetwork},
                          {"cachePolicy", cachePolicy}},
                         ServiceChannel::CallTimeout,
                         [callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
                             if (error) {
                                 if (callback) callback(false, false, nullptr, error);
                                 return;
                             }
                             game::JsonFieldReader reader;
                             std::vector<UserProfile> profiles;
                             reader.Objects(*reply, "profiles", [&](const nlohmann::json& item) {
                                 profiles.push_back(ReadProfile(item, reader));
                             });
                             if (reader.fault) {
                                 const Error bad(Error::BadReplyError, *reader.fault);
                                 if (callback) callback(false, false, nullptr, &bad);
                                 return;
                             }
                             if (callback) callback(true, CacheFlag(*reply), &profiles, nullptr);
                         });
}

void GraphService::sendMessage(int eventType, const std::vector<std::string>& receiverProviderKeys,
                               const std::string& json, SendCallback callback) {
    ServiceChannel::Call("message",
                         {{"accessToken", AccessToken()},
                          {"eventType", eventType},
                          {"receivers", receiverProviderKeys},
                          {"text", json}},
                         ServiceChannel::CallTimeout,
                         [callback = std::move(callback)](const nlohmann::json*, const Error* error) {
                             if (callback) callback(error == nullptr, error);
                         });
}

} // namespace varnel
