#include "varnel/NotificationPayload.h"

#include "core/JsonFieldReader.h"
#include "core/Log.h"

#include <cstdint>

namespace varnel {

std::optional<NotificationPayload> NotificationPayload::Read(const nlohmann::json& reply, game::JsonFieldReader& reader) {
    NotificationPayload payload;
    const nlohmann::json* body = reader.At(reply, "payload");
    if (body == nullptr || !body->is_object()) {
        reader.Fail("\"payload\" is not an object");
        return std::nullopt;
    }
    payload.isMaintenance = reader.Flag(*body, "maintenance");
    payload.isForceUpdate = reader.Flag(*body, "forceUpdate");
    payload.isWhiteListUser = reader.Flag(*body, "whiteList");
    const nlohmann::json* app = reader.At(*body, "app");
    if (app != nullptr && !app->is_object()) reader.Fail("\"app\" is not an object");
    if (reader.fault) return std::nullopt;
    payload.appInfo.marketLink = reader.Text(*app, "marketLink");
    const nlohmann::json* extras = reader.At(*app, "extras");
    if (extras != nullptr && !extras->is_object()) reader.Fail("\"extras\" is not an object");
    if (reader.fault) return std::nullopt;
    for (const auto& [name, value] : extras->items()) {
        if (!value.is_string()) {
            reader.Fail("an extra is not a text");
            return std::nullopt;
        }
        payload.appInfo.extras[name] = value.get<std::string>();
    }
    int number = 0;
    reader.Objects(*body, "notices", [&](const nlohmann::json& item) {
        ++number;
        NotificationInfo info;
        const auto type = reader.Number<std::int64_t>(item, "type");
        info.title = reader.Text(item, "title");
        if (item.contains("contentUrl")) info.contentUrl = reader.Text(item, "contentUrl");
        if (reader.fault) return;
        // A notice of a type this client does not know (a later service's)
        // costs that notice, not the start-up.
        if (type < 0 || type > 4) {
            game::Log::Warn("publisher: notice {0} (\"{1}\") has the type {2}, none of 0 to 4: it is skipped", number,
                            info.title, type);
            return;
        }
        info.type = static_cast<int>(type);
        payload.notices.push_back(std::move(info));
    });
    if (reader.fault) return std::nullopt;
    return payload;
}

std::optional<NotificationPayload> NotificationPayload::FromReply(const nlohmann::json* reply, const Error* failure,
                                                                Error& error) {
    if (failure) {
        error = *failure;
        return std::nullopt;
    }
    game::JsonFieldReader reader;
    std::optional<NotificationPayload> payload = reply ? Read(*reply, reader) : std::nullopt;
    if (!payload) error = Error(Error::BadReplyError, reader.fault.value_or("no reply"));
    return payload;
}

} // namespace varnel
