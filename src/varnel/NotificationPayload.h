#pragma once

#include "varnel/VarnelError.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {
class JsonFieldReader;
}

namespace varnel {

// One notice of the publisher: its type (OCNoticeForceUpdate 0,
// OCNoticeMaintenance 1, OCNoticeUpdate 2, OCNoticeSystem 3, OCNoticePage 4)
// and its title; a page notice also names its content page.
struct NotificationInfo {
    int type = 0;
    std::string title;
    std::string contentUrl;
};

// The application's entry of a notice answer: its store link and its text
// extras by name.
struct AppInfo {
    std::string marketLink;
    std::map<std::string, std::string> extras;
};

// What the start-up and every notice check answer.
struct NotificationPayload {
    bool isMaintenance = false;
    bool isForceUpdate = false;
    bool isWhiteListUser = false;
    AppInfo appInfo;
    std::vector<NotificationInfo> notices;

    // The payload of a reply's "payload" object; none (with the reason in
    // the reader's fault) when a member is missing or of the wrong type.
    static std::optional<NotificationPayload> Read(const nlohmann::json& reply, game::JsonFieldReader& reader);
    // The payload of an exchange's outcome: the reply's, or none with the
    // exchange's error or else the reply's fault in `error`.
    static std::optional<NotificationPayload> FromReply(const nlohmann::json* reply, const Error* failure,
                                                        Error& error);
};

} // namespace varnel
