#include "varnel/OCNoticeService.h"

#include "engine/platform/ExternalUrl.h"
#include "varnel/ServiceChannel.h"

#include <cctype>

namespace varnel {

namespace {

struct NoticeState {
    bool whiteListed = false;
    OCNoticeService::OpenUrl open;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

std::string Escaped(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(Digits[c >> 4]);
            out.push_back(Digits[c & 0xF]);
        }
    }
    return out;
}

} // namespace

void OCNoticeService::getNotice(bool fromNetwork, const std::vector<int>& types, NoticeCallback callback) {
    ServiceChannel::Call("notice", {{"fromNetwork", fromNetwork}, {"types", types}}, ServiceChannel::CallTimeout,
                         [callback = std::move(callback)](const nlohmann::json* reply, const Error* error) {
                             Error failure(0, std::string());
                             const std::optional<NotificationPayload> payload =
                                 NotificationPayload::FromReply(reply, error, failure);
                             if (!payload) {
                                 if (callback) callback(false, nullptr, &failure);
                                 return;
                             }
                             State().whiteListed = payload->isWhiteListUser;
                             if (callback) callback(true, &*payload, nullptr);
                         });
}

bool OCNoticeService::isWhiteListUser() const { return State().whiteListed; }

std::string OCNoticeService::BoardUrl(int category, const std::string& documentId, const std::string& boardTitle) {
    return ServiceChannel::Address() + "/board?category=" + std::to_string(category) + "&document=" +
           Escaped(documentId) + "&title=" + Escaped(boardTitle);
}

void OCNoticeService::showBoard(int category, const std::string& documentId, const std::string& boardTitle) {
    const std::string url = BoardUrl(category, documentId, boardTitle);
    if (State().open) State().open(url);
    else engine::ExternalUrl::Open(url);
}

void OCNoticeService::SetOpenUrl(OpenUrl open) { State().open = std::move(open); }

void OCNoticeService::Shutdown() { State().whiteListed = false; }

} // namespace varnel
