// The publisher plug-in's billing and graph side: store prices, purchases,
// the owner's profile, the game friends' keys, other players' platform names
// and pictures, and platform messages.
#include "scenes/QXOrvoGamePlugin.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "varnel/BillingService.h"
#include "varnel/GraphService.h"
#include "varnel/ServiceManager.h"

#include <algorithm>

namespace game {

namespace {

// Null comes back both when there is no manager and when the manager has no such service, so
// callers need only one check.
std::shared_ptr<varnel::BillingService> Billing() {
    varnel::ServiceManager* manager = varnel::ServiceManager::getInstance();
    return manager ? manager->getBillingService() : nullptr;
}

std::shared_ptr<varnel::GraphService> Graph() {
    varnel::ServiceManager* manager = varnel::ServiceManager::getInstance();
    return manager ? manager->getGraphService() : nullptr;
}

} // namespace

// Every word must occur somewhere in friendDisplayName, in any order and with matching case. Empty
// words are passed over, so an empty list matches every friend. With the name "Anna Bell", the
// words "Be" and "An" match, while "bell" does not.
bool QXOrvoGamePlugin::OrvoFriendData::isMatch(const std::vector<std::string>& words) const {
    return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        return word.empty() || friendDisplayName.find(word) != std::string::npos;
    });
}

// The SDK answers through a callback, so the coroutine shares a wait record with it and yields
// until the callback clears waiting. Shared ownership keeps the record and the product list alive
// for whichever side ends last, even if the coroutine is dropped before the answer comes. The
// purchase and graph calls below wait in the same way.
Task QXOrvoGamePlugin::billingGetProductInfo(std::vector<std::string> productIds, ProductSink sink) {
    // Starts as failed: an early exit leaves -1 in place, and only an answer replaces it with 0 or
    // the SDK's own code.
    nErrorCode = -1;
    std::shared_ptr<varnel::BillingService> billing = Billing();
    if (!billing) {
        timeCheckLogin.End();
        co_yield QxCoroutine::Return(false);
    }
    timeCheckLogin.Start(30);
    auto wait = std::make_shared<SdkWait>();
    auto products = std::make_shared<std::vector<varnel::BillingProductInfo>>();
    // The callback captures no this, which works because nErrorCode is static; it may therefore
    // run after the coroutine has gone.
    auto answered = [wait, products](bool isSuccess, const std::vector<varnel::BillingProductInfo>* list,
                                     const varnel::Error* error) {
        // Success without a list is treated as a failure, and since error may be null then, the
        // code falls back to -1.
        if (isSuccess && list) {
            *products = *list;
            nErrorCode = 0;
            wait->success = true;
        } else {
            nErrorCode = error ? error->getCode() : -1;
        }
        // Cleared last, so that the waiting loop finds the list, the code and the success flag
        // already written.
        wait->waiting = false;
    };
    billing->getProductInfo(productIds, answered);
    // The local handle is dropped before the wait, so a suspended coroutine does not keep the
    // service alive.
    billing.reset();
    while (wait->waiting) co_yield nullptr;
    if (wait->success) {
        // The sink runs here, in the coroutine, and not inside the SDK's callback. Without a sink
        // the products are dropped and the result is still true; an empty list is also a success,
        // with no sink call.
        for (const varnel::BillingProductInfo& product : *products)
            if (sink) sink(product.getProductId(), product);
    } else {
        timeCheckLogin.End();
    }
    // The real outcome, where the SDK's form answered true on every path.
    co_yield QxCoroutine::Return(wait->success);
}

Task QXOrvoGamePlugin::billingDoPurchase(std::string productId, std::string orderId, std::string param) {
    nErrorCode = -1;
    std::shared_ptr<varnel::BillingService> billing = Billing();
    if (!billing) {
        timeCheckLogin.End();
        co_yield QxCoroutine::Return(false);
    }
    const std::string serviceUrl = GetBillingServiceURL();
    // GetBillingServiceURL reports a missing address with this exact text, so the comparison must
    // change together with it.
    if (serviceUrl == "http://error") {
        // Without the notice's billing address the trade could never be
        // settled: the store is not asked to charge.
        Log::Warn("QXOrvoGamePlugin: no billing service address; the purchase of {0} is refused", productId);
        timeCheckLogin.End();
        co_yield QxCoroutine::Return(false);
    }
    // The store's sheet waits for the player: the loop keeps off meanwhile.
    timeCheckLogin.Start(3600);
    auto wait = std::make_shared<SdkWait>();
    auto answered = [wait](bool isSuccess, const std::string&, const std::string&, const varnel::Error* error) {
        wait->success = isSuccess;
        nErrorCode = isSuccess ? 0 : (error ? error->getCode() : -1);
        wait->waiting = false;
    };
    billing->doPurchase(productId, BILLING_CPID, serviceUrl, answered, param, orderId, std::string());
    billing.reset();
    while (wait->waiting) co_yield nullptr;
    // A paid purchase restarts the timer with 30 in place of the long 3600 and leaves it running;
    // any other outcome ends it.
    if (wait->success) timeCheckLogin.Start(30);
    else timeCheckLogin.End();
    co_yield QxCoroutine::Return(wait->success);
}

// Nothing is returned: callers read nErrorCode and the owner fields. A failed answer leaves the
// owner fields as they were.
Task QXOrvoGamePlugin::graphGetProfile() {
    nErrorCode = -1;
    std::shared_ptr<varnel::GraphService> graph = Graph();
    if (!graph) {
        timeCheckLogin.End();
        co_return;
    }
    timeCheckLogin.Start(30);
    auto wait = std::make_shared<SdkWait>();
    auto answered = [wait](bool isSuccess, bool, const varnel::UserProfile* profile, const varnel::Error* error) {
        if (isSuccess && profile) {
            ownerUserKey = profile->userKey;
            ownerProviderId = profile->providerId;
            ownerProviderKey = profile->providerKey;
            ownerDisplayName = profile->displayName;
            // Only the owner's picture gets this suffix; graphGetUserProfiles hands on other
            // players' addresses unchanged.
            ownerPictureUrl = profile->pictureUrl + "/small";
            nErrorCode = 0;
        } else {
            nErrorCode = error ? error->getCode() : -1;
            timeCheckLogin.End();
        }
        wait->waiting = false;
    };
    graph->getProfile(answered, true, varnel::GraphService::PreferNetwork);
    graph.reset();
    while (wait->waiting) co_yield nullptr;
}

Task QXOrvoGamePlugin::graphGetGameFriends() {
    nErrorCode = -1;
    std::shared_ptr<varnel::GraphService> graph = Graph();
    if (!graph) {
        timeCheckLogin.End();
        co_return;
    }
    timeCheckLogin.Start(30);
    auto wait = std::make_shared<SdkWait>();
    auto answered = [wait](bool isSuccess, bool, const std::vector<std::string>* keys, const varnel::Error* error) {
        if (isSuccess && keys) {
            // The list is replaced, not merged. After a failure the former list stays, so
            // ProfileUserKey goes on accepting those friends.
            gameFriendsUserKeyList = *keys;
            nErrorCode = 0;
        } else {
            nErrorCode = error ? error->getCode() : -1;
            timeCheckLogin.End();
        }
        wait->waiting = false;
    };
    // One page only, from the smallest offset with the largest limit.
    graph->getGameFriendUserKeys(answered, varnel::GraphService::GRAPH_OFFSET_MIN, varnel::GraphService::GRAPH_LIMIT_MAX,
                                 varnel::GraphService::PreferNetwork);
    graph.reset();
    while (wait->waiting) co_yield nullptr;
}

// Turns a social id into a platform user key, but only for the owner or a listed game friend.
// "abc@orvo" has 8 characters and the suffix 5, so the first 3, "abc", are looked up. An id
// without the suffix, or an unknown key, gives no value.
std::optional<std::string> QXOrvoGamePlugin::ProfileUserKey(const std::string& socialUID) {
    static constexpr std::string_view PlatformUserSuffix = "@orvo";
    if (!socialUID.ends_with(PlatformUserSuffix)) return std::nullopt;
    std::string key = socialUID.substr(0, socialUID.size() - PlatformUserSuffix.size());
    const bool known = key == ownerUserKey || std::find(gameFriendsUserKeyList.begin(), gameFriendsUserKeyList.end(),
                                                        key) != gameFriendsUserKeyList.end();
    if (!known) return std::nullopt;
    return key;
}

std::optional<QXOrvoGamePlugin::ProfileFetch> QXOrvoGamePlugin::TakeProfileFetch() {
    if (profileFetches_.empty()) return std::nullopt;
    // Moved out before pop_front destroys the front element; requests leave in the order they were
    // queued.
    ProfileFetch fetch = std::move(profileFetches_.front());
    profileFetches_.pop_front();
    return fetch;
}

// Matches answers to requests by user key, so their order and number need not agree. A profile
// nobody asked for is ignored, and a key without a profile gets no call.
void QXOrvoGamePlugin::FillProfiles(const ProfileFetch& fetch, const std::vector<PlatformProfile>& profiles) {
    for (const PlatformProfile& profile : profiles)
        if (const auto it = fetch.find(profile.userKey); it != fetch.end()) it->second(profile);
}

Task QXOrvoGamePlugin::graphGetUserProfiles(ProfileFetch fetch) {
    nErrorCode = -1;
    if (!varnelInitialized()) co_return;
    std::shared_ptr<varnel::GraphService> graph = Graph();
    if (!graph) {
        timeCheckLogin.End();
        co_return;
    }
    std::vector<std::string> keys;
    // Only the keys go to the SDK; fetch stays in the coroutine with its fill callbacks until the
    // answer is in.
    for (const auto& [key, fill] : fetch) keys.push_back(key);
    timeCheckLogin.Start(30);
    auto wait = std::make_shared<SdkWait>();
    auto answers = std::make_shared<std::vector<PlatformProfile>>();
    auto answered = [wait, answers](bool isSuccess, bool, const std::vector<varnel::UserProfile>* profiles, const varnel::Error* error) {
        if (isSuccess && profiles) {
            for (const varnel::UserProfile& p : *profiles)
                answers->push_back({p.userKey, p.displayName, p.pictureUrl, p.providerKey});
            nErrorCode = 0;
        } else {
            nErrorCode = error ? error->getCode() : -1;
            timeCheckLogin.End();
        }
        wait->waiting = false;
    };
    // Cached profiles will do here, while the owner's profile and the friend list above prefer the
    // network.
    graph->getUserProfiles(keys, answered, true, varnel::GraphService::PreferCache);
    graph.reset();
    while (wait->waiting) co_yield nullptr;
    // After a failure answers is still empty, so no fill callback runs.
    FillProfiles(fetch, *answers);
}

Task QXOrvoGamePlugin::graphSendMessage(int eventType, std::string rceiverMids, std::string text) {
    nErrorCode = -1;
    // Refused input leaves before the timer starts, with nErrorCode still at -1.
    if (eventType == 0 || rceiverMids.empty() || text.empty() || !varnelInitialized()) co_return;
    std::shared_ptr<varnel::GraphService> graph = Graph();
    if (!graph) {
        timeCheckLogin.End();
        co_return;
    }
    // Trims blanks at both ends: for " ab " first is 1 and last is 2, which gives 2 characters,
    // "ab". The trimmed text is sent as one receiver and is not split at separators.
    const auto first = rceiverMids.find_first_not_of(" \t\r\n");
    const auto last = rceiverMids.find_last_not_of(" \t\r\n");
    const std::vector<std::string> receivers{first == std::string::npos ? std::string()
                                                                        : rceiverMids.substr(first, last - first + 1)};
    timeCheckLogin.Start(30);
    auto wait = std::make_shared<SdkWait>();
    auto answered = [wait](bool isSuccess, const varnel::Error* error) {
        nErrorCode = isSuccess ? 0 : (error ? error->getCode() : -1);
        if (!isSuccess) timeCheckLogin.End();
        wait->waiting = false;
    };
    graph->sendMessage(eventType, receivers, text, answered);
    graph.reset();
    while (wait->waiting) co_yield nullptr;
}

} // namespace game
