#pragma once

#include "varnel/NotificationPayload.h"
#include "varnel/VarnelError.h"

#include <functional>
#include <string>
#include <vector>

namespace varnel {

// The publisher's notices: maintenance, updates, system and page notices.
class OCNoticeService {
public:
    enum NoticeType { OCNoticeForceUpdate = 0, OCNoticeMaintenance = 1, OCNoticeUpdate = 2, OCNoticeSystem = 3, OCNoticePage = 4 };
    enum BoardCategory { OCNoticeBoardNotice = 0, OCNoticeBoardHelp = 1, OCNoticeBoardTerms = 2 };

    using NoticeCallback = std::function<void(bool isSuccess, const NotificationPayload* payload, const Error* error)>;
    // Opens an address outside the game (the board); the engine's browser by default.
    using OpenUrl = std::function<bool(const std::string& url)>;

    // Asks for the notices of `types`; `callback` runs once, on the main loop.
    void getNotice(bool fromNetwork, const std::vector<int>& types, NoticeCallback callback);
    // Whether the last answer white-listed this user (false before any).
    bool isWhiteListUser() const;
    // The desktop has no board of its own: the service's board page opens in
    // the browser.
    void showBoard(int category, const std::string& documentId, const std::string& boardTitle);
    // The address showBoard opens.
    static std::string BoardUrl(int category, const std::string& documentId, const std::string& boardTitle);

    static void SetOpenUrl(OpenUrl open);
    // Forgets the white-list answer (a new process, tests).
    static void Shutdown();
};

} // namespace varnel
