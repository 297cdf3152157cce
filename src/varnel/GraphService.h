#pragma once

#include "varnel/UserProfile.h"
#include "varnel/VarnelError.h"

#include <functional>
#include <string>
#include <vector>

namespace varnel {

// The publisher's friends graph: the signed-in user's profile, the keys of
// friends who play the game, other users' profiles and platform messages.
class GraphService {
public:
    enum CachePolicy { PreferNetwork = 0, PreferCache = 1 };
    enum EventType { GraphEventInvitation = 1, GraphEventPresent = 2, GraphEventBrags = 3 };
    static constexpr int GRAPH_OFFSET_MIN = 0;
    static constexpr int GRAPH_LIMIT_MAX = 500;

    using ProfileCallback = std::function<void(bool isSuccess, bool isCache, const UserProfile* profile, const Error* error)>;
    using KeysCallback =
        std::function<void(bool isSuccess, bool isCache, const std::vector<std::string>* userKeys, const Error* error)>;
    using ProfilesCallback =
        std::function<void(bool isSuccess, bool isCache, const std::vector<UserProfile>* profiles, const Error* error)>;
    using SendCallback = std::function<void(bool isSuccess, const Error* error)>;

    void getProfile(ProfileCallback callback, bool fromNetwork, int cachePolicy);
    // One page of the keys of friends who play this game.
    void getGameFriendUserKeys(KeysCallback callback, int offset, int limit, int cachePolicy);
    void getUserProfiles(const std::vector<std::string>& userKeys, ProfilesCallback callback, bool fromNetwork,
                         int cachePolicy);
    void sendMessage(int eventType, const std::vector<std::string>& receiverProviderKeys, const std::string& json,
                     SendCallback callback);
};

} // namespace varnel
