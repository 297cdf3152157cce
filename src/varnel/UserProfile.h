#pragma once

#include <string>

namespace varnel {

// A platform user as the graph service reports one.
struct UserProfile {
    std::string userKey;
    std::string displayName;
    std::string pictureUrl;
    int providerId = 0;
    std::string providerKey;
};

} // namespace varnel
